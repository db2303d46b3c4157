#pragma once

#include <QDateTime>

// Calendar arithmetic in the local time zone that the date ranges and the cycle
// steps share. Adding months or years keeps the day of the month, or takes the
// last day of a shorter target month; adding days keeps the time of day. A
// day's own first and last moments are `DayMoments`'.
namespace CalendarMath {

// The end of a range that began at `start` and runs through `lastDay`: the
// last day's last second when the range began at its day's first moment (so
// also on days that begin at 01:00 or end early), otherwise 23 hours, 59
// minutes and 59 seconds of wall-clock time after the start's clock time on
// the last day.
QDateTime endThrough(const QDateTime& start, const QDate& lastDay);

// The moment on another day: that day's first moment for a day's first
// moment, otherwise the same clock time there (DayMoments::at), so a step
// of days, months or years never lands on an invalid or a repeated moment.
QDateTime movedTo(const QDateTime& moment, const QDate& day);
QDateTime plusDays(const QDateTime& moment, qint64 days);
QDateTime plusMonths(const QDateTime& moment, int months);
QDateTime plusYears(const QDateTime& moment, int years);

// The moment a new entry made now on that day takes: now itself today; on
// another day the current clock time there (DayMoments::at: the earlier of
// two repeated times, the first moment after a jump).
QDateTime nowOn(const QDate& day);

QDate sundayOnOrBefore(const QDate& day);
QDate firstOfMonth(const QDate& day);
QDate firstOfQuarter(const QDate& day);

// Whole units from `from` to `to`: a unit counts only once it has ended at the
// same time of day; a partial unit is dropped, towards zero for either order.
int wholeDays(const QDateTime& from, const QDateTime& to);
int wholeMonths(const QDateTime& from, const QDateTime& to);
int wholeYears(const QDateTime& from, const QDateTime& to);

} // namespace CalendarMath
