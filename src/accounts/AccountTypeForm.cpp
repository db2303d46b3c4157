/*
 * Holds the rules for listing, adding and deleting account types, working on the store through the
 * session it was given. A new type passes through validate and then save, both reading the draft
 * fields name and selectIndex. Deleting opens its own action, while save expects to be called
 * inside one.
 */
#include "accounts/AccountTypeForm.h"

#include "model/AccountType.h"
#include "model/Accounts.h"
#include "screens/FetchedResultsTable.h"
#include "screens/Session.h"
#include "store/Context.h"

namespace {

// Shared by types() and followTypes(), so the plain list and the table's rows cannot differ in
// order.
SortOrder<AccountType> byName()
{
    return sortBy(&AccountType::typeName);
}

} // namespace

const QStringList& AccountTypeForm::iconNameArray()
{
    static const QStringList names{
        QStringLiteral("asset.png"),   QStringLiteral("cash.png"),      QStringLiteral("checking.png"),
        QStringLiteral("credit-card.png"), QStringLiteral("Debt.png"),  QStringLiteral("investing.png"),
        QStringLiteral("loan.png"),    QStringLiteral("Saving.png"),
    };
    return names;
}

QList<AccountType*> AccountTypeForm::types() const
{
    return m_session.context->fetch<AccountType>({}, byName());
}

std::unique_ptr<FetchedResultsTable<AccountType>> AccountTypeForm::followTypes() const
{
    return std::make_unique<FetchedResultsTable<AccountType>>(*m_session.context, Predicate<AccountType>(), byName());
}

bool AccountTypeForm::canDelete(const AccountType* type)
{
    return type && !type->isDefault();
}

bool AccountTypeForm::deleteType(AccountType* type)
{
    // With nothing to delete (null, a default type, one already deleted) the store is left alone
    // and the call still counts as a success.
    if (!canDelete(type) || type->isDeleted())
        return true;
    // Detaching the accounts and deleting the type share one action.
    return m_session.actions.perform([&] {
        // The accounts keep everything but the type.
        for (Accounts* account : type->accounts().toList())
            account->setAccountType(nullptr);
        m_session.context->deleteObject(type);
    });
}

QString AccountTypeForm::validate() const
{
    if (name.isEmpty())
        return QStringLiteral("Type name is needed.");
    // Exact and untrimmed, as the names are compared everywhere.
    if (m_session.context->count<AccountType>([this](const AccountType* t) { return t->typeName() == name; }) > 0)
        return QStringLiteral("The type was exist.");
    // An empty string means the draft may be saved.
    return QString();
}

SaveOutcome AccountTypeForm::save()
{
    // Nothing is checked again here, so validate() has to come first.
    auto* type = m_session.context->insert<AccountType>();
    type->setIsDefault(false);
    type->setTypeName(name);
    type->setIconName(iconName());
    return SaveOutcome::saved(type);
}
