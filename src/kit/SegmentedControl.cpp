/*
 * Keeps a list of titles and at most one selected index, and draws them as segments of equal width
 * in a rounded frame. Painting and hit testing both take their geometry from segmentRect, so a
 * press finds the segment drawn there. Presses end in tapSegment, the one place that emits
 * valueChanged; the setters change the state and repaint without telling.
 */
#include "kit/SegmentedControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/RowText.h"

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent)
    , m_titles(titles)
{
    setFont(Fonts::system(13));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SegmentedControl::setTitle(const QString& title, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_titles[index] = title;
    update();
}

void SegmentedControl::insertSegmentWithTitle(const QString& title, int index)
{
    // An index past the end appends, and a negative one inserts at the front.
    index = qBound(0, index, numberOfSegments());
    m_titles.insert(index, title);
    // Keeps the same title selected: with 1 selected, inserting at 0 or 1 moves the selection to
    // 2, inserting at 2 leaves it. With none selected, -1 is below every index and stays.
    if (m_selected >= index)
        ++m_selected;
    update();
}

void SegmentedControl::removeAllSegments()
{
    m_titles.clear();
    m_selected = noSegment;
    update();
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    m_selected = index >= 0 && index < numberOfSegments() ? index : noSegment;
    update();
}

void SegmentedControl::setTintColor(const QColor& color)
{
    m_tint = color;
    update();
}

void SegmentedControl::tapSegment(int index)
{
    // A press that hits no segment arrives here as -1 and is dropped with the other indexes out of
    // range.
    if (!isEnabled() || index < 0 || index >= numberOfSegments() || index == m_selected)
        return;
    m_selected = index;
    update();
    // Sent after the selection is stored, so a listener that asks for the selected index gets the
    // new one.
    emit valueChanged(m_selected);
}

QSize SegmentedControl::sizeHint() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& title : m_titles)
        widest = qMax(widest, metrics.horizontalAdvance(title));
    // Segments share one width, so the widest title sets it for all: three titles, the widest 40,
    // give 3 * 64 = 192. Without titles the width of one empty segment remains.
    return QSize(qMax(1, numberOfSegments()) * (widest + 24), 29);
}

QRectF SegmentedControl::segmentRect(int index) const
{
    // The inset of half a pixel puts the outline, one pixel wide, on pixel centres, where it is
    // drawn sharp.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal width = frame.width() / qMax(1, numberOfSegments());
    return QRectF(frame.left() + width * index, frame.top(), width, frame.height());
}

int SegmentedControl::segmentAt(const QPointF& point) const
{
    for (int i = 0; i < numberOfSegments(); ++i) {
        // QRectF counts its edges as inside, so a point on a shared edge goes to the left segment,
        // which is tried first.
        if (segmentRect(i).contains(point))
            return i;
    }
    return noSegment;
}

void SegmentedControl::mousePressEvent(QMouseEvent* event)
{
    tapSegment(segmentAt(event->position()));
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = isEnabled() ? m_tint : QColor(m_tint.red(), m_tint.green(), m_tint.blue(), 110);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = 4.5;

    QPainterPath outline;
    outline.addRoundedRect(frame, radius, radius);
    painter.fillPath(outline, Palette::surface);
    if (m_selected != noSegment) {
        QPainterPath selected;
        selected.addRect(segmentRect(m_selected));
        // Cutting the rectangle with the outline rounds the outer corners of the first and last
        // segments and leaves inner edges straight.
        painter.fillPath(selected.intersected(outline), tint);
    }

    painter.setPen(QPen(tint, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    // Starts at 1 because each line is a segment's left edge, and the outline already draws that
    // of segment 0.
    for (int i = 1; i < numberOfSegments(); ++i) {
        const qreal x = segmentRect(i).left();
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    }

    painter.setFont(font());
    for (int i = 0; i < numberOfSegments(); ++i) {
        painter.setPen(i == m_selected ? Palette::textOnColour : tint);
        // Leaves 4 free on both sides, so an elided title does not touch the dividing lines.
        const QRectF box = segmentRect(i).adjusted(4, 0, -4, 0);
        const QString title = RowText::elided(painter.fontMetrics(), m_titles[i], int(box.width()));
        painter.drawText(box, Qt::AlignCenter, title);
    }
}
