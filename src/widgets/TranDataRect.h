#pragma once

#include <QWidget>

class QLabel;

// One period of a bar chart: an income bar and an expense bar side by side,
// scaled to the largest amount of all periods shown, over a caption.
class TranDataRect : public QWidget
{
public:
    explicit TranDataRect(const QRect& frame, QWidget* parent = nullptr);

    // Sizes both bars against max; the last argument is not used.
    void setViewByMaxValue(double max, double withIncAmount, double withExpAmount, bool anmtied);

    QWidget* incView;
    QWidget* expView;
    QLabel* dateStringLabel;
};
