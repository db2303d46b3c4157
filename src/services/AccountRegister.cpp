/*
 * Builds a register's rows, row texts and totals for one account, with a null account standing for
 * every account. transactionsOf() reads the rows at once, while rowsOf(), byNewestFirst() and
 * candidatesOf() give the same selection in pieces to a list that follows the store. Signs and
 * totals depend on the transaction's type first and, for a transfer, on the side the account is
 * on. Nothing is kept between calls.
 */
#include "services/AccountRegister.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/Accounts.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "store/Context.h"

namespace {

// Newest first by whole seconds, not dates: a register sorts tens of
// thousands of rows. Rows of the same moment keep their order.
QList<Transaction*> newestFirst(const std::vector<Transaction*>& rows)
{
    // Each row's seconds are read once here, not again in each comparison of the sort.
    std::vector<std::pair<qint64, Transaction*>> keyed;
    keyed.reserve(rows.size());
    for (Transaction* t : rows)
        keyed.emplace_back(t->dateTimeSeconds(), t);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<Transaction*> sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (const auto& [seconds, t] : keyed)
        sorted.append(t);
    return sorted;
}

// The account's own lists hold its rows, each once (a transfer to itself sits
// in both lists).
std::vector<Transaction*> ownTransactionsOf(const Accounts* account)
{
    std::vector<Transaction*> own;
    for (Transaction* t : account->expenseTransactions())
        own.push_back(t);
    for (Transaction* t : account->incomeTransactions())
        if (t->expenseAccount() != account)
            own.push_back(t);
    return own;
}

} // namespace

QList<Transaction*> AccountRegister::transactionsOf(const Context& context, const Accounts* account)
{
    std::vector<Transaction*> rows;
    if (!account) {
        for (Transaction* t : context.fetch<Transaction>(FetchTemplates::getAllTransfromAccountforparent()))
            rows.push_back(t);
        return newestFirst(rows);
    }
    // The account's lists give candidates, not the result: a row must also pass the predicate and
    // not be deleted.
    const Predicate<Transaction> belongs = rowsOf(account);
    for (Transaction* t : ownTransactionsOf(account))
        if (belongs(t) && !t->isDeleted())
            rows.push_back(t);
    return newestFirst(rows);
}

Predicate<Transaction> AccountRegister::rowsOf(const Accounts* account)
{
    return account ? FetchTemplates::getAllTranscationByAccountForParent(account, account)
                   : FetchTemplates::getAllTransfromAccountforparent();
}

SortKey<Transaction> AccountRegister::byNewestFirst()
{
    return {[](const Transaction* t) { return t->dateTimeSeconds(); }, false};
}

// hasValue() is asked before the flag itself, so an unset flag counts as yes.
bool AccountRegister::isReconciled(const Accounts* account)
{
    return !account || !account->hasValue(Accounts::Attr::reconcile) || account->reconcile();
}

bool AccountRegister::isExpense(const Transaction* transaction)
{
    return transaction->transactionType() == QLatin1String("expense");
}

bool AccountRegister::isIncome(const Transaction* transaction)
{
    return transaction->transactionType() == QLatin1String("income");
}

// The account matters for transfers alone: an expense or income counts in full without a check
// that it belongs to the account, so callers pass the account's own rows. A transfer of 50 from A
// to B gives -50 for A, 50 for B and zero for no account.
Money AccountRegister::effectOn(const Transaction* transaction, const Accounts* account)
{
    const Money amount = Money::fromAmount(transaction->amount());
    if (isExpense(transaction))
        return -amount;
    if (isIncome(transaction))
        return amount;
    // Without this, a transfer lacking one side would match the null account below and count as
    // spent or received.
    if (!account)
        return Money();
    // A transfer from an account to itself stops here and counts as -amount.
    if (transaction->expenseAccount() == account)
        return -amount;
    if (transaction->incomeAccount() == account)
        return amount;
    return Money();
}

// A cleared expense of 30 and an outstanding income of 100 give -30 and 100, so a balance of 70.
RegisterPanel AccountRegister::panelOf(const QList<Transaction*>& transactions, const Accounts* account)
{
    RegisterPanel panel;
    for (const Transaction* t : transactions)
        (t->isClear() ? panel.cleared : panel.outstanding) += effectOn(t, account);
    return panel;
}

// Unlike effectOn(), a transfer seen from neither side keeps its unsigned amount here, so the
// shown amounts need not add up to the panel's balance.
RegisterAmount AccountRegister::amountOf(const Transaction* transaction, const Accounts* account)
{
    const Money amount = Money::fromAmount(transaction->amount());
    if (isIncome(transaction))
        return {amount, RegisterAmount::Tone::Received};
    if (!isTransfer(transaction))
        return {-amount, RegisterAmount::Tone::Spent};
    if (account && transaction->expenseAccount() == account)
        return {-amount, RegisterAmount::Tone::Spent};
    if (account && transaction->incomeAccount() == account)
        return {amount, RegisterAmount::Tone::Received};
    return {amount, RegisterAmount::Tone::Neutral};
}

QString AccountRegister::nameOf(const Transaction* transaction)
{
    if (isTransfer(transaction)) {
        const Accounts* from = transaction->expenseAccount();
        const Accounts* to = transaction->incomeAccount();
        // A missing side leaves its place empty, as in " > Savings". Both names go in with one
        // arg() call, so a "%2" inside the first name is not replaced.
        return QStringLiteral("%1 > %2").arg(from ? from->accName() : QString(), to ? to->accName() : QString());
    }
    if (!transaction->childTransactions().isEmpty())
        return QStringLiteral("- Split -");
    if (const Category* category = transaction->category())
        return category->categoryName();
    return QStringLiteral("Not Sure");
}

QString AccountRegister::memoOf(const Transaction* transaction)
{
    // A payee with an empty name is passed over, so the notes still get their turn.
    if (const Payee* payee = transaction->payee(); payee && !payee->name().isEmpty())
        return payee->name();
    if (!transaction->notes().isEmpty())
        return transaction->notes();
    return QStringLiteral("-");
}

// The function returned reads the account's lists anew at each call and holds the bare pointer, so
// the account must outlive it. Its rows still need the rowsOf() predicate.
std::function<std::vector<Transaction*>()> AccountRegister::candidatesOf(const Accounts* account)
{
    if (!account)
        return {};
    return [account] { return ownTransactionsOf(account); };
}
