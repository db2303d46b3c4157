/*
 * Paints the plot of a chart: vertical grid lines with their time labels first, then the bars over
 * them. A paint event goes through drawCoordinate() to drawGridLine(), which asks the chart's
 * delegate for the time unit and end date, and to drawTrendLine(), which picks the drawing by
 * chartType. The value side starts from dataArray, left components first, which plot() splits into
 * one range per axis; componentAt() then turns one component's values into points. Counts and
 * flags are read from the chart at each paint, so dataArray must match its leftComponentCount.
 */
#include "widgets/GraphView.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

#include "kit/Palette.h"
#include "store/Clock.h"
#include "widgets/ChartViewDelegate.h"
#include "widgets/WidgetArtwork.h"

namespace {

constexpr double kPlotPointsPerSegment = 45;
const QColor kLabelGrey = Palette::graphLabel;

double whole(double x)
{
    return std::trunc(x);
}

// "Jan " to "Dec ", each with its trailing blank.
QString monthAbbreviation(const QDate& date)
{
    static const char* const names[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                        "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};
    // An invalid date has month 0, which would read names at -1.
    if (!date.isValid())
        return QString();
    return QString::fromLatin1(names[date.month() - 1]);
}

// The spacing of n lines across the grid.
double spacing(const QRectF& grid, int n)
{
    // Without segments there is nothing to divide by; spacing 0 leaves the single mark on the
    // grid's left edge.
    return n > 0 ? grid.width() / n : 0;
}

QList<GraphView::AxisMark> hourMarks(const QRectF& g, double labelTop)
{
    static const char* const texts[] = {"0 am", "6 am", "12 pm", "18 pm", "0 am"};
    const QColor dim = Palette::graphDim;
    const double d = g.width() / 4;
    QList<GraphView::AxisMark> marks;
    for (int i = 0; i <= 4; ++i) {
        double labelX = whole(g.x() + d * i);
        if (i == 0)
            labelX = whole(g.x()) + 10;
        else if (i == 4)
            labelX = whole(g.x() + 4 * d) - 10;
        const QColor color = (i == 2 || i == 3) ? Palette::textOnColour : dim;
        marks.append({g.x() + d * i, QString::fromLatin1(texts[i]), labelX, labelTop, color});
    }
    return marks;
}

// A fixed plot gets 7 marks across its width; a scrolling one gets a mark every 45 points, one
// more than it has segments.
QList<GraphView::AxisMark> dayMarks(const QRectF& g, double labelTop, bool fixedPlot, int segments, int step,
                                    const QDateTime& start)
{
    const int n = fixedPlot ? 6 : segments;
    const double d = fixedPlot ? spacing(g, 6) : kPlotPointsPerSegment;
    // Days from one mark to the next. For 30 segments of 1 day a fixed plot takes 30 / 6 = 5, so
    // its marks fall on days 0, 5, 10 and so on to 30.
    const double l = fixedPlot ? whole(segments * step / 6.0) : step;
    QList<GraphView::AxisMark> marks;
    for (int i = 0; i <= n; ++i) {
        const QDate date = start.addDays(qint64(whole(l * i))).date();
        QString label = QString::number(date.day());
        double labelX = whole(g.x() + d * i - 5);
        if (i == 0 || i == n)
            label.prepend(monthAbbreviation(date));
        // The first label moves 6 right. The last moves 17 left when there is a mark for each
        // segment, as in a scrolling plot, and 7 left otherwise.
        if (i == 0)
            labelX = whole(g.x() + 6);
        else if (i == n)
            labelX = n == segments ? whole(g.x() + d * n - 17) : whole(g.x() + d * n - 7);
        marks.append({g.x() + d * i, label, labelX, labelTop, kLabelGrey});
    }
    return marks;
}

QList<GraphView::AxisMark> weekdayMarks(const QRectF& g, double labelTop, bool fixedPlot, int segments, int step,
                                        const QDateTime& start)
{
    // Unlike the other dated axes, a fixed plot keeps a mark for each segment here; only the
    // spacing changes.
    const int n = segments;
    const double d = fixedPlot ? spacing(g, n) : kPlotPointsPerSegment;
    QList<GraphView::AxisMark> marks;
    for (int i = 0; i <= n; ++i) {
        const QDate date = start.addDays(qint64(step) * i).date();
        const double labelX = (i == 0 ? whole(g.x() + 2) : whole(g.x() + d * i)) - 5;
        marks.append({g.x() + d * i, QLocale().toString(date, QStringLiteral("ddd")), labelX, labelTop, kLabelGrey});
    }
    return marks;
}

QList<GraphView::AxisMark> monthMarks(const QRectF& g, double labelTop, bool fixedPlot, int segments, int step,
                                      const QDateTime& start)
{
    // Eleven gaps make twelve marks, so a fixed plot of 11 segments of 1 month names each month of
    // a year once.
    const int n = fixedPlot ? 11 : segments;
    const double d = fixedPlot ? spacing(g, 11) : kPlotPointsPerSegment;
    const double l = fixedPlot ? whole(segments * step / 11.0) : step;
    QList<GraphView::AxisMark> marks;
    for (int i = 0; i <= n; ++i) {
        const QDate date = start.addMonths(int(whole(l * i))).date();
        const double labelX = i == 0 ? whole(g.x() + 2) : whole(g.x() + d * i);
        marks.append({g.x() + d * i, monthAbbreviation(date), labelX, labelTop - 2, kLabelGrey});
    }
    return marks;
}

QList<GraphView::AxisMark> quarterMarks(const QRectF& g, double labelTop, bool fixedPlot, int segments, int step,
                                        const QDateTime& start)
{
    const int n = fixedPlot ? 4 : segments;
    const double d = fixedPlot ? spacing(g, 4) : kPlotPointsPerSegment;
    // Not cut to a whole number, unlike the day and month steps. For 11 segments of 1 month it is
    // 2.75, and cutting each product below puts the marks on months 0, 2, 5, 8 and 11, so the last
    // still reaches the end.
    const double l = fixedPlot ? segments * step / 4.0 : step;
    QList<GraphView::AxisMark> marks;
    for (int i = 0; i <= n; ++i) {
        const QDate date = start.addMonths(int(whole(l * i))).date();
        double labelX = whole(g.x() + d * i);
        if (i == 0)
            labelX = whole(g.x() + 9);
        else if (i == n)
            labelX = whole(g.x() + d * n - 9);
        marks.append({g.x() + d * i, QLocale().toString(date, QStringLiteral("MMM")), labelX, labelTop, kLabelGrey});
    }
    return marks;
}

// The left edge offset from the point and the width of a bar chart's bar.
// Only 7, 12 and 31 points (a week, a year, a month) have a bar width.
struct BarPlacement
{
    double offset;
    double width;
};

BarPlacement barPlacement(qsizetype pointCount, bool isLeft, bool sharesPlot)
{
    // Columns: 0 is left alone, 1 left beside right, 2 right beside left, 3 right alone. In a
    // shared week the left bar spans -4 to 0 and the right one 0 to 4, so they meet without
    // overlapping.
    const int column = isLeft ? (sharesPlot ? 1 : 0) : (sharesPlot ? 2 : 3);
    static const BarPlacement week[] = {{-4, 8}, {-4, 4}, {0, 4}, {-4, 8}};
    static const BarPlacement month[] = {{-4, 6}, {-4, 4}, {0, 4}, {-4, 6}};
    static const BarPlacement year[] = {{0, 10}, {0, 8}, {0, 8}, {-8, 16}};
    switch (pointCount) {
    case 7: return week[column];
    case 31: return month[column];
    case 12: return year[column];
    default: return {0, 0};
    }
}

} // namespace

GraphView::GraphView(ChartView* chart, QWidget* parent) : QWidget(parent), chart(chart)
{
    setAutoFillBackground(false);
}

QRectF GraphView::getGridLineBound(const QRectF& r)
{
    // The 25 points kept free below hold the time labels, which start 4 under the grid.
    return QRectF(r.x(), r.y(), r.width(), r.height() - 25);
}

QRectF GraphView::getDotBound(const QRectF& r)
{
    // The margin of 7 on both sides leaves room for line chart bars, which reach up to 4 beyond
    // their point.
    return QRectF(r.x() + 7, r.y(), r.width() - 14, r.height());
}

// Linear, with minValue on the bottom edge and maxValue on the top: in a rect from 0 to 200 with
// the range 0 to 4, value 1 gives 200 - 200 * 1 / 4 = 150. The two limits must differ, and a value
// outside them lands outside the rect.
float GraphView::getOriginYFromValue(float value, const QRectF& withinRect, float /*vertialSectionOffset*/,
                                     float minValue, float maxValue, bool /*isStretch*/)
{
    return withinRect.y() + withinRect.height() - withinRect.height() * (value - minValue) / (maxValue - minValue);
}

QList<GraphView::AxisMark> GraphView::timeAxisMarks(int unit, const QRectF& grid, bool fixedPlot, int segmentCount,
                                                    int horizontalStep, const QDateTime& endDate)
{
    const double labelTop = grid.y() + grid.height() + 4;
    // Counted in days for units 1 and 2, in months for 3 and 4. The start lies this far before the
    // end date: 6 segments of 1 day ending on 7 March start on 1 March.
    const int span = horizontalStep * segmentCount;
    switch (unit) {
    case 0: return hourMarks(grid, labelTop);
    case 1: return dayMarks(grid, labelTop, fixedPlot, segmentCount, horizontalStep, endDate.addDays(-span));
    case 2: return weekdayMarks(grid, labelTop, fixedPlot, segmentCount, horizontalStep, endDate.addDays(-span));
    case 3: return monthMarks(grid, labelTop, fixedPlot, segmentCount, horizontalStep, endDate.addMonths(-span));
    case 4: return quarterMarks(grid, labelTop, fixedPlot, segmentCount, horizontalStep, endDate.addMonths(-span));
    default: return {};
    }
}

void GraphView::paintEvent(QPaintEvent*)
{
    QPainter context(this);
    drawCoordinate(context);
}

void GraphView::drawCoordinate(QPainter& context)
{
    drawGridLine(context);
    drawTrendLine(context);
}

void GraphView::drawGridLine(QPainter& context)
{
    // This is null once the delegate has gone, so both questions below test it first. The axis
    // then falls back to days ending now, as it does for an operation respondsTo() doesn't name.
    ChartViewDelegate* delegate = chart->delegate;
    const int section = chart->selectedSection;
    const int page = chart->selectedPage;
    using Optional = ChartViewDelegate::Optional;
    const int unit = delegate && delegate->respondsTo(Optional::HorizontalUnit)
                         ? delegate->horizontalUnitforSection(chart, section, page)
                         : 1;
    const QDateTime end = delegate && delegate->respondsTo(Optional::EndDateOfSection)
                              ? delegate->endDateOfSection(chart, section, page)
                              : Clock::now();

    const QRectF grid = getGridLineBound(QRectF(12, 0, width() - 24, height()));
    for (const AxisMark& mark :
         timeAxisMarks(unit, grid, chart->freezeScroll, chart->segmentCount, chart->horizontalStep, end)) {
        ChartView::drawLine(context, mark.x, grid.y(), mark.x, grid.y() + grid.height(), Palette::plainText, 0, 0);
        ChartView::drawText(context, mark.label, mark.labelX, mark.labelTop, mark.color.redF(), mark.color.greenF(),
                            mark.color.blueF(), 1, true, 8);
    }
}

void GraphView::drawTrendLine(QPainter& context)
{
    if (chart->chartType == 0)
        drawLineChart(context);
    else if (chart->chartType == 1)
        drawBarChart(context);
}

QRectF GraphView::dotBound() const
{
    return getDotBound(getGridLineBound(QRectF(0, 0, width(), height())));
}

GraphView::Plot GraphView::plot() const
{
    // One range covers all components of a side, so their bars share a scale and can be compared.
    auto rangeOf = [this](const QList<QList<float>>& side) {
        return ChartView::valueRangeOf(side, chart->isStretch, chart->isBaselineFloating, chart->isStretch ? 3 : 4);
    };
    return {dotBound(), rangeOf(dataArray.mid(0, chart->leftComponentCount)),
            rangeOf(dataArray.mid(chart->leftComponentCount))};
}

GraphView::Component GraphView::componentAt(int index, bool barMode, const Plot& shared) const
{
    Component component;
    component.isLeft = index < chart->leftComponentCount;
    component.sharesPlot = component.isLeft ? chart->rightComponentCount > 0 : chart->leftComponentCount > 0;

    const ChartView::ValueRange& range = component.isLeft ? shared.left : shared.right;
    const QRectF& dots = shared.dots;
    component.zeroY = getOriginYFromValue(0, dots, 0, range.min, range.max, chart->isStretch);

    // A component needs one value per position of the axis; one that has
    // fewer, or an axis without positions, draws nothing.
    const int last = chart->horizontalStep * chart->segmentCount;
    const QList<float>& values = dataArray[index];
    // Positions run from 0 to last inclusive, so 6 segments of step 1 need 7 values. Leaving here
    // also keeps the loop from dividing by a last of 0.
    if (last <= 0 || values.size() <= last)
        return component;

    for (int j = 0; j <= last; ++j) {
        const float value = values[j];
        // A skipped zero leaves a gap: later points take their x from j, not from their place in
        // the list.
        if (value == 0 && !chart->isBaselineFloating)
            continue;
        const float y = getOriginYFromValue(value, dots, 0, range.min, range.max, chart->isStretch);
        // Bar mode starts 2 in and stops 14 short of the right edge: with dots 300 wide the points
        // run from 2 to 286, against 0 to 300 otherwise.
        const double x = barMode ? dots.x() + 2 + j * (dots.width() - 16) / last : dots.x() + j * dots.width() / last;
        component.points.append(CVPoint(float(x), y));
    }
    return component;
}

void GraphView::drawLineChart(QPainter& context)
{
    // Component c is drawn with bar image c; components beyond the images are not drawn.
    const qsizetype count = std::min(dataArray.size(), chart->barImageArray.size());
    const Plot shared = plot();
    for (int c = 0; c < count; ++c) {
        const Component component = componentAt(c, false, shared);
        const bool besideOther = !component.isLeft && component.sharesPlot;
        const double width = component.sharesPlot ? 4 : 8;
        const QPixmap& image = chart->barImageArray[c];
        for (const CVPoint& point : component.points) {
            // The height is negative for a value below zero; normalized() turns the rect over so
            // that it can be drawn.
            const QRectF bar(besideOther ? point.X : point.X - 4, point.Y, width, component.zeroY - point.Y);
            context.drawPixmap(bar.normalized(), image, image.rect());
        }
    }
}

void GraphView::drawBarChart(QPainter& context)
{
    // Above the zero line the first (green) image, below it the second (red).
    const QPixmap above = chart->barImageArray.value(0);
    const QPixmap below = chart->barImageArray.value(1);
    const QPixmap onZero = WidgetArtwork::named(QStringLiteral("chart_blue.png"));
    const Plot shared = plot();
    for (int c = 0; c < dataArray.size(); ++c) {
        const Component component = componentAt(c, true, shared);
        const BarPlacement placement = barPlacement(component.points.size(), component.isLeft, component.sharesPlot);
        if (placement.width <= 0)
            continue;
        for (const CVPoint& point : component.points) {
            // y grows downwards, so a point with a smaller y than zeroY has a value above zero.
            const QPixmap& image = point.Y < component.zeroY ? above : point.Y > component.zeroY ? below : onZero;
            if (image.isNull())
                continue;
            // Both ends sit 1 higher than the values: with zeroY at 150, a point at 100 spans 99
            // to 149, and one at 180 spans 149 to 179 once normalized.
            const QRectF bar(point.X + placement.offset, point.Y - 1, placement.width, component.zeroY - point.Y);
            context.drawPixmap(bar.normalized(), image, image.rect());
        }
    }
}
