#pragma once

#include <QtGlobal>

class QDateTime;
class Record;

// The years a ledger's dates lie in: 1900 to 2200. A recurring rule, a budget
// or a bill dated outside them (a damaged or hand-edited store) would make
// copies, periods or occurrences by the hundred thousand; it makes none, and
// the record is logged once.
namespace LedgerDates {

// True for a date within the years. For one outside, logs `owner` as skipped
// and answers false. An absent date is for the caller's own rules: true.
bool accept(qint64 secondsSinceEpoch, const Record& owner);
bool accept(const QDateTime& date, const Record& owner);

} // namespace LedgerDates
