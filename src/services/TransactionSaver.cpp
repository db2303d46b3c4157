/*
 * Writes an editor's draft into the store's current unit of work, as a new record or over an
 * existing one. save() leads: it sets the record's own fields, has payeeFor() settle the payee,
 * then rewriteSplitParts() copy the finished record into its parts. Recurring copies and the
 * budget recount come last, as they work from what was written. Saving the unit of work is left to
 * the caller, and the announcement waits for that.
 */
#include "services/TransactionSaver.h"

#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "services/CalendarMath.h"
#include "services/BudgetRolloverRecount.h"
#include "services/PayeeLookup.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

namespace {

const QString kUsed = QStringLiteral("HASUSE");

Money splitTotal(const CategorySelectList& lines)
{
    Money total;
    for (const auto& line : lines)
        total += line->amount;
    return total;
}

// The budgets a transaction counts in: its category's and, for a split, those
// of its parts.
void noteBudgetsOf(const Transaction* transaction, BudgetsToRecount& budgets)
{
    budgets.noteBudgetsOf(transaction->category());
    for (const Transaction* part : transaction->childTransactions())
        budgets.noteBudgetsOf(part->category());
}

// A bill paid by the transaction is paid the difference between its old and
// its new amount; with nothing left paid it reads as unpaid.
void repayBill(BillRule* bill, Money oldAmount, Money newAmount)
{
    // The old amount is taken out and the new one put in, leaving other payments alone: 100 paid,
    // with this transaction going from 40 to 25, becomes 85.
    const Money paid = Money::fromAmount(bill->amountPaid()) - oldAmount + newAmount;
    bill->setAmountPaid(paid.isPositive() ? paid.toAmount() : 0.0);
    bill->setHasPaid(paid.isPositive());
}

} // namespace

bool TransactionDraft::isSplit() const
{
    // All lines count towards the two, and only their total must be positive. Lines of 30 and 0
    // therefore make a split, for which rewriteSplitParts() writes a single part.
    return splitLines.size() >= 2 && splitTotal(splitLines).isPositive();
}

TransactionSaver::TransactionSaver(Context& context, ZVNormalClass& zvnc, ZVDataBaseModifyClass& zvdc)
    : m_context(context)
    , m_zvnc(zvnc)
    , m_zvdc(zvdc)
{
}

QString TransactionSaver::typeName(int type)
{
    // Any value but Expense and Income reads as "transfer", while save() fills a transfer's
    // accounts only for Transfer itself, so `type` must be one of the three.
    switch (type) {
    case TransactionDraft::Expense: return QStringLiteral("expense");
    case TransactionDraft::Income: return QStringLiteral("income");
    default: return QStringLiteral("transfer");
    }
}

