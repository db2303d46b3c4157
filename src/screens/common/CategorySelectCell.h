#pragma once

#include "screens/common/ImageBackedCell.h"

class QLabel;

// The tablet's category row: the icon and the full name over one of two
// backgrounds, the normal one or the chosen one; the list installs one.
class CategorySelectCell : public ImageBackedCell
{
    Q_OBJECT
public:
    explicit CategorySelectCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* nameLabel = nullptr;
    QLabel* headImageView = nullptr;

    // Shows the chosen background, or the normal one.
    void showChosenBackground(bool chosen);
    bool showsChosenBackground() const { return m_chosen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_chosen = false;
};
