/*
 * Draws columns of rows as turning drums and turns them by drag, tap, mouse wheel or code. A
 * component's visible position is selected + drag, in rows: selected holds the target row at once,
 * while drag is the offset still to be worked off. Input handlers note the visible position, let
 * spinToRow change the selection, then hand that position to glide, where one animation shared by
 * the components shrinks the offsets to zero. Counts are cached from the data source at reload;
 * titles, sizes and enabled states are asked of the delegate when needed.
 */
#include "kit/PickerView.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <cmath>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/RowText.h"

namespace {

constexpr qreal sideMargin = 8;
constexpr qreal componentGap = 4;
// Rows turned further than this from the band face away and are not drawn.
constexpr qreal farthestAngle = 1.45;
// A press that moves less than this is a tap.
constexpr qreal tapSlop = 4;

} // namespace

PickerView::PickerView(QWidget* parent)
    : QWidget(parent)
    , m_glide(new QVariantAnimation(this))
{
    // The animated value is the share of the starting offset still left, from 1 down to 0, so one
    // animation can serve components with different glideFrom values.
    m_glide->setStartValue(1.0);
    m_glide->setEndValue(0.0);
    m_glide->setDuration(220);
    m_glide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& left) {
        for (Component& wheel : m_components)
            wheel.drag = wheel.glideFrom * left.toReal();
        update();
    });
    setFont(Fonts::system(20));
    // Qt fills the widget with the Window colour before paintEvent, which therefore does no
    // clearing and reads the same colour for its fades.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Palette::surface);
    setPalette(colors);
}

void PickerView::setDataSource(PickerViewDataSource* dataSource)
{
    m_dataSource = dataSource;
    reloadAllComponents();
}

void PickerView::setDelegate(PickerViewDelegate* delegate)
{
    m_delegate = delegate;
    // Titles, heights and widths are read at paint time, so a repaint is enough and no reload is
    // needed.
    update();
}

int PickerView::numberOfRowsInComponent(int component) const
{
    return component >= 0 && component < numberOfComponents() ? m_components[component].rows : 0;
}

int PickerView::selectedRowInComponent(int component) const
{
    return component >= 0 && component < numberOfComponents() ? m_components[component].selected : -1;
}

void PickerView::reloadAllComponents()
{
    PickerViewDataSource* dataSource = m_dataSource.get();
    // resize keeps the entries that remain, and with them their selections; without a data source
    // there are no components.
    m_components.resize(dataSource ? qMax(0, dataSource->numberOfComponentsInPickerView(this)) : 0);
    for (int component = 0; component < numberOfComponents(); ++component)
        refreshComponent(component);
    update();
}

void PickerView::reloadComponent(int component)
{
    if (component < 0 || component >= numberOfComponents())
        return;
    refreshComponent(component);
    update();
}

void PickerView::refreshComponent(int component)
{
    Component& wheel = m_components[component];
    PickerViewDataSource* dataSource = m_dataSource.get();
    wheel.rows = dataSource ? qMax(0, dataSource->numberOfRowsInComponent(this, component)) : 0;
    // A new component starts at -1 and lands on row 0 here. If ten rows shrink to four, a
    // selection of 8 becomes 3, and the delegate is not told.
    wheel.selected = wheel.rows == 0 ? -1 : qBound(0, wheel.selected, wheel.rows - 1);
    wheel.drag = 0;
    wheel.glideFrom = 0;
}

void PickerView::selectRow(int row, int inComponent, bool animated)
{
    if (inComponent < 0 || inComponent >= numberOfComponents() || m_components[inComponent].rows == 0)
        return;
    Component& wheel = m_components[inComponent];
    // Taken before the selection changes, so a wheel caught in mid-glide carries on from where it
    // is seen.
    const qreal position = wheel.selected + wheel.drag;
    wheel.selected = qBound(0, row, wheel.rows - 1);
    wheel.drag = 0;
    // The animation may still be running for another component; a leftover glideFrom would let its
    // next tick turn this wheel away again.
    wheel.glideFrom = 0;
    if (animated)
        glide(inComponent, position);
    update();
}

void PickerView::glide(int component, qreal fromPosition)
{
    Component& wheel = m_components[component];
    m_glide->stop();
    // Restarting the shared animation begins again at 1, so the present offset of each wheel
    // becomes its new starting offset. Otherwise a half-finished glide would jump back to its
    // beginning.
    for (Component& other : m_components)
        other.glideFrom = other.drag;
    // Needs selected to be the new row already. Going from position 3 to row 5 gives -2: drawn at
    // 3 now, and at 5 once the offset reaches 0.
    wheel.glideFrom = wheel.drag = fromPosition - wheel.selected;
    m_glide->start();
}