SavedTransaction TransactionSaver::save(const TransactionDraft& draft, const Setting* settings)
{
    // Checked before the first insert or change, so a refusal leaves the context as it was. The
    // caller gets a result without a transaction.
    if (!m_context.requireUnitOfWork("TransactionSaver::save"))
        return {};
    const bool isNew = !draft.transaction;
    const bool split = draft.isSplit();
    const bool transfer = draft.type == TransactionDraft::Transfer;
    BudgetsToRecount budgets;

    Transaction* t = draft.transaction;
    if (isNew) {
        t = m_context.insert<Transaction>();
        t->setDateTime(CalendarMath::nowOn(draft.date.date()));
    } else {
        // Must run before the category and parts are replaced below. The budgets are noted again
        // at the end, so moving a payment from one category to another recounts both.
        noteBudgetsOf(t, budgets); // where it counted before this edit
        t->setDateTime(draft.date);
    }
    // Must come before setAmount(), since the old amount is still read from the record here.
    if (BillRule* bill = t->billItem())
        repayBill(bill, Money::fromAmount(t->amount()), draft.amount);
    t->setAmount(draft.amount.toAmount());
    t->setPhotoName(draft.photoName);
    t->setNotes(draft.notes);

    t->setTransactionType(typeName(draft.type));
    // Both accounts are written on every save, with null for the side not used. A transfer edited
    // into an income thus loses its expense account.
    t->setExpenseAccount(draft.type == TransactionDraft::Expense ? draft.account
                         : transfer ? draft.fromAccount : nullptr);
    t->setIncomeAccount(draft.type == TransactionDraft::Income ? draft.account : transfer ? draft.toAccount : nullptr);
    t->setCategory(!transfer && !split ? draft.category : nullptr);
    if (draft.category && !split)
        draft.category->setOthers(kUsed);

    t->setIsClear(draft.cleared);
    // A split is never recurring, so autoInsertTransaction() below is not reached for it.
    t->setRecurringType(split ? noRecurring() : draft.recurringType);
    Payee* payee = payeeFor(draft);
    t->setPayee(payee);
    // Comes after the type, accounts, payee and date are set, because the parts copy them from the
    // parent.
    rewriteSplitParts(t, draft);

    // Announced only once the transaction is stored, with the date it has
    // before its recurring copies move it on.
    const QDateTime date = t->dateTime();
    if (settings && settings->isBefore() && m_zvnc.dateCompare(date, Clock::now()) == 1) {
        const QString categoryName = t->category() ? t->category()->categoryName() : QString();
        // Everything is captured by value except the ZVNormalClass, which must still exist when
        // the unit of work is saved. The saver itself is not captured and may be gone by then.
        m_context.afterSave([&zvnc = m_zvnc, date, amount = draft.amount.toAmount(), categoryName] {
            zvnc.addNotification(date, amount, categoryName);
        });
    }

    if (t->recurringType() != noRecurring())
        m_zvdc.autoInsertTransaction(t);
    // The record now has its new category and parts, so this adds the budgets it counts in after
    // the edit, and one recount covers old and new.
    noteBudgetsOf(t, budgets);
    budgets.recountAll();
    return {t, payee, t->recurringType()};
}

Payee* TransactionSaver::payeeFor(const TransactionDraft& draft) const
{
    // A chosen payee goes before any search by name: a different name typed over it renames that
    // payee, and an empty one leaves its name alone.
    if (Payee* chosen = draft.payee) {
        // The chosen payee remembers this transaction, except its kind.
        if (!draft.payeeName.isEmpty())
            chosen->setName(draft.payeeName);
        chosen->setTranAmount(draft.amount.toAmount());
        chosen->setMemo(draft.notes);
        chosen->setCategory(draft.category);
        chosen->setTranCleared(draft.cleared);
        return chosen;
    }
    if (draft.payeeName.isEmpty())
        return nullptr;
    // A payee found by name is used as it is; unlike a chosen one, it does not take on this
    // transaction's values.
    if (Payee* existing = PayeeLookup::byExactName(m_context, draft.payeeName))
        return existing;
    auto* created = m_context.insert<Payee>();
    created->setName(draft.payeeName);
    created->setTranAmount(draft.amount.toAmount());
    created->setMemo(draft.notes);
    created->setCategory(draft.type == TransactionDraft::Transfer ? nullptr : draft.category);
    created->setTranType(typeName(draft.type));
    created->setTranCleared(draft.cleared);
    return created;
}

void TransactionSaver::rewriteSplitParts(Transaction* parent, const TransactionDraft& draft) const
{
    // The old parts go even when the draft is no longer a split. toList() gives the loop a list of
    // its own, which deleting the parts does not disturb.
    for (Transaction* part : parent->childTransactions().toList())
        m_context.deleteObject(part);
    if (!draft.isSplit() || draft.type == TransactionDraft::Transfer)
        return;
    for (const auto& line : draft.splitLines) {
        if (!line->amount.isPositive())
            continue; // a line without money makes no part
        auto* part = m_context.insert<Transaction>();
        part->setDateTime(parent->dateTime());
        part->setAmount(line->amount.toAmount());
        part->setNotes(line->memo);
        part->setCategory(line->category);
        part->setTransactionType(parent->transactionType());
        part->setExpenseAccount(parent->expenseAccount());
        part->setIncomeAccount(parent->incomeAccount());
        // The part's own flag is set whatever draft.cleared says; the state the user chose is kept
        // on the parent.
        part->setIsClear(true);
        part->setRecurringType(noRecurring());
        part->setPayee(parent->payee());
        // This link makes the part one of the parent's children, through which the next save finds
        // and replaces it.
        part->setParTransaction(parent);
        if (line->category)
            line->category->setOthers(kUsed);
    }
}
