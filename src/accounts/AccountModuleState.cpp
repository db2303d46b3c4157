/*
 * Keeps three stages of data that build on each other: loadAccounts reads the rows and settles
 * which one is chosen, then loadRegister and loadChart read that row's transactions over the dates
 * and filters held in the fields. No stage starts the next, so after chooseRow, a filter step or
 * new dates the caller has to load again. clearedChanged is the short way round, moving two sums
 * without rebuilding the register.
 */
#include "accounts/AccountModuleState.h"

#include <algorithm>
#include <utility>

#include "services/AccountBalances.h"
#include "services/AccountChart.h"

void AccountModuleState::loadAccounts(const Context& context)
{
    // The chosen row is an account (or the "All" row), not a position: an
    // account added or removed above it must not put another one's register
    // on display.
    const int chosenBefore = indexOfAccount;
    const bool hadChoice = chosenBefore >= 0 && chosenBefore < accountArray.size();
    // Serves purely as an identity to compare with the new rows. A null pointer stands for the
    // "All" row, which therefore finds itself again too.
    const Accounts* chosen = hadChoice ? accountArray.at(chosenBefore).accountsItem : nullptr;
    accountArray = AccountBalances::tabletAccountRows(context);
    if (hadChoice) {
        const auto found = std::find_if(accountArray.cbegin(), accountArray.cend(),
                                        [chosen](const AccountCount& row) { return row.accountsItem == chosen; });
        // With rows All, A, B and B chosen (2), a new account listed before B moves the choice to
        // 3; if B is gone it falls to 0. lastSelectRow moves along if it named the same row.
        indexOfAccount = found == accountArray.cend() ? 0 : int(found - accountArray.cbegin());
        if (lastSelectRow == chosenBefore)
            lastSelectRow = indexOfAccount;
    }
    totalIncome = Money();
    totalSpend = Money();
    for (const AccountCount& row : std::as_const(accountArray)) {
        // The "All" row has no account and is left out, so the sums hold the accounts' own
        // figures.
        if (row.accountsItem) {
            totalIncome += row.totalIncome + row.defaultAmount;
            totalSpend += row.totalExpense;
        }
    }
    // Keeps -1 for an empty list; the first load with rows turns it into 0.
    if (accountArray.isEmpty())
        indexOfAccount = -1;
    else if (indexOfAccount == -1 || indexOfAccount >= accountArray.size())
        indexOfAccount = 0;
}

Money AccountModuleState::netWorth() const
{
    return AccountBalances::netWorth(accountArray);
}

const AccountCount* AccountModuleState::shownRow() const
{
    if (accountArray.isEmpty())
        return nullptr;
    // Clamped because chooseRow stores its row unchecked: -1 gives the first row, a row past the
    // end the last.
    return &accountArray.at(std::clamp(indexOfAccount, 0, int(accountArray.size()) - 1));
}

Accounts* AccountModuleState::shownAccount() const
{
    if (indexOfAccount < 0 || indexOfAccount >= accountArray.size())
        return nullptr;
    return accountArray.at(indexOfAccount).accountsItem;
}

void AccountModuleState::chooseRow(int row)
{
    lastSelectRow = row;
    lastSelectSection = 0;
    indexOfAccount = row;
}

void AccountModuleState::loadRegister(const Context& context, bool ascending)
{
    transactionArray.clear();
    runningBalanceArray.clear();
    const AccountCount* row = shownRow();
    if (!row) {
        totalExpenseSum = totalIncomeSum = accClear = accUnClear = Money();
        return;
    }
    RegisterChoice choice;
    choice.startDate = startDate;
    choice.endDate = endDate;
    choice.EIBtnType = EIBtnType;
    choice.CLEARBtnType = CLEARBtnType;
    choice.ascending = ascending;
    RunningRegister reg = RunningBalanceRegister::build(context, row->accountsItem, row->defaultAmount, choice);
    transactionArray = std::move(reg.transactionArray);
    runningBalanceArray = std::move(reg.runningBalanceArray);
    totalExpenseSum = reg.totalExpense;
    totalIncomeSum = reg.totalIncome;
    accClear = reg.accClear;
    accUnClear = reg.accUnClear;
}

void AccountModuleState::clearedChanged(const Transaction* t)
{
    RunningRegister sums;
    sums.accClear = accClear;
    sums.accUnClear = accUnClear;
    // The service works on a RunningRegister, so the two sums travel in a temporary one and are
    // copied back.
    RunningBalanceRegister::clearedChanged(sums, t, shownAccount());
    accClear = sums.accClear;
    accUnClear = sums.accUnClear;
}

void AccountModuleState::setChartMonths()
{
    chartStartDate = AccountChart::getChartStartDate();
    chartEndDate = AccountChart::getChartEndDate(chartStartDate);
}

void AccountModuleState::loadChart(const Context& context)
{
    AccountChart::Rows rows;
    // shownAccount() is null both for "All" and without rows; this check keeps an empty list from
    // charting every account.
    if (!accountArray.isEmpty())
        rows = AccountChart::transactionsOf(context, shownAccount(), chartStartDate, chartEndDate);
    chartTransactionArray = std::move(rows.inWindow);
    chartChangeBefore = rows.changeBefore;
}
