/*
 * Lays out and paints a chart's frame, labels, axes, legend and units from a delegate's answers,
 * and leaves the plot to a GraphView inside a CVScrollView. reDraw first loads steps, counts and
 * values, then rebuilds the switch buttons and the plot, and last asks for a repaint. paintEvent
 * works from that stored state, but asks the delegate again for component counts, legends and
 * units. The layout rectangles build on one another: the legend limits the border, the border and
 * switcher limit the label columns, and the chart takes what is left.
 */
#include "widgets/ChartView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "widgets/CVButton.h"
#include "widgets/CVScrollView.h"
#include "widgets/ChartViewDelegate.h"
#include "widgets/GraphView.h"
#include "widgets/WidgetArtwork.h"

namespace {

// Section switch buttons carry their section with this bit set as their tag.
constexpr int kSwitchTagBit = 1 << 24;
constexpr double kLabelGrey = 108 / 255.0;
constexpr int kPlotPointsPerSegment = 45;
constexpr double kLabelPoints = 8;
// Room between a value label and its axis line, and between a text and the border.
constexpr double kAxisGap = 3;
constexpr double kBorderGap = 2;
constexpr double kLegendSampleWidth = 30;

QFont labelFont()
{
    return Fonts::named(QStringLiteral("HelveticaNeue"), kLabelPoints);
}

// A value in thousands (K), millions (M) or billions (B) from 1,000 on.
struct Scaled
{
    double number;
    const char* suffix;
};

Scaled scaled(float value)
{
    // The whole-number part picks the unit, but the full value is divided: 999.9 keeps no suffix,
    // 1,500 becomes 1.5 with K, and -2,500 becomes -2.5 with K.
    const double magnitude = std::abs(std::trunc(double(value)));
    if (magnitude >= 1e9)
        return {value / 1e9, "B"};
    if (magnitude >= 1e6)
        return {value / 1e6, "M"};
    if (magnitude >= 1e3)
        return {value / 1e3, "K"};
    return {value, ""};
}

QString scaledText(float value, int decimals)
{
    const Scaled s = scaled(value);
    return QString::asprintf("%.*f%s", decimals, s.number, s.suffix);
}

// Whether the text of the value with these decimals shows it whole, so that
// 2,500 is not read as "2K".
bool shownExactly(float value, int decimals)
{
    const double number = scaled(value).number;
    const double factor = std::pow(10.0, decimals);
    // 2,500 is 2.5 in thousands: with 0 decimals it rounds to 3 and fails, with 1 it stays 2.5 and
    // passes. The tolerance grows with the number, to absorb float error.
    return std::abs(std::round(number * factor) / factor - number) < 1e-6 * std::max(1.0, std::abs(number));
}

// The largest magnitude among the values, where a value takes over only when
// the magnitude of its whole-number part is greater than the largest so far.
float largestMagnitude(const QList<float>& values)
{
    float largest = 0;
    // For {3.2, 3.9} the result is 3.2, since the whole part 3 of the second value is not above
    // 3.2. Values below 1 in magnitude leave it at 0.
    for (float v : values)
        if (std::abs(std::trunc(v)) > largest)
            largest = std::abs(v);
    return largest;
}

bool anyNegative(const QList<float>& values)
{
    return std::any_of(values.begin(), values.end(), [](float v) { return v < 0; });
}

bool anyPositive(const QList<float>& values)
{
    return std::any_of(values.begin(), values.end(), [](float v) { return v > 0; });
}

} // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

ChartView::ChartView(const QRect& frame, QWidget* parent) : ChartView(parent)
{
    setGeometry(frame);
}

void ChartView::reDraw()
{
    // The layout comes before the repaint is requested, because painting reads the counts and
    // values stored here.
    prepareDrawing();
    update();
}

void ChartView::switchHScale(CVButton* sender)
{
    // Clearing the bit gives back the section index that drawHScaleButton put in the tag.
    selectedSection = sender->tag & ~kSwitchTagBit;
    reDraw();
}

void ChartView::resizeEvent(QResizeEvent*)
{
    // Qt delivers a hidden view's resize when it is first shown or grabbed,
    // often after a reDraw() that already laid out for this size.
    if (bound != QRectF(rect()))
        prepareDrawing();
}

