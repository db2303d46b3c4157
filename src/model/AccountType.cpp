/*
 * Describes an account type as an entity: its text, flag and number attributes, its to-many link
 * to Accounts, and the factory for its records.
 */
#include "model/AccountType.h"

#include "model/Accounts.h"

EntityDescription AccountType::description()
{
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("typeName"), AttributeType::Text},
            {QStringLiteral("iconName"), AttributeType::Text},
            {QStringLiteral("isDefault"), AttributeType::Flag},
            {QStringLiteral("others"), AttributeType::Text},
            {QStringLiteral("ordexIndex"), AttributeType::Number},
        },
        {
            {QStringLiteral("accounts"), QStringLiteral("Accounts"), QStringLiteral("accountType"), true},
        },
        RecordFactory::of<AccountType>());
}

// Adding and removing go through the to-many helpers under the same Rel::accounts key, so both act
// on one relation, and the pointer is passed on as given.
void AccountType::addAccountsObject(Accounts* value) { addToManyValue(Rel::accounts, value); }
void AccountType::removeAccountsObject(Accounts* value) { removeToManyValue(Rel::accounts, value); }
