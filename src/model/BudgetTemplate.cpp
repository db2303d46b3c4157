/*
 * Describes the BudgetTemplate entity and implements its links to a category, to its budget items
 * and to a report. Category and report are single links that are set directly; items are a
 * collection changed through add and remove.
 */
#include "model/BudgetTemplate.h"

#include "model/BudgetItem.h"
#include "model/BudgetReports.h"
#include "model/Category.h"

// Rows are matched to Attr and Rel by position, so amount is 0, startDateHasChange is 6 and
// budgetRep is relationship 2.
EntityDescription BudgetTemplate::description()
{
    // The budgetItems row is to-many and its inverse on BudgetItem is single, which makes this a
    // one-to-many link: a template has many items, an item has one template.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("amount"), AttributeType::Decimal},
            {QStringLiteral("cycleType"), AttributeType::Text},
            {QStringLiteral("startDate"), AttributeType::Date},
            {QStringLiteral("isRollover"), AttributeType::Flag},
            {QStringLiteral("isNew"), AttributeType::Flag},
            {QStringLiteral("orderIndex"), AttributeType::Number},
            {QStringLiteral("startDateHasChange"), AttributeType::Number},
        },
        {
            {QStringLiteral("category"), QStringLiteral("Category"), QStringLiteral("budgetTemplate"), false},
            {QStringLiteral("budgetItems"), QStringLiteral("BudgetItem"), QStringLiteral("budgetTemplate"), true},
            {QStringLiteral("budgetRep"), QStringLiteral("BudgetReports"), QStringLiteral("selBudgets"), false},
        },
        RecordFactory::of<BudgetTemplate>());
}

Category* BudgetTemplate::category() const { return toOne<Category>(Rel::category); }
void BudgetTemplate::setCategory(Category* value) { setToOneValue(Rel::category, value); }

void BudgetTemplate::addBudgetItemsObject(BudgetItem* value) { addToManyValue(Rel::budgetItems, value); }
void BudgetTemplate::removeBudgetItemsObject(BudgetItem* value) { removeToManyValue(Rel::budgetItems, value); }

BudgetReports* BudgetTemplate::budgetRep() const { return toOne<BudgetReports>(Rel::budgetRep); }
void BudgetTemplate::setBudgetRep(BudgetReports* value) { setToOneValue(Rel::budgetRep, value); }
