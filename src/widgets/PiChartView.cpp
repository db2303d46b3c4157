/*
 * Paints the slices as wedges and turns a press into a selection. Painting and hit testing both
 * start at -90 degrees, walk the list in order and use sweepOf(), so they must change together.
 * Selection lives in m_clickIndex and the offset in m_delX and m_delY: a press sets both, while
 * setClickIndex() sets just the index. The setters do not repaint; a press that hits a slice tells
 * the delegate and then repaints.
 */
#include "widgets/PiChartView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "kit/Palette.h"
#include "widgets/PiChartViewDelegate.h"

namespace {

// The degrees a slice sweeps. A share that is not a positive number (an
// owner's 0 / 0 when every amount is 0) sweeps nothing.
double sweepOf(const PiChartViewItem& item)
{
    // A share of 0.25 gives 90 degrees. The finite test stops a NaN from spreading into the start
    // angle of the slices after it.
    return std::isfinite(item.cPercent) && item.cPercent > 0 ? item.cPercent * 360 : 0;
}

// The touch's angle in degrees, clockwise on the screen from 3 o'clock, -90 to 270.
double angleOf(const QPointF& delta)
{
    const double dx = std::abs(delta.x());
    const double dy = std::abs(delta.y());
    // Each quadrant measures from its own starting axis. Straight up gives 0 - 90 = -90, the angle
    // where the first slice starts, and up-left at equal distances gives 180 + 45 = 225. The exact
    // centre lands here and counts as 0.
    if (delta.x() >= 0 && delta.y() >= 0)
        return qRadiansToDegrees(std::atan2(dy, dx));
    if (delta.x() < 0 && delta.y() >= 0)
        return 90 + qRadiansToDegrees(std::atan2(dx, dy));
    if (delta.x() < 0)
        return 180 + qRadiansToDegrees(std::atan2(dy, dx));
    return qRadiansToDegrees(std::atan2(dx, dy)) - 90;
}

} // namespace

PiChartView::PiChartView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

void PiChartView::allocArray()
{
    m_catdataArray.clear();
    m_clickIndex = -1;
    m_canBetouch = true;
}

void PiChartView::setCateData(const QList<PiChartViewItem>& items)
{
    // The selected index is kept and then means the slice at that place in the new list;
    // allocArray() clears it.
    m_catdataArray = items;
}

void PiChartView::setClickIndex(int index)
{
    m_clickIndex = index;
}

void PiChartView::setCanBetouch(bool canBetouch)
{
    m_canBetouch = canBetouch;
}

void PiChartView::setDelegate(PiChartViewDelegate* delegate)
{
    m_delegate = delegate;
}

void PiChartView::paintEvent(QPaintEvent*)
{
    const QPointF centre = QRectF(rect()).center();
    // The margin of 10 leaves room above and below for a slice pushed out by up to 10. Only the
    // height counts, so a widget narrower than it is high cuts the pie at the sides.
    const double radius = height() / 2.0 - 10;
    if (radius <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const bool anyShare = std::any_of(m_catdataArray.begin(), m_catdataArray.end(),
                                      [](const PiChartViewItem& item) { return sweepOf(item) > 0; });
    if (!anyShare) {
        painter.setBrush(Palette::secondaryText);
        painter.drawEllipse(centre, radius, radius);
        return;
    }

    // Screen angles grow clockwise from 3 o'clock; Qt's grow anticlockwise.
    double start = -90;
    for (int i = 0; i < m_catdataArray.size(); ++i) {
        const PiChartViewItem& item = m_catdataArray[i];
        const double sweep = sweepOf(item);
        // The tip and the circle move together, so the selected wedge keeps its shape.
        const QPointF point = i == m_clickIndex ? centre + QPointF(m_delX, m_delY) : centre;
        const QRectF circle(point.x() - radius, point.y() - radius, 2 * radius, 2 * radius);
        QPainterPath wedge(point);
        wedge.arcTo(circle, -start, -sweep);
        wedge.closeSubpath();
        painter.setBrush(item.cColor);
        painter.drawPath(wedge);
        start += sweep;
    }
}

void PiChartView::mousePressEvent(QMouseEvent* event)
{
    selectSliceAt(event->position());
}

void PiChartView::selectSliceAt(const QPointF& location)
{
    if (!m_canBetouch || m_catdataArray.isEmpty())
        return;
    const QPointF centre = QRectF(rect()).center();
    const QPointF delta = location - centre;
    // Tested against the pie at rest, even while a slice is pushed out.
    if (std::hypot(delta.x(), delta.y()) > height() / 2.0 - 10)
        return;
    const double angle = angleOf(delta);

    m_delX = 0;
    m_delY = 0;
    // Slices are hit in whole degrees; a tap on a boundary belongs to the earlier slice.
    double start = -90;
    int hit = -1;
    double end = start;
    for (int i = 0; i < m_catdataArray.size(); ++i) {
        end = std::trunc(start + sweepOf(m_catdataArray[i]));
        if (start <= angle && angle <= end) {
            hit = i;
            break;
        }
        start = end;
    }
    // Shares may sum to less than 1: a lone share of 0.5 ends at 90, so a tap at 180 hits nothing.
    if (hit < 0)
        return;

    // A second tap on the selected slice clears the selection, and the delegate gets -1.
    if (hit == m_clickIndex) {
        m_clickIndex = -1;
    } else {
        // Pushed out along the slice's middle, taken in whole degrees.
        const double middle = std::floor(start + (end - start) / 2);
        // A first slice of 0.25 runs from -90 to 0 with its middle at -45, which gives an offset
        // of (7, -7), up and to the right.
        m_delX = int(std::trunc(10 * std::cos(qDegreesToRadians(middle))));
        m_delY = int(std::trunc(10 * std::sin(qDegreesToRadians(middle))));
        m_clickIndex = hit;
    }
    if (m_delegate)
        m_delegate->PiChartViewDelegateByIndex(m_clickIndex);
    update();
}
