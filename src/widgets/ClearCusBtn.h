#pragma once

#include <QAbstractButton>
#include <QPixmap>

class Transaction;

// The check-mark button that shows a transaction's cleared flag. The owning
// row sets the selected state from the flag and handles the tap (clicked());
// the button itself never changes its state.
class ClearCusBtn : public QAbstractButton
{
    Q_OBJECT

public:
    enum State { Normal, Selected };

    explicit ClearCusBtn(QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected; }
    // Replaces the image shown in a state.
    void setImage(const QPixmap& image, State forState);

    // The transaction whose cleared flag the button shows.
    Transaction* t = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected = false;
    QPixmap normalImage;
    QPixmap selectedImage;
};