void ChartView::prepareDrawing()
{
    // The colours are set anew on each pass, while the bar images are loaded only when the list is
    // empty, so images already there are kept.
    colorArray = {QColor(0, 0, 0), QColor(152, 27, 30), QColor(172, 122, 36), QColor(94, 139, 114)};
    if (barImageArray.isEmpty())
        barImageArray = {WidgetArtwork::named(QStringLiteral("chart-green-line.png")),
                         WidgetArtwork::named(QStringLiteral("chart-red-line.png"))};
    // Every layout rectangle derives from bound, so it is set before any of them is asked for.
    // resizeEvent compares it with the current size to skip a layout already done.
    bound = QRectF(rect());

    horizontalStep = delegate ? delegate->horizontalStepForSection(this, selectedSection, selectedPage) : 0;
    segmentCount = delegate ? delegate->numberOfSegementsForSection(this, selectedSection, selectedPage) : 0;
    sectionCount = delegate ? delegate->numberOfSectionsForPage(this, selectedPage) : 0;
    // Without an answer from the delegate isStretch keeps the value it had.
    if (delegate && delegate->respondsTo(ChartViewDelegate::Optional::AllowAutoStretchOfLeftComponent))
        isStretch = delegate->allowAutoStretchOfLeftComponentForSection(this, selectedSection, selectedPage);
    // The values are loaded before the layout, because the label columns are as wide as the texts
    // made from them, and the chart's rectangle depends on those columns.
    loadCustomData();

    removeSwitchButtons();
    drawHSwitcher();
    drawCoordinate();
}

void ChartView::loadCustomData()
{
    metaDataArray.clear();
    // Both counts are 0 without a delegate, so the loops below do not touch the null pointer.
    leftComponentCount = askedLeftComponents();
    rightComponentCount = askedRightComponents();
    for (int i = 0; i < leftComponentCount; ++i)
        metaDataArray.append(delegate->dataInLeftComponent(this, i, selectedSection, selectedPage).dataArray);
    for (int i = 0; i < rightComponentCount; ++i)
        metaDataArray.append(delegate->dataInRightComponent(this, i, selectedSection, selectedPage).dataArray);
}

QList<QList<float>> ChartView::componentsOfSide(bool left) const
{
    // Relies on loadCustomData storing the left lists first: with 2 left and 1 right components,
    // indices 0 and 1 are left and 2 is right.
    return left ? metaDataArray.mid(0, leftComponentCount) : metaDataArray.mid(leftComponentCount);
}

// The layout rectangles ask the delegate, which takes the chart as a plain pointer.
int ChartView::askedLeftComponents() const
{
    auto* self = const_cast<ChartView*>(this);
    return delegate ? delegate->numberOfLeftComponentForSection(self, selectedSection, selectedPage) : 0;
}

int ChartView::askedRightComponents() const
{
    auto* self = const_cast<ChartView*>(this);
    return delegate ? delegate->numberOfRightComponentForSection(self, selectedSection, selectedPage) : 0;
}

bool ChartView::offersLegend() const
{
    return delegate
           && (delegate->respondsTo(ChartViewDelegate::Optional::LegendOfLeftComponent)
               || delegate->respondsTo(ChartViewDelegate::Optional::LegendOfRightComponent));
}

// Drawing primitives

void ChartView::drawText(QPainter& context, const QString& text, double x, double y, double red,
                         double green, double blue, double /*alpha*/, bool center, double fontSize)
{
    const QFont font = Fonts::named(QStringLiteral("HelveticaNeue"), fontSize);
    const QFontMetricsF metrics(font);
    // When centred, x is the middle of the text and is cut to a whole coordinate: a middle of 50
    // and a width of 21 give 39.
    if (center)
        x = std::trunc(x - metrics.horizontalAdvance(text) / 2);
    context.save();
    context.setRenderHint(QPainter::TextAntialiasing, true);
    context.setFont(font);
    context.setPen(QColor::fromRgbF(red, green, blue));
    // y is the top of the text, but QPainter places text by its baseline, hence the added ascent.
    context.drawText(QPointF(x, y + metrics.ascent()), text);
    context.restore();
}

