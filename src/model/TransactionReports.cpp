/*
 * Describes the saved report entity to the record store and implements changes to its two
 * selections, accounts and categories. description() declares both as to-many links, and the add
 * and remove functions change them one record at a time.
 */
#include "model/TransactionReports.h"

#include "model/Accounts.h"
#include "model/Category.h"

EntityDescription TransactionReports::description()
{
    // Rows follow the header's enums, from transactionRepType at 0 to genDateTime at 8. Both
    // relationships use the inverse name transactionRep, but on different targets, Accounts and
    // Category, so the two rows do not collide.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("transactionRepType"), AttributeType::Text},
            {QStringLiteral("accsIncOrExc"), AttributeType::Flag},
            {QStringLiteral("startDate"), AttributeType::Date},
            {QStringLiteral("endDate"), AttributeType::Date},
            {QStringLiteral("sortByAccOrCate"), AttributeType::Text},
            {QStringLiteral("sortByAsc"), AttributeType::Flag},
            {QStringLiteral("reportName"), AttributeType::Text},
            {QStringLiteral("catesIncOrExc"), AttributeType::Flag},
            {QStringLiteral("genDateTime"), AttributeType::Date},
        },
        {
            {QStringLiteral("selAccounts"), QStringLiteral("Accounts"), QStringLiteral("transactionRep"), true},
            {QStringLiteral("selCategories"), QStringLiteral("Category"), QStringLiteral("transactionRep"), true},
        },
        RecordFactory::of<TransactionReports>());
}

void TransactionReports::addSelAccountsObject(Accounts* value) { addToManyValue(Rel::selAccounts, value); }
void TransactionReports::removeSelAccountsObject(Accounts* value) { removeToManyValue(Rel::selAccounts, value); }

void TransactionReports::addSelCategoriesObject(Category* value) { addToManyValue(Rel::selCategories, value); }
void TransactionReports::removeSelCategoriesObject(Category* value) { removeToManyValue(Rel::selCategories, value); }
