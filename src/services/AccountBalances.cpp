/*
 * Adds up what accounts hold and arranges the results as rows for the phone's and tablet's lists.
 * rowOf() computes one account from its opening amount and its two transaction lists, and the list
 * builders collect these rows while addTo() keeps the running total. That total becomes the front
 * row once there are two accounts.
 */
#include "services/AccountBalances.h"

#include "model/Accounts.h"
#include "model/Transaction.h"
#include "store/Context.h"

namespace {

template <class Transactions>
Money sumOfTopLevel(const Transactions& transactions)
{
    Money sum;
    for (const Transaction* t : transactions)
        if (!t->parTransaction())
            sum += Money::fromAmount(t->amount());
    return sum;
}

// Leaves defaultAmount alone, so tabletAccountRows() has to add that itself.
void addTo(AccountCount& all, const AccountCount& row)
{
    all.totalIncome += row.totalIncome;
    all.totalExpense += row.totalExpense;
    all.totalBalance = all.totalIncome - all.totalExpense;
}

} // namespace

AccountCount AccountBalances::rowOf(Accounts* account)
{
    AccountCount row;
    row.accountsItem = account;
    row.totalIncome = Money::fromAmount(account->amount()) + sumOfTopLevel(account->incomeTransactions());
    row.totalExpense = sumOfTopLevel(account->expenseTransactions());
    row.totalBalance = row.totalIncome - row.totalExpense;
    return row;
}

QList<AccountCount> AccountBalances::accountRows(const Context& context)
{
    QList<AccountCount> rows;
    AccountCount all;
    for (Accounts* account : context.fetch<Accounts>({}, sortBy(&Accounts::orderIndex))) {
        const AccountCount row = rowOf(account);
        addTo(all, row);
        rows.append(row);
    }
    if (rows.size() >= 2)
        rows.prepend(all);
    return rows;
}

AccountCount AccountBalances::allAccounts(const Context& context)
{
    AccountCount all;
    for (Accounts* account : context.fetch<Accounts>())
        addTo(all, rowOf(account));
    return all;
}

QList<AccountCount> AccountBalances::tabletAccountRows(const Context& context)
{
    QList<AccountCount> rows;
    AccountCount all;
    for (Accounts* account : context.fetch<Accounts>({}, sortBy(&Accounts::accName))) {
        AccountCount row = rowOf(account);
        row.defaultAmount = Money::fromAmount(account->amount());
        // The total takes the row before its opening is removed. With opening 100, income 40 and
        // expense 30, the total gains 140, while the row then shows income 40 and keeps its
        // balance of 110.
        addTo(all, row);
        all.defaultAmount += row.defaultAmount;
        row.totalIncome -= row.defaultAmount;
        rows.append(row);
    }
    if (rows.size() >= 2)
        rows.prepend(all);
    return rows;
}

Money AccountBalances::netWorth(const QList<AccountCount>& tabletRows)
{
    Money worth;
    // The front row has no account and is skipped, or balances of 100 and 50 would give 300
    // instead of 150.
    for (const AccountCount& row : tabletRows)
        if (row.accountsItem)
            worth += row.totalBalance;
    return worth;
}