void ChartView::drawLine(QPainter& context, double startPointX, double startPointY, double endPointX,
                         double endPointY, const QColor& color, double lineWidth, int withStyle)
{
    QPen pen(color, lineWidth, Qt::SolidLine, Qt::FlatCap);
    if (withStyle == 1) {
        // Qt counts dashes in line widths; these are 5 points on, 5 off.
        const double unit = std::max(lineWidth, 1.0);
        pen.setDashPattern({5 / unit, 5 / unit});
    }
    context.save();
    context.setRenderHint(QPainter::Antialiasing, false);
    context.setPen(pen);
    context.drawLine(QPointF(startPointX, startPointY), QPointF(endPointX, endPointY));
    context.restore();
}

// Value ranges

float ChartView::getMaxValueFromArray(const QList<float>& array, bool isBaselineFloating)
{
    // With a fixed baseline the search starts from 0, so an empty or wholly negative list gives 0.
    if (!isBaselineFloating) {
        float largest = 0;
        for (float v : array)
            largest = std::max(largest, v);
        return largest;
    }
    // With mixed signs, maximum and minimum take the same magnitude, which puts zero in the
    // middle: {-10, 6} gives 10 here and -10 in getMinValueFromArray. Negative values alone give a
    // maximum of 0.
    float result = anyNegative(array) && !anyPositive(array) ? 0 : largestMagnitude(array);
    // A small positive maximum is raised to 4, as the minimum is lowered to -4 in its counterpart.
    if (result > 0 && result < 4)
        result = 4;
    return result;
}

float ChartView::getMinValueFromArray(const QList<float>& array, bool isStretch, bool isBaselineFloating)
{
    if (isBaselineFloating) {
        float result = anyNegative(array) ? -largestMagnitude(array) : 0;
        if (result > -4 && result < 0)
            result = -4;
        return result;
    }
    // Stretching skips zeros, so {0, 5, 8} starts at 5; without it a positive minimum drops to 0.
    // When no value is taken the result is 0.
    bool taken = false;
    float smallest = 0;
    for (float v : array) {
        if (isStretch && v == 0)
            continue;
        if (!taken || v < smallest)
            smallest = v;
        taken = true;
    }
    if (!isStretch && smallest > 0)
        return 0;
    return smallest;
}

ChartView::ValueRange ChartView::onRoundSteps(ValueRange range, int steps)
{
    const double span = double(range.max) - double(range.min);
    // Returned unchanged when there is nothing to divide; the logarithm below also needs a
    // positive, finite step. Writing the test as !(span > 0) catches NaN as well.
    if (!(span > 0) || !std::isfinite(span) || steps < 1)
        return range;
    const double roughStep = span / steps;
    // Starts at the power of ten at or below the rough step. For 0 to 90 in 4 steps the rough step
    // is 22.5 and the power 10; 10 and 20 are too small, 25 fits, and the range becomes 0 to 100.
    double power = std::pow(10.0, std::floor(std::log10(roughStep)));
    for (;; power *= 10) {
        for (double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            const double step = mantissa * power;
            if (step < roughStep * (1 - 1e-9))
                continue;
            // Moving the low end down to a multiple of the step can leave the top short, and then
            // a larger step is tried. For 8 to 43 in 4 steps, 10 reaches only from 0 to 40, so 20
            // is taken and gives 0 to 80. The small allowances stop rounding errors from pushing
            // an end that already fits one step further.
            const double low = std::floor(double(range.min) / step + 1e-9) * step;
            if (low + steps * step >= double(range.max) - step * 1e-9)
                return {float(low), float(low + steps * step)};
        }
    }
}

ChartView::ValueRange ChartView::valueRangeOf(const QList<QList<float>>& components, bool isStretch,
                                              bool isBaselineFloating, float spanAboveZero)
{
    // The extreme start values let the first component replace them, and the result spans all
    // components of the side, so they share one scale.
    ValueRange range{999999, 0};
    for (const QList<float>& values : components) {
        range.min = std::min(range.min, getMinValueFromArray(values, isStretch, isBaselineFloating));
        range.max = std::max(range.max, getMaxValueFromArray(values, isBaselineFloating));
    }
    // Too narrow a range is widened before rounding. Values that are all 0 give 0 to 4; a
    // stretched 5 to 6 with a spanAboveZero of 4 gives 5 to 9.
    if (range.max < range.min + 4) {
        if (range.min <= 0)
            range = {0, 4};
        else
            range.max = range.min + spanAboveZero;
    }
    return onRoundSteps(range, kAxisSteps);
}

