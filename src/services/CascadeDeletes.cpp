#include "services/CascadeDeletes.h"

#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "services/BudgetPeriods.h"
#include "services/BudgetRolloverRecount.h"
#include "services/CategoryTree.h"
#include "services/MaintenanceStore.h"
#include "services/Money.h"
#include "store/Context.h"

namespace {

// A bill is paid less by `amount`; it stays paid while anything is left.
void payLess(BillRule* bill, double amount)
{
    const Money rest = Money::fromAmount(bill->amountPaid()) - Money::fromAmount(amount);
    bill->setAmountPaid(rest.toAmount());
    bill->setHasPaid(rest.isPositive());
}

// A bill loses one of its payments. With none left it reads as unpaid, with
// nothing paid and no payment date; otherwise it is paid the rest.
void takePaymentOff(BillRule* bill, const Transaction* payment)
{
    const ToMany<Transaction> payments = bill->transaction();
    if (payments.size() == 1 && payments.contains(payment)) {
        bill->setHasPaid(false);
        bill->setValueForKey(QStringLiteral("amountPaid"), QVariant());
        bill->setPaidDate(QDateTime());
        return;
    }
    payLess(bill, payment->amount());
}

} // namespace

void CascadeDeletes::remove(Transaction* transaction, SplitParent parent, BudgetsToRecount& budgets) const
{
    if (transaction->isDeleted())
        return;
    Context& context = m_store.context();

    Transaction* splitParent = parent == SplitParent::Adjust ? transaction->parTransaction() : nullptr;
    Transaction* lastPart = nullptr;
    if (splitParent) {
        const ToMany<Transaction> parts = splitParent->childTransactions();
        if (parts.size() == 2)
            lastPart = parts.at(0) == transaction ? parts.at(1) : parts.at(0);
        else
            splitParent->setAmount(
                (Money::fromAmount(splitParent->amount()) - Money::fromAmount(transaction->amount())).toAmount());
        // A split that pays a bill pays it with the parts it keeps.
        if (BillRule* bill = splitParent->billItem())
            payLess(bill, transaction->amount());
    }

    // Deleted before its parts: a damaged store whose split parents form a
    // loop then meets this transaction deleted and stops there.
    const QList<Transaction*> parts = transaction->childTransactions().toList();
    if (BillRule* bill = transaction->billItem())
        takePaymentOff(bill, transaction);
    budgets.noteBudgetsOf(transaction->category());
    context.deleteObject(transaction);
    for (Transaction* part : parts)
        remove(part, SplitParent::Untouched, budgets);

    if (lastPart) {
        // The one part left is an ordinary transaction with its own amount,
        // category and accounts; it pays the split's bill in the split's place.
        lastPart->setParTransaction(nullptr);
        if (BillRule* bill = splitParent->billItem())
            lastPart->setBillItem(bill);
        context.deleteObject(splitParent);
    }
}

void CascadeDeletes::finish(const BudgetsToRecount& budgets) const
{
    budgets.recountAll();
}

void CascadeDeletes::deleteTransaction(Transaction* transaction)
{
    BudgetsToRecount budgets;
    remove(transaction, SplitParent::Adjust, budgets);
    finish(budgets);
}

void CascadeDeletes::deleteSplitParts(Transaction* parent)
{
    BudgetsToRecount budgets;
    for (Transaction* part : parent->childTransactions().toList())
        remove(part, SplitParent::Untouched, budgets);
    finish(budgets);
}

void CascadeDeletes::deleteTransfer(BudgetTransfer* transfer)
{
    BudgetsToRecount budgets;
    if (BudgetItem* receiver = transfer->toBudget())
        budgets.note(receiver->budgetTemplate());
    if (BudgetItem* sender = transfer->fromBudget())
        budgets.note(sender->budgetTemplate());
    m_store.context().deleteObject(transfer);
    finish(budgets);
}

void CascadeDeletes::deleteAccount(Accounts* account)
{
    BudgetsToRecount budgets;
    QList<Transaction*> transactions = account->expenseTransactions().toList();
    transactions += account->incomeTransactions().toList();
    for (Transaction* transaction : transactions)
        remove(transaction, SplitParent::Adjust, budgets);
    // Bills to be paid from the account go with it; bills paid into it stay.
    Context& context = m_store.context();
    for (BillRule* bill : account->fromBill().toList())
        context.deleteObject(bill);
    context.deleteObject(account);
    finish(budgets);
}

void CascadeDeletes::deleteCategory(Category* category)
{
    if (!CategoryTree::canRemove(category))
        return;
    BudgetsToRecount budgets;
    for (Transaction* transaction : category->transactions().toList())
        remove(transaction, SplitParent::Adjust, budgets);
    Context& context = m_store.context();
    for (BillRule* bill : category->billItem().toList())
        context.deleteObject(bill);
    if (BudgetTemplate* budget = category->budgetTemplate())
        removeBudget(budget, budgets);
    context.deleteObject(category);
    finish(budgets);
}

void CascadeDeletes::deleteBudget(BudgetTemplate* budget)
{
    BudgetsToRecount otherSides;
    if (Category* category = budget->category())
        category->setHasBudget(false);
    removeBudget(budget, otherSides);
    finish(otherSides);
}

void CascadeDeletes::removeBudget(BudgetTemplate* budget, BudgetsToRecount& otherSides) const
{
    BudgetPeriods::deletePeriods(budget, otherSides);
    m_store.context().deleteObject(budget);
}
