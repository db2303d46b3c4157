#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

#include "services/CalendarMarks.h"
#include "services/MoxDate.h"

class MoxTileView;
class ZVNormalClass;

// One month of the calendar: six rows of seven day tiles, in row order.
class MoxMonthView : public QWidget
{
    Q_OBJECT
public:
    MoxMonthView(const QSize& tileSize, bool isIpadShow, const ZVNormalClass* zvnc, QWidget* parent = nullptr);

    // The leading days of the month before, the month's own days and the
    // trailing days of the month after, in the tiles from the first on.
    void showDates(const QList<MoxDate>& mainDates, const QList<MoxDate>& leadingAdjacentDates,
                   const QList<MoxDate>& trailingAdjacentDates);

    // Every tile to transaction mode with its day's sums (none: nothing).
    void markTransactionSums(const QHash<MoxDate, CalendarMarks::DayFlow>& sums);
    // Every tile's bill states (the mode is left as the tile has it).
    void markBillStates(const QHash<MoxDate, CalendarMarks::BillStates>& states);

    const QList<MoxTileView*>& tiles() const { return m_tiles; }
    MoxTileView* tileForDate(MoxDate date) const;
    MoxTileView* tileAt(const QPoint& point) const;
    int numWeeks = 0; // rows in use

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_tileSize;
    bool m_isIpadShow;
    QList<MoxTileView*> m_tiles;
};