// Drops the offsets instead of playing them out, so wheels in mid-glide jump to their selected
// rows.
void PickerView::stopGliding()
{
    m_glide->stop();
    for (Component& wheel : m_components)
        wheel.drag = wheel.glideFrom = 0;
}

void PickerView::spinToRow(int row, int inComponent)
{
    // The rows are compared after clamping: asking for row 99 when the last of ten is already
    // selected tells the delegate nothing.
    const int before = selectedRowInComponent(inComponent);
    selectRow(row, inComponent);
    const int after = selectedRowInComponent(inComponent);
    if (after == before)
        return;
    if (PickerViewDelegate* delegate = m_delegate.get())
        delegate->didSelectRow(this, after, inComponent);
}

int PickerView::rowHeight(int component) const
{
    PickerViewDelegate* delegate = m_delegate.get();
    const int height = delegate ? delegate->rowHeightForComponent(const_cast<PickerView*>(this), component) : 32;
    // Callers divide by this height, so it must not be zero.
    return qMax(1, height);
}

QList<QRectF> PickerView::columns() const
{
    const int count = numberOfComponents();
    QList<qreal> widths(count, 0);
    qreal fixed = 0;
    int shared = 0;
    PickerViewDelegate* delegate = m_delegate.get();
    for (int component = 0; component < count; ++component) {
        widths[component] = delegate ? delegate->widthForComponent(const_cast<PickerView*>(this), component) : 0;
        if (widths[component] > 0)
            fixed += widths[component];
        else
            ++shared;
    }
    // At a width of 320 with two components that name no width, room is 320 - 16 - 4 = 300 and
    // each gets 150: columns from 8 to 158 and from 162 to 312.
    const qreal room = qMax<qreal>(0, width() - 2 * sideMargin - componentGap * qMax(0, count - 1));
    const qreal share = shared > 0 ? qMax<qreal>(0, room - fixed) / shared : 0;
    // Columns asked wider than the wheel is narrow to fit it, each in its
    // share: a title is elided to its column, and a column past the wheel's
    // edge would have it cut there mid-letter instead.
    if (fixed > room)
        for (qreal& w : widths)
            w = w * room / fixed;

    QList<QRectF> result;
    qreal x = sideMargin;
    for (int component = 0; component < count; ++component) {
        // Fixed widths of 400 and 200 in a room of 300 have become 200 and 100 by now. A sharing
        // column beside them gets 0, and paintComponent skips it.
        const qreal w = widths[component] > 0 ? widths[component] : share;
        result.append(QRectF(x, 0, w, height()));
        x += w + componentGap;
    }
    return result;
}

// Each gap is split between its two neighbours. Positions left of the first column count as the
// first and those past the last as the last; -1 comes back only when there are no columns.
int PickerView::componentAt(qreal x) const
{
    const QList<QRectF> all = columns();
    for (int component = 0; component < all.size(); ++component) {
        if (x < all[component].right() + componentGap / 2)
            return component;
    }
    return int(all.size()) - 1;
}

void PickerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QList<QRectF> all = columns();
    for (int component = 0; component < all.size(); ++component)
        paintComponent(painter, component, all[component]);

    // The band across the middle, as tall as the first component's rows.
    const qreal middle = height() / 2.0;
    const qreal half = (all.isEmpty() ? 32 : rowHeight(0)) / 2.0;
    painter.setPen(QPen(Palette::wheelBand, 1));
    painter.drawLine(QPointF(0, middle - half), QPointF(width(), middle - half));
    painter.drawLine(QPointF(0, middle + half), QPointF(width(), middle + half));

    // The drum curves away: fade the rows towards its top and bottom edges.
    const QColor background = palette().color(QPalette::Window);
    QColor clear = background;
    // The same colour with no opacity, so only the alpha changes along the fade.
    clear.setAlpha(0);
    const qreal fade = height() * 0.3;
    QLinearGradient top(0, 0, 0, fade);
    top.setColorAt(0, background);
    top.setColorAt(1, clear);
    painter.fillRect(QRectF(0, 0, width(), fade), top);
    QLinearGradient bottom(0, height() - fade, 0, height());
    bottom.setColorAt(0, clear);
    bottom.setColorAt(1, background);
    painter.fillRect(QRectF(0, height() - fade, width(), fade), bottom);
}

