#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/Money.h"
#include "services/TransactionCount.h"
#include "store/Context.h"

class Accounts;
class Transaction;

// What the tablet's register lists: a date range and the kind and cleared
// filters (1 all, 2 expenses or cleared, 3 incomes or uncleared).
struct RegisterChoice
{
    QDateTime startDate;
    QDateTime endDate;
    int EIBtnType = 1;
    int CLEARBtnType = 1;
    bool ascending = false; // the settings' sortType "ASC"; anything else is newest first
};

// The tablet's register of one account, or of every account (no account):
// its rows in display order, the running balance after each row (same order)
// and the sums over the rows.
struct RunningRegister
{
    QList<TransactionCount> transactionArray;
    QList<Money> runningBalanceArray;
    Money totalExpense;
    Money totalIncome;
    Money accClear;
    Money accUnClear;
};

class RunningBalanceRegister
{
public:
    // The named register query for the shown account (none: every account)
    // and the two filters.
    static Predicate<Transaction> registerTemplate(const Accounts* account, const RegisterChoice& choice);

    // The rows the query keeps, in no order. An account's rows come from its
    // own lists, not from a scan of every transaction.
    static QList<Transaction*> rowsOf(const Context& context, const Accounts* account, const RegisterChoice& choice);

    // The rows the query keeps, walked once in date order from `startValue`
    // (the opening amount, or every opening for every account): each row's
    // balance is the start value plus what it and every listed row before it
    // in date order change; rows outside the range or the filters count
    // nothing.
    static RunningRegister build(const Context& context, const Accounts* account, Money startValue,
                                 const RegisterChoice& choice);

    // A listed transaction's cleared state changed (its flag already holds
    // the new state): its change moves between the cleared and the uncleared
    // sum; the rows and their balances stay.
    static void clearedChanged(RunningRegister& reg, const Transaction* t, const Accounts* account);
};
