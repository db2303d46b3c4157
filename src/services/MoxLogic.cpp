/*
 * Holds the shown month as its first moment and rebuilds the three day lists from it at each move.
 * The moves all go through moveToMonthForDate, which sets the base date before the recount that
 * reads it; the constructor does so too, so the lists are filled from the start.
 */
#include "services/MoxLogic.h"

#include "services/CalendarMath.h"
#include "store/DayMoments.h"
#include "store/Clock.h"

MoxLogic::MoxLogic(Qt::DayOfWeek firstWeekday)
    : m_firstWeekday(firstWeekday)
{
    moveToTodaysMonth();
}

int MoxLogic::weekdayOrdinal(const QDate& day) const
{
    // Adding 7 keeps the remainder from going negative: with weeks starting on Sunday (7), a
    // Monday (1) gives (1 - 7 + 7) % 7 + 1 = 2.
    return (day.dayOfWeek() - int(m_firstWeekday) + 7) % 7 + 1;
}

QString MoxLogic::selectedMonthNameAndYear() const
{
    return QLocale().toString(m_baseDate.date(), QStringLiteral("MMMM yyyy"));
}

void MoxLogic::moveToMonthForDate(const QDate& date)
{
    m_baseDate = DayMoments::first(CalendarMath::firstOfMonth(date));
    recalculateVisibleDays();
}

void MoxLogic::retreatToPreviousMonth()
{
    moveToMonthForDate(m_baseDate.date().addMonths(-1));
}

void MoxLogic::advanceToFollowingMonth()
{
    moveToMonthForDate(m_baseDate.date().addMonths(1));
}

void MoxLogic::moveToTodaysMonth()
{
    moveToMonthForDate(Clock::today());
}

QList<MoxDate> MoxLogic::visibleDays() const
{
    return daysInFinalWeekOfPreviousMonth + daysInSelectedMonth + daysInFirstWeekOfFollowingMonth;
}

void MoxLogic::recalculateVisibleDays()
{
    const QDate first = m_baseDate.date();
    const int leading = weekdayOrdinal(first) - 1;
    const int length = first.daysInMonth();
    // A 30-day month starting on ordinal 4 has 3 leading days, ends on ordinal 5 and takes 2
    // trailing ones: 35 in all.
    const int trailing = 7 - weekdayOrdinal(first.addDays(length - 1));

    daysInFinalWeekOfPreviousMonth.clear();
    for (int i = leading; i >= 1; --i)
        daysInFinalWeekOfPreviousMonth.append(MoxDate::fromDate(first.addDays(-i)));
    daysInSelectedMonth.clear();
    for (int i = 0; i < length; ++i)
        daysInSelectedMonth.append(MoxDate::fromDate(first.addDays(i)));
    daysInFirstWeekOfFollowingMonth.clear();
    for (int i = 0; i < trailing; ++i)
        daysInFirstWeekOfFollowingMonth.append(MoxDate::fromDate(first.addDays(length + i)));
}
