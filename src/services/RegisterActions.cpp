#include "services/RegisterActions.h"

#include <QFile>
#include <QUuid>

#include "model/Category.h"
#include "model/Transaction.h"
#include "services/BudgetRolloverRecount.h"
#include "services/ZVDataBaseModifyClass.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

namespace {

const QString kNoRecurring = QStringLiteral("No Recurring");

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

bool RegisterActions::setCleared(Transaction* transaction, bool cleared, StoreError* error)
{
    UnitOfWork work(m_context);
    transaction->setIsClear(cleared);
    return work.save(error);
}

QString RegisterActions::photoPath(const QString& photoName) const
{
    return QStringLiteral("%1/%2.jpg").arg(m_documentsDirectory, photoName);
}

QString RegisterActions::copyOfPhoto(const QString& photoName) const
{
    if (photoName.isEmpty() || !QFile::exists(photoPath(photoName)))
        return QString();
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return QFile::copy(photoPath(photoName), photoPath(name)) ? name : QString();
}

Transaction* RegisterActions::duplicate(Transaction* source, StoreError* error)
{
    UnitOfWork work(m_context);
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
    if (parts.isEmpty()) {
        copy->setCategory(source->category());
        budgets.noteBudgetsOf(source->category());
    }
    m_zvdc.autoInsertTransaction(copy);
    budgets.recountAll();
    if (!work.save(error)) {
        if (!photo.isEmpty())
            QFile::remove(photoPath(photo));
        return nullptr;
    }
    return copy;
}

bool RegisterActions::remove(Transaction* transaction, StoreError* error)
{
    UnitOfWork work(m_context);
    m_zvdc.deleteTransactionRel(transaction);
    return work.save(error);
}
