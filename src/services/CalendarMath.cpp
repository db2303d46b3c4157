/*
 * Moves moments between days and counts whole units between them. The steps of days, months and
 * years compute a target date and hand it to one function that chooses the time of day. The
 * counting functions reuse those same steps to check their estimate, so counting and stepping
 * agree on short months and clock changes.
 */
#include "services/CalendarMath.h"

#include "store/Clock.h"
#include "store/DayMoments.h"

namespace CalendarMath {

namespace {

// The calendar difference `estimate` is never smaller in size than the number
// of whole units; it is one too many when the last unit has not ended yet.
template <class Add>
int wholeUnits(const QDateTime& from, const QDateTime& to, int estimate, Add add)
{
    // One correction is enough. From 31 January 10:00 to 1 March 09:00 the month estimate is 2,
    // but two months on is 31 March, past the end, so the result is 1.
    int n = estimate;
    if (n > 0 && add(from, n) > to)
        --n;
    else if (n < 0 && add(from, n) < to)
        ++n;
    return n;
}

bool isFirstMoment(const QDateTime& moment)
{
    return moment == DayMoments::first(moment.date());
}

} // namespace

QDateTime endThrough(const QDateTime& start, const QDate& lastDay)
{
    if (!start.isValid() || !lastDay.isValid())
        return QDateTime();
    if (isFirstMoment(start))
        return DayMoments::lastSecond(lastDay);
    // UTC has no clock changes, so the sum is pure wall-clock time: a 10:00 start gives 09:59:59
    // on the day after lastDay.
    const QDateTime wallClock = QDateTime(lastDay, start.time(), Qt::UTC).addSecs(23 * 3600 + 59 * 60 + 59);
    return DayMoments::at(wallClock.date(), wallClock.time());
}

QDateTime movedTo(const QDateTime& moment, const QDate& day)
{
    if (!moment.isValid())
        return QDateTime();
    return isFirstMoment(moment) ? DayMoments::first(day) : DayMoments::at(day, moment.time());
}

QDateTime nowOn(const QDate& day)
{
    const QDateTime current = Clock::now();
    return day == current.date() ? current : DayMoments::at(day, current.time());
}

QDateTime plusDays(const QDateTime& moment, qint64 days)
{
    return movedTo(moment, moment.date().addDays(days));
}

QDateTime plusMonths(const QDateTime& moment, int months)
{
    // Steps don't chain: 31 January plus one month twice ends on the 28th or 29th of March, plus
    // two months on the 31st.
    return movedTo(moment, moment.date().addMonths(months));
}

QDateTime plusYears(const QDateTime& moment, int years)
{
    return movedTo(moment, moment.date().addYears(years));
}

QDate sundayOnOrBefore(const QDate& day)
{
    return day.addDays(-(day.dayOfWeek() % 7)); // dayOfWeek: Monday 1 ... Sunday 7
}

QDate firstOfMonth(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate firstOfQuarter(const QDate& day)
{
    // Integer division groups the months in threes: August gives 7 / 3 * 3 + 1 = 7, so July.
    return QDate(day.year(), (day.month() - 1) / 3 * 3 + 1, 1);
}

int wholeDays(const QDateTime& from, const QDateTime& to)
{
    return wholeUnits(from, to, int(from.date().daysTo(to.date())),
                      [](const QDateTime& d, int n) { return plusDays(d, n); });
}

int wholeMonths(const QDateTime& from, const QDateTime& to)
{
    const int estimate = (to.date().year() - from.date().year()) * 12 + to.date().month() - from.date().month();
    return wholeUnits(from, to, estimate, [](const QDateTime& d, int n) { return plusMonths(d, n); });
}

int wholeYears(const QDateTime& from, const QDateTime& to)
{
    return wholeUnits(from, to, to.date().year() - from.date().year(),
                      [](const QDateTime& d, int n) { return plusYears(d, n); });
}

} // namespace CalendarMath