QString ChartView::valueText(float value, bool isLeftAxis)
{
    return scaledText(value, isLeftAxis ? 1 : 0);
}

QStringList ChartView::axisTexts(const ValueRange& range, bool isLeftAxis, int steps)
{
    // Nine decimals tell any two labels of a round range apart and show any
    // round step whole, even in billions.
    QList<float> values;
    // Both ends are included, lowest first, so 4 steps make 5 labels.
    for (int i = 0; i <= steps; ++i)
        values << range.min + i * (range.max - range.min) / steps;
    QStringList texts;
    for (int decimals = isLeftAxis ? 1 : 0; decimals <= 9; ++decimals) {
        texts.clear();
        for (float value : values)
            texts << scaledText(value, decimals);
        const bool exact = std::all_of(values.begin(), values.end(),
                                       [decimals](float value) { return shownExactly(value, decimals); });
        // All labels must be exact and distinct at the same number of decimals. On the right axis
        // 0 to 10,000 in 4 steps fails with 0 decimals because of 2,500, and passes with 1 as 0.0,
        // 2.5K, 5.0K, 7.5K and 10.0K. If no count passes, the nine-decimal texts are kept.
        if (exact && QSet<QString>(texts.begin(), texts.end()).size() == texts.size())
            break;
    }
    return texts;
}

QStringList ChartView::sideTexts(bool left) const
{
    return axisTexts(valueRangeOf(componentsOfSide(left), isStretch, isBaselineFloating, 4), left);
}

