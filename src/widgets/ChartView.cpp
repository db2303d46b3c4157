#include "widgets/ChartView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "kit/Fonts.h"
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

// The largest magnitude among the values, where a value takes over only when
// the magnitude of its whole-number part is greater than the largest so far.
float largestMagnitude(const QList<float>& values)
{
    float largest = 0;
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
    prepareDrawing();
    update();
}

void ChartView::loadData()
{
    loadCustomData();
}

void ChartView::switchHScale(CVButton* sender)
{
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
    colorArray = {QColor(0, 0, 0), QColor(152, 27, 30), QColor(172, 122, 36), QColor(94, 139, 114)};
    if (barImageArray.isEmpty())
        barImageArray = {WidgetArtwork::named(QStringLiteral("chart-green-line.png")),
                         WidgetArtwork::named(QStringLiteral("chart-red-line.png"))};
    bound = QRectF(rect());

    horizontalStep = delegate ? delegate->horizontalStepForSection(this, selectedSection, selectedPage) : 0;
    segmentCount = delegate ? delegate->numberOfSegementsForSection(this, selectedSection, selectedPage) : 0;
    sectionCount = delegate ? delegate->numberOfSectionsForPage(this, selectedPage) : 0;
    if (delegate && delegate->respondsTo(ChartViewDelegate::Optional::AllowAutoStretchOfLeftComponent))
        isStretch = delegate->allowAutoStretchOfLeftComponentForSection(this, selectedSection, selectedPage);
    loadCustomData();

    removeSwitchButtons();
    drawHSwitcher();
    drawCoordinate();
}

void ChartView::loadCustomData()
{
    metaDataArray.clear();
    leftComponentCount = askedLeftComponents();
    rightComponentCount = askedRightComponents();
    for (int i = 0; i < leftComponentCount; ++i)
        metaDataArray.append(delegate->dataInLeftComponent(this, i, selectedSection, selectedPage).dataArray);
    for (int i = 0; i < rightComponentCount; ++i)
        metaDataArray.append(delegate->dataInRightComponent(this, i, selectedSection, selectedPage).dataArray);
}

