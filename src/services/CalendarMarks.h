#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>

#include "services/Money.h"
#include "services/MoxDate.h"

class BillItemClass;
class Context;
class MoxLogic;
class Transaction;

// What the month calendar marks on its days: a day's expense and income sums
// (the overview's day picker), or the states of the bills due that day (the
// bill screens). Each day is looked up, so the order of the lists does not
// matter.
namespace CalendarMarks {

struct DayFlow
{
    Money expense;
    Money income; // incomes and transfers alike
};

struct BillStates
{
    bool unpaid = false;
    bool overDue = false;
    bool paid = false;
    bool paidHalf = false;
};

// Every transaction dated in the shown month's own days, from the first day's
// first second to the last day's last second, oldest first; a split through
// its parts, so it counts once.
QList<Transaction*> monthTransactions(const Context& context, const MoxLogic& month);

QHash<MoxDate, DayFlow> transactionSums(const QList<Transaction*>& transactions);

// Both lists' occurrences by due day. An occurrence with something paid is
// paid or partly paid; one with nothing paid is overdue when due before
// `now`'s day, else unpaid. Several occurrences set several states.
QHash<MoxDate, BillStates> billStates(const QList<BillItemClass>& unpaid, const QList<BillItemClass>& paid,
                                      const QDateTime& now);

} // namespace CalendarMarks
