#pragma once

#include <QWidget>

class QLabel;

// One 150 x 20 legend tile beside a pie: colour swatch, name and share. The
// owner fills the swatch's background colour and the two texts.
class SubCateRect : public QWidget
{
public:
    explicit SubCateRect(const QRect& frame, QWidget* parent = nullptr);

    QLabel* colorLabel;
    QLabel* nameLabel;
    QLabel* perLabel;
};