QList<QList<float>> ChartView::componentsOfSide(bool left) const
{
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
    if (center)
        x = std::trunc(x - metrics.horizontalAdvance(text) / 2);
    context.save();
    context.setRenderHint(QPainter::TextAntialiasing, true);
    context.setFont(font);
    context.setPen(QColor::fromRgbF(red, green, blue));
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
    if (!isBaselineFloating) {
        float largest = 0;
        for (float v : array)
            largest = std::max(largest, v);
        return largest;
    }
    float result = anyNegative(array) && !anyPositive(array) ? 0 : largestMagnitude(array);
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

ChartView::ValueRange ChartView::valueRangeOf(const QList<QList<float>>& components, bool isStretch,
                                              bool isBaselineFloating, float spanAboveZero)
{
    ValueRange range{999999, 0};
    for (const QList<float>& values : components) {
        range.min = std::min(range.min, getMinValueFromArray(values, isStretch, isBaselineFloating));
        range.max = std::max(range.max, getMaxValueFromArray(values, isBaselineFloating));
    }
    if (range.max < range.min + 4) {
        if (range.min <= 0)
            range = {0, 4};
        else
            range.max = range.min + spanAboveZero;
    }
    return range;
}

QString ChartView::valueText(float value, bool isLeftAxis)
{
    const double magnitude = std::abs(std::trunc(double(value)));
    double scaled = value;
    const char* suffix = "";
    if (magnitude >= 1e9) {
        scaled = value / 1e9;
        suffix = "B";
    } else if (magnitude >= 1e6) {
        scaled = value / 1e6;
        suffix = "M";
    } else if (magnitude >= 1e3) {
        scaled = value / 1e3;
        suffix = "K";
    }
    return QString::asprintf(isLeftAxis ? "%.1f%s" : "%.0f%s", scaled, suffix);
}

// Layout rectangles

QRectF ChartView::getLegendBound() const
{
    if (!offersLegend())
        return QRectF(0, 0, 0, 0);
    return QRectF(80, bound.height() - 20, bound.width() - 160, 20);
}

QRectF ChartView::getBorderBound() const
{
    return QRectF(bound.x(), bound.y(), bound.width(), bound.height() - getLegendBound().height());
}

QRectF ChartView::getHSwitcherBound() const
{
    const QRectF border = getBorderBound();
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
    return QRectF(border.x(), border.y() + switcherHeight + 7, 30, border.height() - 25 - switcherHeight - 7);
}

QRectF ChartView::getRightTextBound() const
{
    const QRectF border = getBorderBound();
    const double switcherHeight = getHSwitcherBound().height();
    if (askedRightComponents() <= 0)
        return QRectF(border.x() + border.width(), border.y() + switcherHeight, 0, 0);
    return QRectF(border.x() + border.width() - 40, border.y() + switcherHeight, 40,
                  border.height() - 25 - switcherHeight);
}

QRectF ChartView::getChartBound() const
{
    const QRectF border = getBorderBound();
    const double switcherHeight = getHSwitcherBound().height();
    const double leftWidth = getLeftTextBound().width();
    return QRectF(border.x() + leftWidth, border.y() + switcherHeight,
                  border.width() - getRightTextBound().width() - leftWidth, border.height() - switcherHeight);
}

QRectF ChartView::getLeftUnitBound() const
{
    const QRectF labels = getLeftTextBound();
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
        const QPointF point(switcher.x() + slot / 2 + i * slot, switcher.y());
        auto* button = new CVButton(point, delegate->titleForSection(this, i, 0), this);
        connect(button, &QAbstractButton::clicked, this, [this, button] { switchHScale(button); });
        button->tag = i | kSwitchTagBit;
        if (i == selectedSection)
            button->customState = CVButton::Selected;
        button->setGeometry(QRectF(point.x() - 30, point.y(), 64, 28).toRect());
        button->show();
        switchButtons.append(button);
    }
}

void ChartView::drawCoordinate()
{
    if (!scrollChart)
        scrollChart = new CVScrollView(this);
    const QRect plot = getChartBound().toRect();
    scrollChart->setGeometry(plot);
    scrollChart->setScrollEnabled(!freezeScroll);
    const QSize content = freezeScroll ? plot.size()
                                       : QSize(segmentCount * kPlotPointsPerSegment + 34, plot.height());

    auto* graph = static_cast<GraphView*>(scrollChart->widget());
    if (!graph) {
        graph = new GraphView(this);
        scrollChart->setWidget(graph);
        graph->setAutoFillBackground(false); // setWidget() made it opaque
    }
    graph->setGeometry(QRect(QPoint(0, 0), content));
    graph->dataArray = metaDataArray;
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
    if (delegate && delegate->respondsTo(ChartViewDelegate::Optional::DidEndRender))
        delegate->chartViewDidEndRender(this);
}

void ChartView::drawBorderWithRounded(QPainter& context, bool rounded)
{
    // One point in from the right and bottom so that the line stays inside the view.
    const QRectF border = getBorderBound().adjusted(0, 0, -1, -1);
    context.save();
    context.setRenderHint(QPainter::Antialiasing, false);
    context.setPen(QPen(Qt::black, 0));
    context.setBrush(Qt::NoBrush);
    if (rounded)
        context.drawRoundedRect(border, 8, 8);
    else
        context.drawRect(border);
    context.restore();
}

void ChartView::drawLeftText(QPainter& context)
{
    if (leftComponentCount <= 0)
        return;
    const QRectF labels = getLeftTextBound();
    const ValueRange range = valueRangeOf(componentsOfSide(true), isStretch, isBaselineFloating, 4);
    const QFontMetricsF measure(Fonts::system(10));
    const double h = labels.height();
    for (int i = 0; i <= 4; ++i) {
        const float value = range.min + i * (range.max - range.min) / 4;
        const QString text = valueText(value, true);
        double width = measure.boundingRect(QRectF(0, 0, 260, 1e6), Qt::TextWordWrap, text).width();
        if (value == 0)
            width += 5;
        drawText(context, text, labels.x() + 10 + labels.width() - width, labels.y() + h - i * h / 4 - 7,
                 kLabelGrey, kLabelGrey, kLabelGrey, 1, false, 8);
    }
}