double ChartView::widestText(const QStringList& texts) const
{
    // Measured in the font that drawLabels paints with; a different one would make the columns too
    // narrow or too wide.
    const QFontMetricsF metrics(labelFont());
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

QRectF ChartView::labelRect(const QString& text, double x, double centreY, Qt::Alignment side) const
{
    const QFontMetricsF metrics(labelFont());
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.height();
    // side says what x stands for: the label's right edge, its middle or, for other values, its
    // left edge.
    const double left = side == Qt::AlignRight ? x - width : side == Qt::AlignHCenter ? x - width / 2 : x;
    const QRectF border = getBorderBound();
    // The lowest and highest labels are centred on the ends of the axis; the clamp keeps them from
    // crossing the border.
    const double top = std::clamp(centreY - height / 2, border.top() + kBorderGap,
                                  border.bottom() - kBorderGap - height);
    return QRectF(left, top, width, height);
}

QList<ChartView::PlacedText> ChartView::leftAxisLabels() const
{
    QList<PlacedText> labels;
    if (leftComponentCount <= 0)
        return labels;
    const QRectF column = getLeftTextBound();
    const double axis = getChartBound().x();
    const QStringList texts = sideTexts(true);
    for (int i = 0; i < texts.size(); ++i) {
        // Label 0, the lowest value, sits at the bottom. In a column 100 high the labels are 25
        // apart, which fits five of them.
        const double y = column.bottom() - i * column.height() / 4;
        labels.append({texts[i], labelRect(texts[i], axis - kAxisGap, y, Qt::AlignRight)});
    }
    return labels;
}

QList<ChartView::PlacedText> ChartView::rightAxisLabels() const
{
    QList<PlacedText> labels;
    if (rightComponentCount <= 0)
        return labels;
    const QRectF column = getRightTextBound();
    const double axis = getChartBound().right();
    const QStringList texts = sideTexts(false);
    for (int i = 0; i < texts.size(); ++i) {
        const double y = column.bottom() - i * column.height() / 4;
        QRectF rect = labelRect(texts[i], column.center().x(), y, Qt::AlignHCenter);
        // A label too wide for its centred place is pushed right until it clears the axis.
        if (rect.left() < axis + kAxisGap)
            rect.moveLeft(axis + kAxisGap);
        labels.append({texts[i], rect});
    }
    return labels;
}

QList<ChartView::LegendEntry> ChartView::legendEntries() const
{
    QList<LegendEntry> entries;
    if (!delegate)
        return entries;
    auto* self = const_cast<ChartView*>(this);
    // Left texts come before right ones, the order of metaDataArray, and the index in this list
    // also picks the colour or bar image.
    QStringList texts;
    if (delegate->respondsTo(ChartViewDelegate::Optional::LegendOfLeftComponent))
        for (int i = 0; i < leftComponentCount; ++i)
            texts << delegate->legendOfLeftComponent(self, i, selectedSection, selectedPage);
    if (delegate->respondsTo(ChartViewDelegate::Optional::LegendOfRightComponent))
        for (int i = 0; i < rightComponentCount; ++i)
            texts << delegate->legendOfRightComponent(self, i, selectedSection, selectedPage);
    if (texts.isEmpty())
        return entries;

    const QRectF legend = getLegendBound();
    // Each entry gets an equal slot: 240 wide with 3 texts gives 80 each, and every entry starts 5
    // into its slot.
    const double slot = legend.width() / texts.size();
    const double middle = legend.center().y();
    const QFontMetricsF metrics(labelFont());
    for (int i = 0; i < texts.size(); ++i) {
        const double x = legend.x() + slot * i + 5;
        // Entries beyond the available samples go without one.
        QRectF swatch;
        if (chartType == 1 && i < barImageArray.size())
            swatch = QRectF(x + kLegendSampleWidth / 2 - 2, middle - 5, 4, 10);
        else if (chartType != 1 && i < colorArray.size())
            swatch = QRectF(x, middle - 1, kLegendSampleWidth, 2);
        const double height = metrics.height();
        // The text starts after the full sample space even when there is no sample, so entries
        // stay aligned in their slots.
        const QRectF label(x + kLegendSampleWidth + 5, middle - height / 2, metrics.horizontalAdvance(texts[i]),
                           height);
        entries.append({texts[i], swatch, label});
    }
    return entries;
}

// Layout rectangles

QRectF ChartView::getLegendBound() const
{
    if (!offersLegend())
        return QRectF(0, 0, 0, 0);
    // 80 is left free on each side, so a chart 300 wide has a legend 140 wide.
    return QRectF(80, bound.height() - 20, bound.width() - 160, 20);
}

QRectF ChartView::getBorderBound() const
{
    return QRectF(bound.x(), bound.y(), bound.width(), bound.height() - getLegendBound().height());
}

QRectF ChartView::getHSwitcherBound() const
{
    const QRectF border = getBorderBound();
    // With fewer than two sections there is nothing to switch, and the zero height lets labels and
    // chart use that space.
    if (sectionCount < 2)
        return QRectF(border.x() + 100, border.y(), 0, 0);
    return QRectF(border.x() + 100, border.y(), border.width() - 120, 30);
}

QRectF ChartView::getLeftTextBound() const
{
    const QRectF border = getBorderBound();
    const double switcherHeight = getHSwitcherBound().height();
    if (askedLeftComponents() <= 0)
        return QRectF(border.x(), border.y() + switcherHeight, 0, 0);
    // Wide enough for the widest label clear of the border and the axis.
    const double width = std::max(30.0, std::ceil(widestText(sideTexts(true)) + kAxisGap + 2 * kBorderGap));
    // The 7 lowers only the top of the column. Its bottom stays 25 above the border's bottom,
    // where axisLines draws the baseline, so the lowest label lines up with it.
    return QRectF(border.x(), border.y() + switcherHeight + 7, width, border.height() - 25 - switcherHeight - 7);
}

QRectF ChartView::getRightTextBound() const
{
    const QRectF border = getBorderBound();
    const double switcherHeight = getHSwitcherBound().height();
    if (askedRightComponents() <= 0)
        return QRectF(border.x() + border.width(), border.y() + switcherHeight, 0, 0);
    const double width = std::max(40.0, std::ceil(widestText(sideTexts(false)) + kAxisGap + 3 * kBorderGap));
    return QRectF(border.x() + border.width() - width, border.y() + switcherHeight, width,
                  border.height() - 25 - switcherHeight);
}

QRectF ChartView::getChartBound() const
{
    const QRectF border = getBorderBound();
    const double switcherHeight = getHSwitcherBound().height();
    const double leftWidth = getLeftTextBound().width();
    // Takes the width both label columns leave: 300 with columns of 30 and 40 gives 230. The
    // height still includes the 25 below the baseline.
    return QRectF(border.x() + leftWidth, border.y() + switcherHeight,
                  border.width() - getRightTextBound().width() - leftWidth, border.height() - switcherHeight);
}

QRectF ChartView::getLeftUnitBound() const
{
    const QRectF labels = getLeftTextBound();
    // Starting 6 below the labels and 15 high, the unit fits in the 25 kept free under the
    // baseline.
    return QRectF(labels.x(), labels.y() + labels.height() + 6, labels.width(), 15);
}

QRectF ChartView::getRightUnitBound() const
{
    const QRectF labels = getRightTextBound();
    return QRectF(labels.x(), labels.y() + labels.height() + 6, labels.width(), 15);
}

// Child widgets: switch buttons and the plot area

void ChartView::removeSwitchButtons()
{
    // A button may be the sender of the click being handled, so it goes later.
    for (CVButton* button : std::as_const(switchButtons)) {
        // Hidden at once, since deleteLater() waits for the event loop and the old buttons would
        // show among the new ones.
        button->hide();
        button->deleteLater();
    }
    switchButtons.clear();
}

void ChartView::drawHSwitcher()
{
    if (sectionCount >= 2)
        drawHScaleButton();
}

void ChartView::drawHScaleButton()
{
    const QRectF switcher = getHSwitcherBound();
    const int slot = int(switcher.width() / sectionCount);
    for (int i = 0; i < sectionCount; ++i) {
        // The point is the middle of the section's slot: a switcher 300 wide with 3 sections has
        // slots of 100 and points at 50, 150 and 250.
        const QPointF point(switcher.x() + slot / 2 + i * slot, switcher.y());
        auto* button = new CVButton(point, delegate->titleForSection(this, i, 0), this);
        connect(button, &QAbstractButton::clicked, this, [this, button] { switchHScale(button); });
        // The bit keeps the tag of section 0 different from the default tag 0.
        button->tag = i | kSwitchTagBit;
        if (i == selectedSection)
            button->customState = CVButton::Selected;
        // Replaces the constructor's geometry, which took the point as the button's left edge;
        // here it lies 30 in from that edge.
        button->setGeometry(QRectF(point.x() - 30, point.y(), 64, 28).toRect());
        button->show();
        switchButtons.append(button);
    }
}

void ChartView::drawCoordinate()
{
    // Created on the first layout and reused afterwards; only its geometry and content change.
    if (!scrollChart)
        scrollChart = new CVScrollView(this);
    const QRect plot = getChartBound().toRect();
    scrollChart->setGeometry(plot);
    scrollChart->setScrollEnabled(!freezeScroll);
    // Frozen, the content is exactly as large as the plot and cannot scroll. Otherwise its width
    // follows the data: 12 segments give 12 * 45 + 34 = 574.
    const QSize content = freezeScroll ? plot.size()
                                       : QSize(segmentCount * kPlotPointsPerSegment + 34, plot.height());

    // The cast holds because this method sets a GraphView as the scroll view's widget; another
    // widget there would break it.
    auto* graph = static_cast<GraphView*>(scrollChart->widget());
    if (!graph) {
        graph = new GraphView(this);
        scrollChart->setWidget(graph);
        graph->setAutoFillBackground(false); // setWidget() made it opaque
    }
    graph->setGeometry(QRect(QPoint(0, 0), content));
    graph->dataArray = metaDataArray;
    // Has to follow setGeometry, since scrollToRightEnd works out the hidden width from the
    // graph's current width.
    if (!freezeScroll)
        scrollChart->scrollToRightEnd();
    scrollChart->show();
    graph->update();
}

// Painting

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter context(this);
    drawBorderWithRounded(context, true);
    drawLeftText(context);
    drawRightText(context);
    drawAxis(context);
    drawLegend(context);
    drawLeftUnit(context);
    drawRightUnit(context);
    // Called on each repaint and still inside the paint event, so a delegate that answers with
    // reDraw() would schedule another paint every time.
    if (delegate && delegate->respondsTo(ChartViewDelegate::Optional::DidEndRender))
        delegate->chartViewDidEndRender(this);
}

