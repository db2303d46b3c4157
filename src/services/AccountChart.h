#pragma once

#include <QDateTime>
#include <QList>

#include "services/AccountCount.h"
#include "services/Money.h"

class Context;
class Transaction;

// The tablet's twelve-month chart of an account list row: the balance at the
// end of the current month and of each of the eleven before it.
class AccountChart
{
public:
    // The first day of the month eleven months back, 00:00:00, and the last
    // second of the current month.
    static QDateTime getChartStartDate();
    static QDateTime getChartEndDate(const QDateTime& chartStartDate);

    // What the chart of one list row reads from the store: the row's
    // transactions inside the window, split parts left out (the account's;
    // none: every account's), in no order, and what the row's transactions
    // dated before the window change altogether. The earlier ones are summed,
    // not kept: in a ledger of years they are nearly all of it.
    struct Rows
    {
        QList<Transaction*> inWindow;
        Money changeBefore;
    };
    static Rows transactionsOf(const Context& context, const Accounts* account, const QDateTime& chartStartDate,
                               const QDateTime& chartEndDate);

    // The twelve values for the row at `indexOfAccount` of the tablet's list
    // (twelve zeros for none), from what transactionsOf() read for that row:
    // each month's value is the openings of the
    // accounts started by then plus what every transaction dated up to the
    // month's end changes (those before the window as `changeBefore`),
    // earlier months included, so that the last value is the list's balance.
    // In the "All" row a transfer changes nothing.
    static QList<float> twelveValues(const QList<AccountCount>& accountArray, int indexOfAccount,
                                     const QList<Transaction*>& chartTransactionArray, Money changeBefore,
                                     const QDateTime& chartStartDate);
};
