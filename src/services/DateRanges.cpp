/*
 * Turns a date, a range or cycle name, or a window number into the first or last moment of a span
 * of calendar days. The calculations drop the time of day, work on QDate and convert back at the
 * end, so month lengths and leap years need no care in between. Starts and ends are computed
 * separately: rangeEnd, cycleEnd and windowEnd count from a start they are given, so a caller asks
 * for the start first and passes it on with the same name or type. No state is kept.
 */
#include "services/DateRanges.h"

#include "services/CalendarMath.h"
#include "store/DayMoments.h"
#include "store/Clock.h"

#include <initializer_list>

using namespace CalendarMath;

namespace DateRanges {

namespace {

// Matches exactly, so callers that ignore case pass an upper-cased name together with upper-case
// candidates.
bool isAnyOf(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// Steps back from the quarter's first day, so the year turns by itself: 10 February 2026 gives 1
// January, then 1 October 2025.
QDate firstOfPreviousQuarter(const QDate& day)
{
    return firstOfQuarter(day).addMonths(-3);
}

} // namespace

bool isToday(const QDateTime& date)
{
    return date.isValid() && date.date() == Clock::today();
}

int compareDays(const QDateTime& a, const QDateTime& b)
{
    // Absent dates are settled before the days are compared: a null QDate is less than a valid one
    // and would otherwise sort first instead of last.
    if (!a.isValid() && !b.isValid())
        return 0;
    if (!a.isValid())
        return 1;
    if (!b.isValid())
        return -1;
    const QDate dayA = a.date();
    const QDate dayB = b.date();
    return dayA == dayB ? 0 : (dayA > dayB ? 1 : -1);
}

QDateTime weekStart(const QDateTime& date)
{
    return DayMoments::first(sundayOnOrBefore(date.date()));
}

QDateTime dayStart(const QDateTime& date)
{
    return DayMoments::first(date.date());
}

QDateTime dayEnd(const QDateTime& date)
{
    return DayMoments::lastSecond(date.date());
}

QDateTime monthStart(const QDateTime& date)
{
    return DayMoments::first(firstOfMonth(date.date()));
}

// Goes through the first of the next month, so no month length is needed: 10 February 2028 leads
// to 1 March, then 29 February.
QDateTime monthEnd(const QDateTime& date)
{
    // The last second, so that a transaction made in the month's last minutes
    // still counts in that month's totals and budget bars.
    return DayMoments::lastSecond(firstOfMonth(date.date()).addMonths(1).addDays(-1));
}

// Only Monthly, Quarterly and Yearly are recognised in any case; the other names must match
// exactly. Biweekly covers last week and this one: on Wednesday 18 March 2026 it goes back to the
// 11th, then to Sunday the 8th. The day counts include today, so 30 days start 29 days back.
QDateTime rangeStart(const QString& name)
{
    const QDate today = Clock::today();
    const QString upper = name.toUpper();
    QDate start;
    if (name == QLatin1String("Weekly"))
        start = sundayOnOrBefore(today);
    else if (name == QLatin1String("Biweekly"))
        start = sundayOnOrBefore(today.addDays(-7));
    else if (isAnyOf(name, {"This Month", "Month to date"}) || upper == QLatin1String("MONTHLY"))
        start = firstOfMonth(today);
    else if (name == QLatin1String("Last Month"))
        start = firstOfMonth(today).addMonths(-1);
    else if (name == QLatin1String("Next Month"))
        start = firstOfMonth(today).addMonths(1);
    else if (isAnyOf(name, {"This Quarter", "Quarter to date"}) || upper == QLatin1String("QUARTERLY"))
        start = firstOfQuarter(today);
    else if (name == QLatin1String("Last Quarter"))
        start = firstOfPreviousQuarter(today);
    else if (isAnyOf(name, {"This Year", "Year to date"}) || upper == QLatin1String("YEARLY"))
        start = QDate(today.year(), 1, 1);
    else if (name == QLatin1String("Last Year"))
        start = QDate(today.year() - 1, 1, 1);
    else if (name == QLatin1String("Last 30 days"))
        start = today.addDays(-29);
    else if (name == QLatin1String("Last 60 days"))
        start = today.addDays(-59);
    else if (name == QLatin1String("Last 90 days"))
        start = today.addDays(-89);
    else if (name == QLatin1String("Last 12 Months"))
        start = today.addMonths(-12);
    else
        start = today.addYears(-100);
    return DayMoments::first(start);
}

QDateTime rangeEnd(const QDateTime& start, const QString& name)
{
    const QString upper = name.toUpper();
    // Ranges that run up to today end today, also when a month's end moved
    // their start (twelve months before 29 February is 28 February).
    if (isAnyOf(name, {"Year to date", "Month to date", "Quarter to date", "Last 12 Months"}))
        return DayMoments::lastSecond(Clock::today());

    // The fixed spans count from the passed start, which must be the range's first day: from 8
    // March, Biweekly ends on the 21st.
    const QDate first = start.date();
    QDate lastDay;
    if (name == QLatin1String("Weekly"))
        lastDay = first.addDays(6);
    else if (name == QLatin1String("Biweekly"))
        lastDay = first.addDays(13);
    else if (isAnyOf(name, {"This Month", "Last Month"}) || upper == QLatin1String("MONTHLY"))
        lastDay = first.addMonths(1).addDays(-1);
    else if (isAnyOf(name, {"This Quarter", "Last Quarter"}) || upper == QLatin1String("QUARTERLY"))
        lastDay = first.addMonths(3).addDays(-1);
    else if (isAnyOf(name, {"This Year", "Last Year"}) || upper == QLatin1String("YEARLY"))
        lastDay = first.addYears(1).addDays(-1);
    else if (name == QLatin1String("Last 30 days"))
        lastDay = first.addDays(29);
    else if (name == QLatin1String("Last 60 days"))
        lastDay = first.addDays(59);
    else if (name == QLatin1String("Last 90 days"))
        lastDay = first.addDays(89);
    else
        lastDay = first.addYears(200);
    return endThrough(start, lastDay);
}

// Months, quarters and years are counted from the first of the period, weeks from the day itself,
// which keeps its weekday. From Wednesday 18 March 2026 a count of 2 gives 4 March for Weekly and
// 1 January for Monthly. An unknown name gives the start of the date's own day.
QDateTime earlierCycleStart(const QString& cycle, int count, const QDateTime& date)
{
    const QDate day = date.date();
    const QString upper = cycle.toUpper();
    QDate start = day;
    if (upper == QLatin1String("WEEKLY"))
        start = day.addDays(-7 * count);
    else if (upper == QLatin1String("BIWEEKLY"))
        start = day.addDays(-14 * count);
    else if (isAnyOf(upper, {"MONTHLY", "MONTH TO DATE"}))
        start = firstOfMonth(day).addMonths(-count);
    else if (isAnyOf(upper, {"QUARTERLY", "QUARTER TO DATE"}))
        start = firstOfQuarter(day).addMonths(-3 * count);
    else if (isAnyOf(upper, {"YEARLY", "YEAR TO DATE"}))
        start = QDate(day.year() - count, 1, 1);
    return DayMoments::first(start);
}

QDateTime earlierCycleStartFromNow(const QString& cycle, int count)
{
    const QString upper = cycle.toUpper();
    // The to-date names that earlierCycleStart accepts are left out here and give today's start,
    // whatever the count.
    if (isAnyOf(upper, {"WEEKLY", "BIWEEKLY", "MONTHLY", "QUARTERLY", "YEARLY"}))
        return earlierCycleStart(cycle, count, Clock::now());
    return DayMoments::first(Clock::today());
}

// Counts from the given day without moving it to a period's first, so Monthly from 10 March ends
// on 9 April. An unknown name ends on the start's own day.
QDateTime cycleEnd(const QDateTime& start, const QString& cycle)
{
    const QString upper = cycle.toUpper();
    const QDate first = start.date();
    QDate lastDay = first;
    if (upper == QLatin1String("WEEKLY"))
        lastDay = first.addDays(6);
    else if (upper == QLatin1String("BIWEEKLY"))
        lastDay = first.addDays(13);
    else if (upper == QLatin1String("MONTHLY"))
        lastDay = first.addMonths(1).addDays(-1);
    else if (upper == QLatin1String("QUARTERLY"))
        lastDay = first.addMonths(3).addDays(-1);
    else if (upper == QLatin1String("YEARLY"))
        lastDay = first.addYears(1).addDays(-1);
    return endThrough(start, lastDay);
}

// The table's order is the numbering, the same as that of QDate::dayOfWeek(), so 0 cannot stand
// for a real day.
int weekdayNumber(const QString& englishDayName)
{
    static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        if (englishDayName == QLatin1String(names[i]))
            return i + 1;
    }
    return 0;
}

QDateTime windowStart(int windowType)
{
    const QDate today = Clock::today();
    switch (windowType) {
    case 0: return DayMoments::first(today);
    case 1: return DayMoments::first(sundayOnOrBefore(today));
    case 2: return DayMoments::first(firstOfMonth(today));
    default: return DayMoments::first(QDate(today.year(), 1, 1));
    }
}

// Expects the start that windowStart gave for the same type; a day window takes the default and
// ends on its start's own day.
QDateTime windowEnd(int windowType, const QDateTime& start)
{
    switch (windowType) {
    case 1: return endThrough(start, start.date().addDays(6));
    case 2: return endThrough(start, start.date().addMonths(1).addDays(-1));
    case 3: return endThrough(start, start.date().addYears(1).addDays(-1));
    default: return endThrough(start, start.date());
    }
}

} // namespace DateRanges
