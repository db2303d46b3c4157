/*
 * Describes how a category is stored and implements the members that deal with related records.
 * Category.h only forward-declares those records, so the add, remove and to-one members sit here,
 * where the full types are included. They pass a Rel number to a helper of Record, while
 * groupName() derives its result from the stored name.
 */
#include "model/Category.h"

#include "model/BillReports.h"
#include "model/BillRule.h"
#include "model/BudgetTemplate.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "model/TransactionReports.h"

EntityDescription Category::description()
{
    // Both lists follow the order of the Attr and Rel enums in the header. In the relationship
    // list the closing flag is true for the three entries read through toMany() and false for the
    // three read through toOne().
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("categoryName"), AttributeType::Text},
            {QStringLiteral("categoryType"), AttributeType::Text},
            {QStringLiteral("iconName"), AttributeType::Text},
            {QStringLiteral("isDefault"), AttributeType::Flag},
            {QStringLiteral("isSystemRecord"), AttributeType::Flag},
            {QStringLiteral("hasBudget"), AttributeType::Flag},
            {QStringLiteral("others"), AttributeType::Text},
            {QStringLiteral("colorName"), AttributeType::Number},
            {QStringLiteral("recordIndex"), AttributeType::Number},
            {QStringLiteral("categoryisExpense"), AttributeType::Number},
            {QStringLiteral("categoryisIncome"), AttributeType::Number},
            {QStringLiteral("categoryString"), AttributeType::Text},
        },
        {
            {QStringLiteral("transactions"), QStringLiteral("Transaction"), QStringLiteral("category"), true},
            {QStringLiteral("payee"), QStringLiteral("Payee"), QStringLiteral("category"), true},
            {QStringLiteral("billItem"), QStringLiteral("BillRule"), QStringLiteral("category"), true},
            {QStringLiteral("budgetTemplate"), QStringLiteral("BudgetTemplate"), QStringLiteral("category"), false},
            {QStringLiteral("billRep"), QStringLiteral("BillReports"), QStringLiteral("selCategories"), false},
            {QStringLiteral("transactionRep"), QStringLiteral("TransactionReports"), QStringLiteral("selCategories"), false},
        },
        RecordFactory::of<Category>());
}

// The add and remove pairs work on one element of a to-many relationship; the to-one setters
// further down set the single value instead.
void Category::addTransactionsObject(Transaction* value) { addToManyValue(Rel::transactions, value); }
void Category::removeTransactionsObject(Transaction* value) { removeToManyValue(Rel::transactions, value); }

void Category::addPayeeObject(Payee* value) { addToManyValue(Rel::payee, value); }
void Category::removePayeeObject(Payee* value) { removeToManyValue(Rel::payee, value); }

void Category::addBillItemObject(BillRule* value) { addToManyValue(Rel::billItem, value); }
void Category::removeBillItemObject(BillRule* value) { removeToManyValue(Rel::billItem, value); }

BudgetTemplate* Category::budgetTemplate() const { return toOne<BudgetTemplate>(Rel::budgetTemplate); }
void Category::setBudgetTemplate(BudgetTemplate* value) { setToOneValue(Rel::budgetTemplate, value); }

BillReports* Category::billRep() const { return toOne<BillReports>(Rel::billRep); }
void Category::setBillRep(BillReports* value) { setToOneValue(Rel::billRep, value); }

TransactionReports* Category::transactionRep() const { return toOne<TransactionReports>(Rel::transactionRep); }
void Category::setTransactionRep(TransactionReports* value) { setToOneValue(Rel::transactionRep, value); }

QString Category::groupName() const
{
    // Takes the first character as it is stored: "Food: Lunch" gives "F" and "food" gives "f", so
    // case separates sections. An empty name gives an empty key.
    return categoryName().left(1);
}
