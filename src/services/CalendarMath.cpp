#include "services/CalendarMath.h"

namespace CalendarMath {

namespace {

// The calendar difference `estimate` is never smaller in size than the number
// of whole units; it is one too many when the last unit has not ended yet.
template <class Add>
int wholeUnits(const QDateTime& from, const QDateTime& to, int estimate, Add add)
{
    int n = estimate;
    if (n > 0 && add(from, n) > to)
        --n;
    else if (n < 0 && add(from, n) < to)
        ++n;
    return n;
}

} // namespace

QDateTime startOfDay(const QDate& day)
{
    return QDateTime(day, QTime(0, 0, 0));
}

QDateTime lastSecondOfDay(const QDate& day)
{
    return QDateTime(day, QTime(23, 59, 59));
}

QDateTime plusDayLength(const QDateTime& moment)
{
    const QDateTime wallClock = QDateTime(moment.date(), moment.time(), Qt::UTC).addSecs(23 * 3600 + 59 * 60 + 59);
    return QDateTime(wallClock.date(), wallClock.time());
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
    return QDate(day.year(), (day.month() - 1) / 3 * 3 + 1, 1);
}

int wholeDays(const QDateTime& from, const QDateTime& to)
{
    return wholeUnits(from, to, int(from.date().daysTo(to.date())),
                      [](const QDateTime& d, int n) { return d.addDays(n); });
}

int wholeMonths(const QDateTime& from, const QDateTime& to)
{
    const int estimate = (to.date().year() - from.date().year()) * 12 + to.date().month() - from.date().month();
    return wholeUnits(from, to, estimate, [](const QDateTime& d, int n) { return d.addMonths(n); });
}

int wholeYears(const QDateTime& from, const QDateTime& to)
{
    return wholeUnits(from, to, to.date().year() - from.date().year(),
                      [](const QDateTime& d, int n) { return d.addYears(n); });
}

} // namespace CalendarMath
