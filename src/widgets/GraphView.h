#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include "widgets/CVPoint.h"
#include "widgets/ChartView.h"

// The plot of a ChartView, inside its scroll view: the vertical grid lines
// with the time labels under them, and the value bars. It reads the chart's
// settings and values at every drawing.
class GraphView : public QWidget
{
public:
    explicit GraphView(ChartView* chart, QWidget* parent = nullptr);

    // The chart's value arrays, left components first.
    QList<QList<float>> dataArray;

    // One grid line of the time axis and its label, centred on labelX.
    struct AxisMark
    {
        double x;
        QString label;
        double labelX;
        double labelTop;
        QColor color;
    };
    // The grid lines of a time unit (0 hours, 1 days, 2 weekdays, 3 months,
    // 4 months in quarters) in the grid rectangle; other units have none.
    static QList<AxisMark> timeAxisMarks(int unit, const QRectF& grid, bool fixedPlot, int segmentCount,
                                         int horizontalStep, const QDateTime& endDate);

    // r less the 25-point band of the time labels.
    static QRectF getGridLineBound(const QRectF& r);
    // r, 7 points narrower on each side.
    static QRectF getDotBound(const QRectF& r);
    static float getOriginYFromValue(float value, const QRectF& withinRect, float vertialSectionOffset,
                                     float minValue, float maxValue, bool isStretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawCoordinate(QPainter& context);
    void drawGridLine(QPainter& context);
    void drawTrendLine(QPainter& context);
    void drawLineChart(QPainter& context);
    void drawBarChart(QPainter& context);

    // What a bar needs to know about its component.
    struct Component
    {
        QList<CVPoint> points;
        float zeroY; // the height of the value 0
        bool isLeft;
        bool sharesPlot; // the other side has components too
    };
    // What every component of one drawing shares: the dot area and the
    // ranges of the two value axes.
    struct Plot
    {
        QRectF dots;
        ChartView::ValueRange left;
        ChartView::ValueRange right;
    };
    Plot plot() const;
    Component componentAt(int index, bool barMode, const Plot& shared) const;
    QRectF dotBound() const;

    ChartView* chart;
};