void ChartView::drawRightText(QPainter& context)
{
    if (rightComponentCount <= 0)
        return;
    const QRectF labels = getRightTextBound();
    const ValueRange range = valueRangeOf(componentsOfSide(false), isStretch, isBaselineFloating, 4);
    const double h = labels.height();
    for (int i = 0; i <= 4; ++i) {
        const float value = range.min + i * (range.max - range.min) / 4;
        drawText(context, valueText(value, false), labels.center().x(), labels.y() + h - i * h / 4 - 9, 0, 0, 0,
                 1, true, 8);
    }
}

void ChartView::drawAxis(QPainter& context)
{
    const QRectF chart = getChartBound();
    const QRectF left = getLeftTextBound();
    const QRectF right = getRightTextBound();
    const double baseline = chart.y() + chart.height() - 25;
    if (leftComponentCount > 0)
        drawLine(context, chart.x(), chart.y(), chart.x(), baseline, Qt::black, 0, 0);
    drawLine(context, left.x() + left.width(), baseline, right.x() + right.width(), baseline, Qt::black, 0, 0);
    if (rightComponentCount > 0)
        drawLine(context, chart.x() + chart.width(), chart.y(), chart.x() + chart.width(), baseline, Qt::black, 0, 0);
}

void ChartView::drawLegend(QPainter& context)
{
    if (!delegate)
        return;
    QStringList entries;
    if (delegate->respondsTo(ChartViewDelegate::Optional::LegendOfLeftComponent))
        for (int i = 0; i < leftComponentCount; ++i)
            entries << delegate->legendOfLeftComponent(this, i, selectedSection, selectedPage);
    if (delegate->respondsTo(ChartViewDelegate::Optional::LegendOfRightComponent))
        for (int i = 0; i < rightComponentCount; ++i)
            entries << delegate->legendOfRightComponent(this, i, selectedSection, selectedPage);
    if (entries.isEmpty())
        return;

    const QRectF legend = getLegendBound();
    const double slot = legend.width() / entries.size();
    for (int i = 0; i < entries.size(); ++i) {
        drawText(context, entries[i], legend.x() + slot * i + 5, legend.y() + 3, 0, 0, 0, 1, false, 8);
        // The sample ends 5 points before the slot's end; entries beyond the
        // available samples go without one.
        const double sampleEnd = legend.x() + slot * (i + 1) - 5;
        if (chartType == 1) {
            if (i < barImageArray.size())
                context.drawPixmap(QRectF(sampleEnd - 30, legend.y() + 5, 4, 10), barImageArray[i],
                                   barImageArray[i].rect());
        } else if (i < colorArray.size()) {
            drawLine(context, sampleEnd - 30, legend.y() + 10, sampleEnd, legend.y() + 10, colorArray[i], 2, 0);
        }
    }
}

void ChartView::drawLeftUnit(QPainter& context)
{
    if (leftComponentCount <= 0 || !delegate || !delegate->respondsTo(ChartViewDelegate::Optional::UnitOfLeftComponent))
        return;
    const QRectF unit = getLeftUnitBound();
    drawText(context, delegate->unitOfLeftComponent(this, 0, selectedSection, selectedPage), unit.center().x(),
             unit.y(), kLabelGrey, kLabelGrey, kLabelGrey, 1, true, 7);
}

void ChartView::drawRightUnit(QPainter& context)
{
    if (rightComponentCount <= 0 || !delegate || !delegate->respondsTo(ChartViewDelegate::Optional::UnitOfRightComponent))
        return;
    const QRectF unit = getRightUnitBound();
    drawText(context, delegate->unitOfRightComponent(this, 0, selectedSection, selectedPage), unit.center().x(),
             unit.y(), 0, 0, 0, 1, true, 7);
}
