#pragma once

#include <QDateTime>

#include "services/Money.h"

class BillRule;
class Context;
class Transaction;

// What a payment does to the chain of bill records, inside the caller's unit
// of work (it never saves).
//
// A paid occurrence of a series becomes a record of its own, so that the
// payment belongs to that one due date: the series is cut at the due date `d`
// into the series before `d`, the paid record and the series after `d`, linked
// in due-date order. The three stretches of due dates stay apart, so every due
// date is listed once; a piece with no due date left is not made.
namespace BillPaymentRecords {

// The record that stands for the occurrence of `record` due on `dueDate`,
// cutting a series when the occurrence is one of its due dates:
// - not a series (one-time, a single occurrence, a paid record): the record;
// - the series' first due date: the record itself, followed by the rest;
// - a later due date: a new record between the record (which now ends on the
//   due date before `dueDate`) and the rest.
// The rest keeps the series' old end; the records that followed the series
// follow the rest (or the paid record when nothing is left).
BillRule* recordForOccurrence(Context& context, BillRule* record, const QDateTime& dueDate);

// Attaches `payment` of `amount`, paid on `paidDate`, to the record of a paid
// occurrence: the amount adds to what it already had paid.
void addPayment(BillRule* paidRecord, Transaction* payment, Money amount, const QDateTime& paidDate);

} // namespace BillPaymentRecords
