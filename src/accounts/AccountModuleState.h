#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/AccountCount.h"
#include "services/Money.h"
#include "services/RunningBalanceRegister.h"

class Accounts;
class Context;
class Transaction;

// What the tablet's Accounts module shows, without a widget: the accounts
// with their balances (an "All" row first when there are two or more), the
// chosen row, its register over the range and filters with the running
// balance and the sums, and the chosen row's twelve months for the chart.
// The module's panels draw from it; tests read it for a fixture.
class AccountModuleState
{
public:
    // --- The list
    QList<AccountCount> accountArray;
    int indexOfAccount = -1; // the row whose register shows; -1 without rows
    int lastSelectRow = 0;   // the row the user chose last
    int lastSelectSection = 0;
    int deleteIndex = -1;    // the row whose deletion is asked
    Money totalIncome;       // every opening and income side
    Money totalSpend;

    // Reads the accounts again; the chosen row stays when it still exists,
    // else the first row is chosen.
    void loadAccounts(const Context& context);
    Money netWorth() const;
    // The chosen row, the first for a choice out of range; none without rows.
    const AccountCount* shownRow() const;
    // The chosen row's account; none for the "All" row or without rows.
    Accounts* shownAccount() const;
    // The user chose a row of the list.
    void chooseRow(int row);

    // --- The register
    int EIBtnType = 1;    // 1 all, 2 expenses, 3 incomes
    int CLEARBtnType = 1; // 1 all, 2 cleared, 3 uncleared
    QString dateRangeString;
    QDateTime startDate;
    QDateTime endDate;
    QList<TransactionCount> transactionArray;
    QList<Money> runningBalanceArray;
    Money totalExpenseSum;
    Money totalIncomeSum;
    Money accClear;
    Money accUnClear;

    // The chosen row's transactions in the range and filters, oldest first
    // when `ascending`; empty without rows.
    void loadRegister(const Context& context, bool ascending);
    // A listed transaction's cleared flag changed: the two sums follow it.
    void clearedChanged(const Transaction* t);
    // The filters step round: all, then one kind, then the other.
    void nextKind() { EIBtnType = EIBtnType % 3 + 1; }
    void nextClearedState() { CLEARBtnType = CLEARBtnType % 3 + 1; }

    // --- The chart
    QDateTime chartStartDate;
    QDateTime chartEndDate;
    QList<Transaction*> chartTransactionArray; // the chosen row's, inside the window
    Money chartChangeBefore;                   // what its earlier transactions change

    // The twelve months ending with this one.
    void setChartMonths();
    void loadChart(const Context& context);
};
