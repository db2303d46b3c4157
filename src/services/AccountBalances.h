#pragma once

#include <QList>

#include "services/AccountCount.h"

class Accounts;
class Context;

// How much an account holds: its opening amount, plus every income-side
// transaction, less every expense-side transaction, whatever their dates,
// cleared state or recurrence. Split parts never count (their parent carries
// the whole amount); a transfer counts on both sides, as an expense of its
// source and an income of its target. Every figure is a Money sum.
class AccountBalances
{
public:
    // One account's row.
    static AccountCount rowOf(Accounts* account);
    static Money balanceOf(Accounts* account) { return rowOf(account).totalBalance; }

    // The rows of the phone's account list: every account by `orderIndex`,
    // and in front, with two accounts or more, the "All" row summing them.
    static QList<AccountCount> accountRows(const Context& context);

    // Every account summed up, with no account of its own (the overview's
    // totals, whatever the number of accounts).
    static AccountCount allAccounts(const Context& context);

    // The rows of the tablet's account lists: every account by name, each
    // row's totalIncome without its opening amount and its defaultAmount the
    // opening; in front, with two accounts or more, the "All" row whose
    // totalIncome holds every opening and whose defaultAmount is their sum.
    static QList<AccountCount> tabletAccountRows(const Context& context);
    // The tablet's net worth: every balance summed (with one account too).
    static Money netWorth(const QList<AccountCount>& tabletRows);
};
