/*
 * Turns one bill occurrence and the user's input into a stored payment. fill() reads the figures,
 * readAccounts() supplies the wheel's rows, and save() builds a transaction draft, stores it and
 * adds the amount to the record of that occurrence. save() makes several writes that belong
 * together, so it has to run inside the session's action.
 */
#include "bills/BillPayForm.h"

#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "screens/GoneLinks.h"
#include "screens/Session.h"
#include "services/BillPaymentRecords.h"
#include "services/CategoryTree.h"
#include "services/TransactionSaver.h"
#include "store/Clock.h"
#include "store/Context.h"

namespace {

// Any type text other than "expense" or "income", an empty one included, counts as a transfer.
int draftTypeOf(const QString& billType)
{
    if (billType == QLatin1String("expense"))
        return TransactionDraft::Expense;
    if (billType == QLatin1String("income"))
        return TransactionDraft::Income;
    return TransactionDraft::Transfer;
}

} // namespace

BillPayForm::BillPayForm(Session& session)
    : m_session(session)
{
}

BillRule* BillPayForm::bill() const
{
    return billItem ? billItem->billRule : nullptr;
}

QString BillPayForm::title() const
{
    return bill() && bill()->billType() == QLatin1String("expense") ? QStringLiteral("Pay Bill")
                                                                      : QStringLiteral("Got Paid");
}

bool BillPayForm::accountIsFixed() const
{
    return bill() && bill()->billType() == QLatin1String("income");
}

void BillPayForm::fill()
{
    payDate = Clock::now();
    if (!bill())
        return;
    due = Money::fromAmount(bill()->amountDue());
    paid = Money::fromAmount(bill()->amountPaid());
    // A zero or negative paid amount is shown as nothing paid, in line with leftToPay().
    if (!paid.isPositive())
        paid = Money();
    leftPaid = leftToPay(bill());
    if (accountIsFixed())
        accounts = bill()->fromAccount();
}

void BillPayForm::readAccounts()
{
    // Both lists are rebuilt in the same order, so a wheel row is an index into either.
    accountList.clear();
    pickerViewList.clear();
    if (!m_session.context)
        return;
    accountList = m_session.context->fetch<Accounts>({}, sortBy(&Accounts::accName));
    for (const Accounts* account : accountList)
        pickerViewList.append(account->accName());
    // Dropping a deleted choice lets chooseFirstAccountIfNone() pick another.
    if (accounts && accounts->isDeleted())
        accounts = nullptr;
}

bool BillPayForm::chooseFirstAccountIfNone()
{
    if (accounts || accountList.isEmpty())
        return false;
    accounts = accountList.first();
    return true;
}

void BillPayForm::chooseAccountAt(int row)
{
    if (row >= 0 && row < accountList.size())
        accounts = accountList.at(row);
}

void BillPayForm::payInFull()
{
    // With 50 due and 60 paid, leftPaid is -10 and the amount becomes zero, which canPay() then
    // turns down.
    amountNum = leftPaid.isPositive() ? leftPaid : Money();
}

bool BillPayForm::canPay() const
{
    // An account deleted meanwhile is left to the save, which says so.
    return amountNum.isPositive() && accounts;
}

QString BillPayForm::validate() const
{
    // The amount is checked first, so when both inputs are missing only its message is given.
    if (!amountNum.isPositive())
        return QStringLiteral("Amount is required.");
    if (!accounts)
        return QStringLiteral("Account is required.");
    return QString();
}

SaveOutcome BillPayForm::save()
{
    BillRule* record = bill();
    if (!record || !m_session.context || !validate().isEmpty() || !canPay())
        return SaveOutcome::refused();
    Context& context = *m_session.context;
    const QString billType = record->billType();

    TransactionDraft draft;
    draft.type = draftTypeOf(billType);
    // A transfer goes from the chosen account to the bill's target account. The other kinds use
    // the chosen account alone.
    if (draft.type == TransactionDraft::Transfer) {
        draft.fromAccount = accounts;
        draft.toAccount = record->toAccount();
    } else {
        draft.account = accounts;
    }
    // A memo that is set but empty still counts, and gives a payment without notes. Only an unset
    // one falls back to the suggestion.
    draft.notes = memo ? *memo : suggestedMemo();
    draft.category = record->category() ? record->category() : CategoryTree::defaultCategory(*m_session.context);
    draft.amount = amountNum;
    draft.date = payDate;
    draft.cleared = true;
    draft.recurringType = TransactionSaver::noRecurring();

    // The transaction, the cut and the paid amount are stored together or
    // not at all: in the caller's action. A bill deleted meanwhile is refused
    // by the store, and the action with it.
    Transaction* payment = TransactionSaver(context, *m_session.zvnc, *m_session.zvdc).save(draft, nullptr).transaction;
    if (!payment)
        return SaveOutcome::failed(); // outside any action: nothing written
    // The bill's payee as it is: a payment does not change what the payee remembers.
    payment->setPayee(record->payees());
    if (draft.type == TransactionDraft::Transfer && draft.category) {
        // A transfer counts in no budget, but keeps the bill's category.
        payment->setCategory(draft.category);
        draft.category->setOthers(QStringLiteral("HASUSE"));
    }
    // This may be another record than the series itself, so the payment is added to paidHere,
    // while the payee and the outcome refer to record. billItem is set here, because bill() was
    // not null.
    BillRule* paidHere = BillPaymentRecords::recordForOccurrence(context, record, billItem->dueDate);
    BillPaymentRecords::addPayment(paidHere, payment, amountNum, payDate);
    // The callback captures this, so the form has to live until the action has been saved.
    context.afterSave([this, paidHere] { paidRecord = paidHere; });
    // The bill paid is the record this form edits: when it is gone, so is
    // the payment's reason.
    return SaveOutcome::saved(record);
}

bool BillPayForm::forgetGoneLinks()
{
    return forgetGone(accounts);
}

Money BillPayForm::leftToPay(const BillRule* record)
{
    const Money paidSoFar = Money::fromAmount(record->amountPaid());
    const Money amountDue = Money::fromAmount(record->amountDue());
    // With 80 due, 30 paid leaves 50. A paid amount of zero or less is ignored and leaves the full
    // 80.
    return paidSoFar.isPositive() ? amountDue - paidSoFar : amountDue;
}

QString BillPayForm::paymentNotes(const QString& billName)
{
    return QStringLiteral("Payment of ") + billName;
}

QString BillPayForm::suggestedMemo() const
{
    const BillRule* record = bill();
    // A transfer, or a form without a bill, gets no suggested memo.
    if (!record || (record->billType() != QLatin1String("expense") && record->billType() != QLatin1String("income")))
        return QString();
    return paymentNotes(record->name());
}
