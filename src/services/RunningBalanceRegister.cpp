/*
 * Turns the transactions of one account, or of every account when none is given, into a register
 * with a running balance. The rows that pass the chosen filter are sorted oldest first and walked
 * once to fill the balances and sums, and only then are they reversed for a newest-first display.
 * The row list and the balance list are parallel, so any change to the order of one must be made
 * to the other. A later change of a cleared flag corrects the sums in place, using the same
 * expense or income decision as the walk.
 */
#include "services/RunningBalanceRegister.h"

#include <algorithm>

#include "model/Accounts.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/AccountRegister.h"

namespace {

using namespace FetchTemplates;

enum class Side { None, Expense, Income };

// Which sum a row's amount goes to: the expense side for an expense and a
// transfer out of the account, the income side for an income and a transfer
// into it; a transfer in the register of every account goes to neither.
Side sideOf(const Transaction* t, const Accounts* account)
{
    // The row's own kind is asked first, so the account is compared only for rows that are neither
    // expense nor income. A transfer from account A to account B is thus Expense in A's register,
    // Income in B's and None when no account is given.
    if (AccountRegister::isExpense(t))
        return Side::Expense;
    if (AccountRegister::isIncome(t))
        return Side::Income;
    if (account && t->expenseAccount() == account)
        return Side::Expense;
    if (account && t->incomeAccount() == account)
        return Side::Income;
    return Side::None;
}

} // namespace

QList<Transaction*> RunningBalanceRegister::rowsOf(const Context& context, const Accounts* account,
                                                   const RegisterChoice& choice)
{
    const Predicate<Transaction> kept = registerTemplate(account, choice);
    if (!account)
        return context.fetch<Transaction>(kept);
    // The account's lists are walked directly, so deleted transactions have to be dropped here by
    // hand in both loops.
    QList<Transaction*> rows;
    for (Transaction* t : account->expenseTransactions())
        if (!t->isDeleted() && kept(t))
            rows.append(t);
    for (Transaction* t : account->incomeTransactions())
        if (!t->isDeleted() && t->expenseAccount() != account && kept(t)) // a transfer to itself is one row
            rows.append(t);
    return rows;
}

// Only the values 2 and 3 narrow the query; any other value of either filter means no filtering by
// it. With an account, EIBtnType 3 and CLEARBtnType 2, for example, the result is
// iPad_fetchIncomeTranscationByAccountWithDateCleared.
Predicate<Transaction> RunningBalanceRegister::registerTemplate(const Accounts* a, const RegisterChoice& c)
{
    const QDateTime& s = c.startDate;
    const QDateTime& e = c.endDate;
    const int cleared = c.CLEARBtnType;
    if (!a) {
        switch (c.EIBtnType) {
        case 2:
            return cleared == 2 ? iPad_fetchExpenseTransactionByDateWithCleared(s, e)
                 : cleared == 3 ? iPad_fetchExpenseTransactionByDateWithUnCleared(s, e)
                                : iPad_fetchExpenseTransactionByDate(s, e);
        case 3:
            return cleared == 2 ? iPad_fetchIncomeTransactionByDateWithCleared(s, e)
                 : cleared == 3 ? iPad_fetchIncomeTransactionByDateWithUnCleared(s, e)
                                : iPad_fetchIncomeTransactionByDate(s, e);
        default:
            return cleared == 2 ? iPad_fetchTransactionByDateWithCleared(s, e)
                 : cleared == 3 ? iPad_fetchTransactionByDateWithUnCleared(s, e)
                                : iPad_fetchTransactionByDate(s, e);
        }
    }
    switch (c.EIBtnType) {
    case 2:
        return cleared == 2 ? iPad_fetchExpenseTranscationByAccountWithDateCleared(a, s, e)
             : cleared == 3 ? iPad_fetchExpenseTranscationByAccountWithDateUnCleared(a, s, e)
                            : iPad_fetchExpenseTranscationByAccountWithDate(a, s, e);
    case 3:
        return cleared == 2 ? iPad_fetchIncomeTranscationByAccountWithDateCleared(a, s, e)
             : cleared == 3 ? iPad_fetchIncomeTranscationByAccountWithDateUnCleared(a, s, e)
                            : iPad_fetchIncomeTranscationByAccountWithDate(a, s, e);
    default:
        return cleared == 2 ? iPad_fetchTranscationByAccountWithDateCleared(a, a, s, e)
             : cleared == 3 ? iPad_fetchTranscationByAccountWithDateUnCleared(a, a, s, e)
                            : iPad_fetchTranscationByAccountWithDate(a, a, s, e);
    }
}

RunningRegister RunningBalanceRegister::build(const Context& context, const Accounts* account, Money startValue,
                                              const RegisterChoice& choice)
{
    RunningRegister reg;
    {
        // Let go before the sort takes its room: a register of every account
        // holds a ledger's worth of rows.
        const QList<Transaction*> rows = rowsOf(context, account, choice);
        reg.transactionArray.reserve(rows.size());
        for (Transaction* t : rows)
            reg.transactionArray.append(TransactionCount{nullptr, t, t->dateTimeSeconds()});
    }
    // The sort is stable, so rows of the same second keep the order rowsOf gave them, and with it
    // their intermediate balances.
    std::stable_sort(reg.transactionArray.begin(), reg.transactionArray.end(),
                     [](const TransactionCount& a, const TransactionCount& b) { return a.dateTime < b.dateTime; });

    // One walk, oldest first, whatever order the rows are shown in.
    reg.runningBalanceArray.reserve(reg.transactionArray.size());
    // From a start of 100, an expense of 30 and then an income of 50 give the balances 70 and 120,
    // with totalExpense 30 and totalIncome 50. If only the expense is cleared, accClear is -30 and
    // accUnClear is 50.
    Money balance = startValue;
    for (const TransactionCount& row : std::as_const(reg.transactionArray)) {
        const Side side = sideOf(row.t, account);
        // A row on neither side still gets an entry, the unchanged balance, because the two lists
        // must stay the same length.
        if (side == Side::None) {
            reg.runningBalanceArray.append(balance);
            continue;
        }
        const Money amount = Money::fromAmount(row.t->amount());
        // The two totals collect the plain amount, while the cleared and uncleared sums collect
        // this signed change. The start value plus both of those sums therefore equals the newest
        // balance.
        const Money change = side == Side::Expense ? -amount : amount;
        (side == Side::Expense ? reg.totalExpense : reg.totalIncome) += amount;
        (row.t->isClear() ? reg.accClear : reg.accUnClear) += change;
        balance += change;
        reg.runningBalanceArray.append(balance);
    }
    if (!choice.ascending) {
        std::reverse(reg.transactionArray.begin(), reg.transactionArray.end());
        std::reverse(reg.runningBalanceArray.begin(), reg.runningBalanceArray.end());
    }
    return reg;
}

// Call it once for each flip of the flag, with the account the register was built for; a second
// call would move the amount again. When an expense of 30 becomes cleared, accClear falls by 30
// and accUnClear rises by 30, so their sum is unchanged.
void RunningBalanceRegister::clearedChanged(RunningRegister& reg, const Transaction* t, const Accounts* account)
{
    const Side side = sideOf(t, account);
    if (side == Side::None)
        return;
    const Money amount = Money::fromAmount(t->amount());
    const Money change = side == Side::Expense ? -amount : amount;
    Money& into = t->isClear() ? reg.accClear : reg.accUnClear;
    Money& outOf = t->isClear() ? reg.accUnClear : reg.accClear;
    into += change;
    outOf -= change;
}
