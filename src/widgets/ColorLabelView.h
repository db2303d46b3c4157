#pragma once

#include <QWidget>

class QLabel;

// The 280 x 44 row view that picker wheels show: one bold label.
class ColorLabelView : public QWidget
{
public:
    // The frame given is replaced by (0, 0, 280, 44).
    explicit ColorLabelView(const QRect& frame = QRect(), QWidget* parent = nullptr);

    static int viewWidth() { return 280; }
    static int viewHeight() { return 44; }

    QLabel* colorLabel;
};
