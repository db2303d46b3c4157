/*
 * Collects a month's transactions and condenses transactions or bills into one entry per calendar
 * day. Both summaries build their hash through operator[], which starts a new day at its defaults;
 * a day with nothing on it has no entry, so a lookup must cope with its absence.
 */
#include "services/CalendarMarks.h"

#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/BillItemClass.h"
#include "store/DayMoments.h"
#include "services/MoxLogic.h"
#include "services/PeriodSeconds.h"
#include "store/Context.h"

namespace CalendarMarks {

QList<Transaction*> monthTransactions(const Context& context, const MoxLogic& month)
{
    // The month's day list must not be empty, since first() and last() need an element.
    const QDateTime start = DayMoments::first(month.daysInSelectedMonth.first().date());
    const QDateTime end = DayMoments::lastSecond(month.daysInSelectedMonth.last().date());
    return context.fetch<Transaction>(FetchTemplates::fetchTransactionByDate(start, end),
                                      sortBy(&Transaction::dateTimeSeconds));
}

QHash<MoxDate, DayFlow> transactionSums(const QList<Transaction*>& transactions)
{
    QHash<MoxDate, DayFlow> sums;
    PeriodSeconds::LocalDays days;
    for (const Transaction* t : transactions) {
        DayFlow& flow = sums[MoxDate::fromDate(days.dayOf(t))];
        const Money amount = Money::fromAmount(t->amount());
        // Whatever is not exactly "expense" lands in income: an income of 100 and a transfer of 20
        // on one day give 120.
        if (t->transactionType() == QLatin1String("expense"))
            flow.expense += amount;
        else
            flow.income += amount;
    }
    return sums;
}

QHash<MoxDate, BillStates> billStates(const QList<BillItemClass>& unpaid, const QList<BillItemClass>& paid,
                                      const QDateTime& now)
{
    QHash<MoxDate, BillStates> states;
    for (const QList<BillItemClass>* list : {&unpaid, &paid}) {
        for (const BillItemClass& item : *list) {
            BillStates& day = states[MoxDate::dateFromNSDate(item.dueDate)];
            switch (item.payment()) {
            case BillPayment::Paid: day.paid = true; break;
            case BillPayment::PartlyPaid: day.paidHalf = true; break;
            // Flags are only ever set, so a paid bill and an overdue one on the same day leave
            // both marks standing.
            case BillPayment::Unpaid: (item.isOverdue(now) ? day.overDue : day.unpaid) = true; break;
            }
        }
    }
    return states;
}

} // namespace CalendarMarks
