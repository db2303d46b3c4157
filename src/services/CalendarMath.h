#pragma once

#include <QDateTime>

// Calendar arithmetic in the local time zone that the date ranges and the cycle
// steps share. Adding months or years keeps the day of the month, or takes the
// last day of a shorter target month; adding days keeps the time of day.
namespace CalendarMath {

QDateTime startOfDay(const QDate& day);          // 00:00:00
QDateTime lastSecondOfDay(const QDate& day);     // 23:59:59

// The instant plus 23 hours, 59 minutes and 59 seconds of wall-clock time, so
// that a day start becomes that day's last second also on the days when the
// clocks change.
QDateTime plusDayLength(const QDateTime& moment);

QDate sundayOnOrBefore(const QDate& day);
QDate firstOfMonth(const QDate& day);
QDate firstOfQuarter(const QDate& day);

// Whole units from `from` to `to`: a unit counts only once it has ended at the
// same time of day; a partial unit is dropped, towards zero for either order.
int wholeDays(const QDateTime& from, const QDateTime& to);
int wholeMonths(const QDateTime& from, const QDateTime& to);
int wholeYears(const QDateTime& from, const QDateTime& to);

} // namespace CalendarMath
