/*
 * Holds 42 day tiles that are made once and refilled for each month. showDates() resets them and
 * deals out the dates in order; the two mark functions then look up the data by the date each tile
 * holds. Marking must come after showDates(), since the reset clears sums and bill states. The
 * lookups by date and by point walk the same tile list.
 */
#include "widgets/MoxMonthView.h"

#include <QPainter>

#include "kit/Images.h"
#include "widgets/MoxTileView.h"

MoxMonthView::MoxMonthView(const QSize& tileSize, bool isIpadShow, const ZVNormalClass* zvnc, QWidget* parent)
    : QWidget(parent)
    , m_tileSize(tileSize)
    , m_isIpadShow(isIpadShow)
{
    resize(7 * tileSize.width(), 6 * tileSize.height());
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            auto* tile = new MoxTileView(isIpadShow, zvnc, this);
            tile->setGeometry(QRect(QPoint(column * tileSize.width(), row * tileSize.height()), tileSize));
            m_tiles.append(tile);
        }
    }
}

void MoxMonthView::showDates(const QList<MoxDate>& mainDates, const QList<MoxDate>& leadingAdjacentDates,
                             const QList<MoxDate>& trailingAdjacentDates)
{
    for (MoxTileView* tile : m_tiles)
        tile->reset();
    int index = 0;
    auto fill = [&](const QList<MoxDate>& days, bool own) {
        for (MoxDate day : days) {
            // Days beyond the 42 tiles are dropped.
            if (index >= m_tiles.size())
                return;
            MoxTileView* tile = m_tiles[index++];
            tile->date = day;
            tile->showOutDate = own;
            // An adjacent day stays AdjacentDay even when it is today, so the Today look belongs
            // to the shown month alone.
            tile->type = !own ? MoxTileView::AdjacentDay : (day.isToday() ? MoxTileView::Today : MoxTileView::MonthDay);
        }
    };
    fill(leadingAdjacentDates, false);
    fill(mainDates, true);
    fill(trailingAdjacentDates, false);
    // reset() does not touch showOutDate, so tiles left without a date would keep the flag of the
    // month shown before.
    for (int i = index; i < m_tiles.size(); ++i)
        m_tiles[i]->showOutDate = false;
    // Rounds up to whole weeks: 35 filled tiles give 5, 36 give 6, and none give 0.
    numWeeks = (index + 6) / 7;
    resize(7 * m_tileSize.width(), 6 * m_tileSize.height());
    update();
}

void MoxMonthView::markTransactionSums(const QHash<MoxDate, CalendarMarks::DayFlow>& sums)
{
    for (MoxTileView* tile : m_tiles) {
        tile->isTran = true;
        // A day without an entry gets a default-constructed value, which also wipes the sums of an
        // earlier marking.
        tile->sums = sums.value(tile->date);
        tile->update();
    }
}

void MoxMonthView::markBillStates(const QHash<MoxDate, CalendarMarks::BillStates>& states)
{
    for (MoxTileView* tile : m_tiles) {
        // Leaves transaction mode, in which the tile would draw sums in place of the bill icons.
        tile->isTran = false;
        tile->sums = {};
        tile->states = states.value(tile->date);
        tile->update();
    }
}

MoxTileView* MoxMonthView::tileForDate(MoxDate date) const
{
    // Adjacent days are passed over, so a date visible only as a leading or trailing day gives
    // null.
    for (MoxTileView* tile : m_tiles)
        if (tile->date == date && !tile->isAdjacent())
            return tile;
    return nullptr;
}

MoxTileView* MoxMonthView::tileAt(const QPoint& point) const
{
    for (MoxTileView* tile : m_tiles)
        if (tile->geometry().contains(point))
            return tile;
    return nullptr;
}

void MoxMonthView::paintEvent(QPaintEvent*)
{
    // On the tablet the day tiles' own backgrounds are the only ones; on the phone this lays the
    // plain tile under all the rows, including the unused ones.
    if (m_isIpadShow)
        return;
    QPainter p(this);
    const QPixmap tile = Images::named(QStringLiteral("mox_tile.png"));
    for (int y = 0; y < height(); y += m_tileSize.height())
        for (int x = 0; x < width(); x += m_tileSize.width())
            p.drawPixmap(QRect(QPoint(x, y), m_tileSize), tile);
}
