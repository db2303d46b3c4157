/*
 * Works on register rows through a shared Context: it sets the cleared flag, builds a deep copy of
 * a transaction and hands deletions to the ZVDataBaseModifyClass. Setting the flag and copying
 * first ask the context for a unit of work and do nothing without one. A copy is filled in
 * completely, split parts included, before autoInsertTransaction receives it, and the budgets
 * noted on the way are recounted last.
 */
#include "services/RegisterActions.h"

#include <QFile>
#include <QUuid>

#include "model/Category.h"
#include "model/Transaction.h"
#include "services/BudgetRolloverRecount.h"
#include "services/ZVDataBaseModifyClass.h"
#include "store/Context.h"

namespace {

const QString kNoRecurring = QStringLiteral("No Recurring");

// Sets just the fields that a whole transaction and a split part take over alike. Category,
// cleared flag, recurrence, photo and parent are left to the caller, which treats them differently
// for the two.
Transaction* copyOf(Context& context, const Transaction* source)
{
    Transaction* copy = context.insert<Transaction>();
    copy->setDateTime(source->dateTime());
    copy->setAmount(source->amount());
    copy->setNotes(source->notes());
    copy->setTransactionType(source->transactionType());
    copy->setExpenseAccount(source->expenseAccount());
    copy->setIncomeAccount(source->incomeAccount());
    copy->setPayee(source->payee());
    return copy;
}

} // namespace

RegisterActions::RegisterActions(Context& context, ZVDataBaseModifyClass& zvdc, const QString& documentsDirectory)
    : m_context(context)
    , m_zvdc(zvdc)
    , m_documentsDirectory(documentsDirectory)
{
}

void RegisterActions::setCleared(Transaction* transaction, bool cleared)
{
    if (m_context.requireUnitOfWork("RegisterActions::setCleared"))
        transaction->setIsClear(cleared);
}

QString RegisterActions::photoPath(const QString& photoName) const
{
    return QStringLiteral("%1/%2.jpg").arg(m_documentsDirectory, photoName);
}

// Gives an empty name when there is no photo, its file is missing or the copying fails, so that
// the duplicate goes without a photo instead of naming a file that does not exist.
QString RegisterActions::copyOfPhoto(const QString& photoName) const
{
    if (photoName.isEmpty() || !QFile::exists(photoPath(photoName)))
        return QString();
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return QFile::copy(photoPath(photoName), photoPath(name)) ? name : QString();
}

Transaction* RegisterActions::duplicate(Transaction* source)
{
    if (!m_context.requireUnitOfWork("RegisterActions::duplicate"))
        return nullptr;
    BudgetsToRecount budgets;
    Transaction* copy = copyOf(m_context, source);
    if (copy->notes().isEmpty())
        copy->setNotes(QStringLiteral("copy"));
    copy->setIsClear(source->isClear());
    copy->setRecurringType(source->recurringType());
    const QString photo = copyOfPhoto(source->photoName());
    copy->setPhotoName(photo);

    const QList<Transaction*> parts = source->childTransactions().toList();
    for (const Transaction* part : parts) {
        Transaction* partCopy = copyOf(m_context, part);
        partCopy->setCategory(part->category());
        partCopy->setIsClear(true);
        partCopy->setRecurringType(kNoRecurring);
        if (Category* category = part->category())
            category->setOthers(QStringLiteral("HASUSE"));
        partCopy->setParTransaction(copy);
        budgets.noteBudgetsOf(part->category());
    }
    // In a split the parts carry the categories, so the copied parent gets none and counts in no
    // budget itself.
    if (parts.isEmpty()) {
        copy->setCategory(source->category());
        budgets.noteBudgetsOf(source->category());
    }
    m_zvdc.autoInsertTransaction(copy);
    budgets.recountAll();
    return copy;
}

void RegisterActions::remove(Transaction* transaction)
{
    m_zvdc.deleteTransactionRel(transaction);
}