void ChartView::drawBorderWithRounded(QPainter& context, bool rounded)
{
    // One point in from the right and bottom so that the line stays inside the view.
    const QRectF border = getBorderBound().adjusted(0, 0, -1, -1);
    context.save();
    context.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    context.setPen(QPen(Palette::plainText, 0));
    context.setBrush(Qt::NoBrush);
    if (rounded)
        context.drawRoundedRect(border, 8, 8);
    else
        context.drawRect(border);
    context.restore();
}

void ChartView::drawLeftText(QPainter& context)
{
    drawLabels(context, leftAxisLabels(), QColor::fromRgbF(kLabelGrey, kLabelGrey, kLabelGrey));
}

void ChartView::drawRightText(QPainter& context)
{
    drawLabels(context, rightAxisLabels(), Palette::plainText);
}

void ChartView::drawLabels(QPainter& context, const QList<PlacedText>& labels, const QColor& color)
{
    context.save();
    context.setRenderHint(QPainter::TextAntialiasing, true);
    context.setFont(labelFont());
    context.setPen(color);
    for (const PlacedText& label : labels)
        context.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text);
    context.restore();
}

QList<QLineF> ChartView::axisLines() const
{
    const QRectF chart = getChartBound();
    const QRectF left = getLeftTextBound();
    const QRectF right = getRightTextBound();
    // This is the bottom of both label columns, which puts their lowest labels level with the
    // line.
    const double baseline = chart.y() + chart.height() - 25;
    QList<QLineF> lines;
    if (leftComponentCount > 0)
        lines.append(QLineF(chart.x(), chart.y(), chart.x(), baseline));
    // With a right axis the baseline stops at it, below the right labels' lowest one.
    if (rightComponentCount > 0) {
        lines.append(QLineF(left.x() + left.width(), baseline, chart.right(), baseline));
        lines.append(QLineF(chart.right(), chart.y(), chart.right(), baseline));
    } else {
        // Without right components the right column has no width, so the line runs to the border's
        // right edge.
        lines.append(QLineF(left.x() + left.width(), baseline, right.x() + right.width(), baseline));
    }
    return lines;
}

