#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Date arithmetic over the cycle names that transactions ("Every 2 Weeks"),
// bills ("Two Weeks") and budgets ("No Cycle") store as text, with the older
// aliases some records still carry. Names are compared exactly. A name that an
// operation does not know leaves the date unchanged or counts 0 cycles, so a
// caller that steps until it passes a date must stop when a step does not
// advance.
namespace CycleSteps {

// One cycle forward (transactions, budgets, bill lists).
QDateTime forward(const QDateTime& date, const QString& cycle);

// One bill cycle forward or back.
QDateTime nextBillDate(const QDateTime& date, const QString& cycle);
QDateTime previousBillDate(const QDateTime& date, const QString& cycle);

// The first occurrence of a bill series that started at `seriesStart`, on or
// after `minimum`. A single occurrence (`isRule` false, or "Only Once") is the
// series start itself.
QDateTime firstOccurrence(const QDateTime& minimum, const QDateTime& seriesStart,
                          const QString& cycle, bool isRule);

// The due dates of a bill series: its start, then the start plus whole bill
// cycles, so a series on the 31st falls on the last day of a shorter month and
// on the 31st again after it. A half-month series continues on the 1sts and
// 15ths after its start, at 00:00:00. A name without a bill step ("Only Once",
// an unknown name) has the start as its only due date.
bool hasBillStep(const QString& cycle);
QDateTime nthBillDate(const QDateTime& seriesStart, const QString& cycle, int n);
// The index of the series' first due date on `day` or later; 0 when the start
// is on or after it. Needs a cycle with a bill step.
int firstBillIndexFrom(const QDateTime& seriesStart, const QString& cycle, const QDate& day);

// One piece of a cut series: a record that lists `start` alone, or a series
// record from `start` on.
struct BillStretch
{
    QDateTime start;
    bool alone = false;
};
// The pieces that list the due dates of a series anchored at `seriesStart`,
// from its `n`-th due date to the day of `end` (invalid: no end), each due date
// once and on its own day. A series started on a day that a month's end cut
// short (April 30 of a series on the 31st) would keep that shorter day ever
// after, so each such due date is a piece of its own, up to the first due date
// from which a series falls on the anchor's dates again. Empty when no due
// date is left. The one rule for every cut of a bill series.
QList<BillStretch> billStretchesFrom(const QDateTime& seriesStart, const QString& cycle, int n, const QDateTime& end);

// The number of whole cycles from `start` to `end`; 0 for a name without a length.
int countCycles(const QDateTime& start, const QDateTime& end, const QString& cycle);

// Whole days (or months) from `start` to `end` divided by the length, truncated
// toward zero; a month length of -1 counts whole years. A length of 0 counts 0.
int countByDays(const QDateTime& start, const QDateTime& end, int lengthInDays);
int countByMonths(const QDateTime& start, const QDateTime& end, int lengthInMonths);

} // namespace CycleSteps
