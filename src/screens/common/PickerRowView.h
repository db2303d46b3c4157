#pragma once

#include <QAbstractButton>

class QLabel;

// One row of the small picker forms (the chosen value above a wheel, "No End
// Date", a range's start and end): a row background, a title on the left, a
// value on the right and an optional check mark. A tap is a click.
class PickerRowView : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PickerRowView(const QString& title, QWidget* parent = nullptr);

    // The title on the left; a row without one shows its value there.
    void setTitle(const QString& title);
    QLabel* valueLabel() const { return m_value; }
    bool hasCheckmark() const { return m_checked; }
    void setCheckmark(bool checked);
    bool isHighlightedRow() const { return m_highlighted; }
    void setHighlightedRow(bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutValue();

    QLabel* m_value;
    bool m_checked = false;
    bool m_highlighted = false;
};
