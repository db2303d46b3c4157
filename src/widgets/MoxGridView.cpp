/*
 * Shows a month with two month views that trade places. slide() fills the hidden one from the
 * logic object, swaps the pointers and moves both views; endSlide() then puts the new front view
 * at the origin, hides the other and selects the month's first day. The logic object must
 * therefore already hold the new month when a slide is asked for. Mouse releases and tapDate()
 * meet in setSelectedTile(), which tells the delegate only when m_isTouch was set just before, so
 * selections made by the code itself stay silent.
 */
#include "widgets/MoxGridView.h"

#include <QMouseEvent>
#include <QVariantAnimation>

#include "services/MoxLogic.h"
#include "widgets/MoxMonthView.h"
#include "widgets/MoxTileView.h"
#include "widgets/MoxViewDelegate.h"

MoxGridView::MoxGridView(const QPoint& origin, const QSize& tileSize, MoxViewDelegate* delegate, MoxLogic& logic,
                         bool isIpadShow, const ZVNormalClass* zvnc, QWidget* parent)
    : QWidget(parent)
    , m_delegate(delegate)
    , m_logic(logic)
    , m_isIpadShow(isIpadShow)
    , m_tileSize(tileSize)
{
    move(origin);
    resize(7 * tileSize.width(), 6 * tileSize.height());
    m_back = new MoxMonthView(tileSize, isIpadShow, zvnc, this);
    m_front = new MoxMonthView(tileSize, isIpadShow, zvnc, this);
    m_back->hide();
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(500);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::finished, this, &MoxGridView::endSlide);
    // The jump selects the first day of the month, and today, if shown, then replaces it. In the
    // opposite order the first day would win.
    jumpToSelectedMonth();
    selectTodayIfVisible();
}

MoxGridView::~MoxGridView() = default;

void MoxGridView::slide(int direction)
{
    // A slide still running is settled first, because the view about to be refilled is the one
    // still moving out.
    finishSlide();
    m_transitioning = true;
    m_back->showDates(m_logic.daysInSelectedMonth, m_logic.daysInFinalWeekOfPreviousMonth,
                      m_logic.daysInFirstWeekOfFollowingMonth);
    // When the new month's first or last week is the old month's last or first,
    // the two views overlap by that row, so the shared week does not jump.
    const bool keepOneRow = (direction == 1 && !m_logic.daysInFinalWeekOfPreviousMonth.isEmpty())
        || (direction == 2 && !m_logic.daysInFirstWeekOfFollowingMonth.isEmpty());
    const int shared = keepOneRow ? m_tileSize.height() : 0;
    int backTop = 0;
    // Example with tiles 72 high and one shared row: below a front month of five weeks the new
    // view starts at 360 - 72 = 288; coming from above with five weeks of its own it starts at 72
    // - 360 = -288.
    if (direction == 2)
        backTop = shared - m_back->numWeeks * m_tileSize.height();
    else if (direction == 1)
        backTop = m_front->y() + m_front->numWeeks * m_tileSize.height() - shared;
    m_back->move(0, backTop);
    m_back->show();
    m_back->raise();
    // From here on m_front is the incoming month and m_back the outgoing one.
    std::swap(m_front, m_back);
    if (direction == 0) {
        endSlide();
        return;
    }
    const int frontStart = m_front->y();
    MoxMonthView* incoming = m_front;
    MoxMonthView* outgoing = m_back;
    // Drops the previous slide's valueChanged handler, which would go on moving the views with its
    // old start position. This also removes the finished connection, so that one is made again.
    m_animation->disconnect(this, nullptr);
    connect(m_animation, &QVariantAnimation::finished, this, &MoxGridView::endSlide);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [=](const QVariant& value) {
        // The two views keep a constant distance. With a start of 288, halfway through the
        // incoming view is at 144 and the outgoing one at -144; at the end they are at 0 and -288.
        const int top = int(frontStart * (1 - value.toReal()));
        outgoing->move(0, top - frontStart);
        incoming->move(0, top);
    });
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->start();
}

void MoxGridView::finishSlide()
{
    if (m_animation->state() == QAbstractAnimation::Running) {
        // Jumping to the end can itself finish the animation and run endSlide() through the
        // signal, before the direct call below. endSlide() must therefore stay harmless when run
        // twice.
        m_animation->setCurrentTime(m_animation->duration());
        m_animation->stop();
        endSlide();
    }
}

void MoxGridView::endSlide()
{
    m_front->move(0, 0);
    m_back->hide();
    m_transitioning = false;
    // Leading days of the month before come first in the tiles, so they are skipped to reach the
    // month's own first day.
    for (MoxTileView* tile : m_front->tiles())
        if (!tile->isAdjacent() && tile->date.isValid()) {
            setSelectedTile(tile);
            break;
        }
}

void MoxGridView::selectTodayIfVisible()
{
    // Only a day of the shown month gets the type Today; when today appears as an adjacent day,
    // the selection stays as it is.
    for (MoxTileView* tile : m_front->tiles())
        if (tile->type == MoxTileView::Today) {
            setSelectedTile(tile);
            return;
        }
}

void MoxGridView::setSelectedTile(MoxTileView* tile)
{
    if (tile && tile != m_selectedTile && tile->date.isValid()) {
        if (m_selectedTile)
            m_selectedTile->setSelected(false);
        m_selectedTile = tile;
        tile->setSelected(true);
    }
    // Stands apart from the change of selection, so a click on the day already selected is still
    // reported.
    if (m_isTouch && tile && m_delegate) {
        // Cleared before the call, so that a selection the delegate makes in response does not
        // count as another touch.
        m_isTouch = false;
        if (m_isIpadShow)
            m_delegate->didSelectDate(tile->date, true, tile->geometry().translated(tile->parentWidget()->pos()));
        else
            m_delegate->didSelectDate(tile->date, true);
    }
    // Also cleared when there was no tile or no delegate, or the flag would make a later selection
    // by code look like a touch.
    m_isTouch = false;
}

void MoxGridView::setHighlightedTile(MoxTileView* tile)
{
    if (tile == m_highlightedTile)
        return;
    if (m_highlightedTile)
        m_highlightedTile->setHighlighted(false);
    m_highlightedTile = tile;
    if (tile)
        tile->setHighlighted(true);
}

MoxTileView* MoxGridView::choosableTileAt(const QPoint& point) const
{
    // Nothing can be chosen while the views move.
    if (m_transitioning)
        return nullptr;
    MoxTileView* tile = m_front->tileAt(point - m_front->pos());
    return tile && !tile->isAdjacent() && tile->date.isValid() && tile->showOutDate ? tile : nullptr;
}

bool MoxGridView::tapDate(MoxDate date)
{
    MoxTileView* tile = m_transitioning ? nullptr : m_front->tileForDate(date);
    if (!tile || !tile->showOutDate)
        return false;
    m_isTouch = true;
    setSelectedTile(tile);
    return true;
}

void MoxGridView::mousePressEvent(QMouseEvent* event)
{
    setHighlightedTile(choosableTileAt(event->position().toPoint()));
}

void MoxGridView::mouseMoveEvent(QMouseEvent* event)
{
    setHighlightedTile(choosableTileAt(event->position().toPoint()));
}

void MoxGridView::mouseReleaseEvent(QMouseEvent* event)
{
    // The tile under the pointer at release counts, not the pressed one: a drag can end on another
    // day, and releasing off the selectable days chooses nothing.
    MoxTileView* tile = choosableTileAt(event->position().toPoint());
    setHighlightedTile(nullptr);
    if (tile) {
        m_isTouch = true;
        setSelectedTile(tile);
    }
}
