#pragma once

#include <QDateTime>
#include <QList>

#include "services/BillItemClass.h"
#include "services/Money.h"

class BillRule;
class Context;

// The occurrences of every bill record over a range of days, in an unpaid and
// a paid list, with their totals. Each record is expanded on its own: the
// cuts that payments and edits make keep the records' stretches of due dates
// apart, so no due date comes twice. All date tests compare calendar days.
class BillOccurrences
{
public:
    // At most this many occurrences of one record in one range, so a range of
    // centuries still ends.
    static constexpr int kMostPerRecord = 5000;

    // The due dates of one record from `rangeStart`'s day to `rangeEnd`'s day:
    // - a record that is not a series ("Only Once", a cycle without a step, a
    //   single occurrence, or a series record that carries payments) is due
    //   once, on its start date, whatever its end date;
    // - a series is due on its start plus whole cycles, up to its end day;
    // - a record without a start date is never due.
    static QList<QDateTime> dueDatesOf(const BillRule* bill, const QDateTime& rangeStart, const QDateTime& rangeEnd);

    // Empties the lists and totals, then fills them from every bill record of
    // the context. An occurrence goes to `paid` when its record has any amount
    // paid (also a part), else to `unpaid`; both lists are sorted by due date,
    // ties in the order of the records' start dates.
    void generate(const Context& context, const QDateTime& rangeStart, const QDateTime& rangeEnd);
    // The unpaid occurrences due on `day`, in their order.
    QList<BillItemClass> unpaidDueOn(const QDate& day) const;

    QList<BillItemClass> unpaid;
    QList<BillItemClass> paid;
    // Bills of type "expense", and everything else (incomes and transfers).
    Money totalExpensAmount;
    Money totalExpensPaidAmount;
    Money totalIncomeAmount;
    Money totalIncomePaidAmount;
};
