#pragma once

#include <QScrollArea>

// The scrollable plot area of a ChartView; it holds the chart's GraphView and
// draws nothing itself. It scrolls by dragging, without scroll bars.
class CVScrollView : public QScrollArea
{
public:
    explicit CVScrollView(QWidget* parent = nullptr);

    // Lets dragging scroll the plot, or not.
    void setScrollEnabled(bool enabled);
    // Shows the newest (right) end of the plot.
    void scrollToRightEnd();
};
