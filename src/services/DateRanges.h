#pragma once

#include <QDateTime>
#include <QString>

// Day boundaries and the named date ranges that every list, total, report and
// chart selects its records by. Calendar fields are read in the local time
// zone; "now" and "today" come from the Clock.
namespace DateRanges {

bool isToday(const QDateTime& date);

// Compares the calendar days only: 1 when `a` lies on a later day, -1 on an
// earlier one, 0 on the same day. An absent date counts as later than any
// present one; two absent dates are equal.
int compareDays(const QDateTime& a, const QDateTime& b);

QDateTime weekStart(const QDateTime& date);  // the Sunday on or before, 00:00:00
QDateTime dayStart(const QDateTime& date);   // 00:00:00
QDateTime dayEnd(const QDateTime& date);     // 23:59:59
QDateTime monthStart(const QDateTime& date); // the 1st, 00:00:00
QDateTime monthEnd(const QDateTime& date);   // the last day, 23:59:59

// A range picked by name ("This Month", "Last 30 days", ...): its start counted
// from now, and its end counted from the start the caller passes. A name that
// no rule knows spans from 100 years ago to 100 years ahead.
QDateTime rangeStart(const QString& name);
QDateTime rangeEnd(const QDateTime& start, const QString& name);

// The start of the cycle `count` cycles before the one that holds `date`
// ("Weekly", "Monthly", "Quarter to date", ... in any case); negative counts go
// forward. The variant counted from now knows the five plain cycle names only.
QDateTime earlierCycleStart(const QString& cycle, int count, const QDateTime& date);
QDateTime earlierCycleStartFromNow(const QString& cycle, int count);
QDateTime cycleEnd(const QDateTime& start, const QString& cycle);

// Monday 1 ... Sunday 7 for the English day names, 0 for anything else.
int weekdayNumber(const QString& englishDayName);

// The overview's windows around today: 0 day, 1 week, 2 month, 3 (or any other
// type) year for the start; any unknown type ends one day after its start.
QDateTime windowStart(int windowType);
QDateTime windowEnd(int windowType, const QDateTime& start);

} // namespace DateRanges