void ChartView::drawAxis(QPainter& context)
{
    for (const QLineF& line : axisLines())
        drawLine(context, line.x1(), line.y1(), line.x2(), line.y2(), Palette::plainText, 0, 0);
}

void ChartView::drawLegend(QPainter& context)
{
    const QList<LegendEntry> entries = legendEntries();
    for (int i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        // An empty swatch marks an entry beyond the samples, so this test also keeps the index
        // into barImageArray or colorArray in range.
        if (!entry.swatch.isEmpty()) {
            if (chartType == 1)
                context.drawPixmap(entry.swatch, barImageArray[i], barImageArray[i].rect());
            else
                drawLine(context, entry.swatch.left(), entry.swatch.center().y(), entry.swatch.right(),
                         entry.swatch.center().y(), colorArray[i], entry.swatch.height(), 0);
        }
    }
    QList<PlacedText> labels;
    for (const LegendEntry& entry : entries)
        labels.append({entry.text, entry.label});
    drawLabels(context, labels, Palette::plainText);
}

void ChartView::drawLeftUnit(QPainter& context)
{
    // The stored count is used here, so no unit appears before the components have been loaded.
    if (leftComponentCount <= 0 || !delegate || !delegate->respondsTo(ChartViewDelegate::Optional::UnitOfLeftComponent))
        return;
    const QRectF unit = getLeftUnitBound();
    // The unit of component 0 stands for the whole side, whose components share one axis.
    drawText(context, delegate->unitOfLeftComponent(this, 0, selectedSection, selectedPage), unit.center().x(),
             unit.y(), kLabelGrey, kLabelGrey, kLabelGrey, 1, true, 7);
}

void ChartView::drawRightUnit(QPainter& context)
{
    if (rightComponentCount <= 0 || !delegate || !delegate->respondsTo(ChartViewDelegate::Optional::UnitOfRightComponent))
        return;
    const QRectF unit = getRightUnitBound();
    // Drawn like the left unit, but in black instead of grey.
    drawText(context, delegate->unitOfRightComponent(this, 0, selectedSection, selectedPage), unit.center().x(),
             unit.y(), 0, 0, 0, 1, true, 7);
}