void PickerView::paintComponent(QPainter& painter, int component, const QRectF& column)
{
    const Component& wheel = m_components[component];
    if (wheel.rows == 0 || column.width() <= 0)
        return;
    PickerViewDelegate* delegate = m_delegate.get();
    const qreal rowSize = rowHeight(component);
    const qreal radius = height() / 2.0;
    const qreal middle = height() / 2.0;
    const qreal position = wheel.selected + wheel.drag;
    // At a height of 216 with 32-point rows, 1.45 * 108 / 32 is about 4.9, so six rows each way
    // are tried and the angle test in the loop drops the surplus.
    const int reach = int(std::ceil(farthestAngle * radius / rowSize)) + 1;

    painter.save();
    painter.setClipRect(column);
    painter.setFont(font());
    const int first = qMax(0, int(std::floor(position)) - reach);
    const int last = qMin(wheel.rows - 1, int(std::ceil(position)) + reach);
    for (int row = first; row <= last; ++row) {
        const qreal distance = row - position;
        // Distance along the rim divided by the radius is the angle in radians; its sine places
        // the row and its cosine flattens it. With 32-point rows and a radius of 108, the next row
        // is at about 0.3, drawn 31.5 points from the middle at 96% of its height.
        const qreal angle = distance * rowSize / radius;
        if (std::abs(angle) >= farthestAngle)
            continue;
        const QString title = delegate ? delegate->titleForRow(this, row, component) : QString();
        const bool inBand = std::abs(distance) < 0.5;
        const bool enabled = !delegate || delegate->isRowEnabled(this, row, component);
        QColor ink = !enabled ? Palette::wheelDisabledText : inBand ? Palette::plainText : Palette::wheelText;
        ink.setAlphaF(inBand ? 1.0 : 0.35 + 0.65 * std::cos(angle));

        painter.save();
        painter.translate(column.center().x(), middle + radius * std::sin(angle));
        painter.scale(1, std::cos(angle));
        painter.setPen(ink);
        const QRectF box(-column.width() / 2 + 2, -rowSize / 2, column.width() - 4, rowSize);
        painter.drawText(box, Qt::AlignCenter,
                         RowText::elided(painter.fontMetrics(), title, int(box.width())));
        painter.restore();
    }
    painter.restore();
}

void PickerView::mousePressEvent(QMouseEvent* event)
{
    // Brings drag to 0, which a tap relies on when mouseReleaseEvent counts from selected.
    stopGliding();
    m_dragged = numberOfComponents() > 0 ? componentAt(event->position().x()) : -1;
    m_pressY = event->position().y();
    m_moved = false;
}

void PickerView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged < 0 || m_components[m_dragged].rows == 0)
        return;
    const qreal moved = event->position().y() - m_pressY;
    // Once past the slop it stays a drag, even if the pointer comes back to where it was pressed.
    m_moved = m_moved || std::abs(moved) > tapSlop;
    if (!m_moved)
        return;
    Component& wheel = m_components[m_dragged];
    // Dragging up brings later rows into the band; the drum stops half a row
    // past either end.
    const qreal turned = -moved / rowHeight(m_dragged);
    // The turn is measured from the press, and selected stays put until release. With row 2 of 10
    // selected, drag may run from -2.5 to 7.5, which is position -0.5 to 9.5.
    wheel.drag = qBound(-0.5 - wheel.selected, turned, wheel.rows - 0.5 - wheel.selected);
    update();
}

void PickerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragged < 0 || m_components[m_dragged].rows == 0)
        return;
    Component& wheel = m_components[m_dragged];
    int target = wheel.selected;
    if (m_moved) {
        // At the ends this rounds past the rows, -0.5 to -1 or 9.5 to 10 with ten rows, and
        // selectRow clamps it back.
        target = int(std::lround(wheel.selected + wheel.drag));
    } else {
        // A tap on a row above or below the band turns it into the band.
        const qreal radius = height() / 2.0;
        // asin accepts only -1 to 1, and a release can land outside the widget.
        const qreal offset = qBound<qreal>(-1, (event->position().y() - height() / 2.0) / radius, 1);
        // Undoes the sine used in drawing. A tap 60 points above the middle, with a radius of 108
        // and 32-point rows, is 1.99 rows back, so from row 5 it picks row 3.
        target = int(std::lround(wheel.selected + std::asin(offset) * radius / rowHeight(m_dragged)));
    }
    // Saved because selectRow zeroes drag. glide puts the offset back, so the wheel also settles
    // into the band when the row did not change.
    const qreal releasedAt = wheel.selected + wheel.drag;
    const int component = m_dragged;
    m_dragged = -1;
    spinToRow(target, component);
    glide(component, releasedAt);
}

void PickerView::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0 || numberOfComponents() == 0)
        return;
    const int component = componentAt(event->position().x());
    const Component& wheel = m_components[component];
    const qreal position = wheel.selected + wheel.drag;
    // Qt reports 120 for a standard wheel notch, so one notch is one row. A positive delta goes to
    // earlier rows, hence the minus.
    spinToRow(wheel.selected - steps, component);
    glide(component, position);
}
