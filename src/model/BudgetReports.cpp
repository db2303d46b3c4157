/*
 * Describes the BudgetReports entity and implements changes to its collection of selected budgets.
 */
#include "model/BudgetReports.h"

#include "model/BudgetTemplate.h"

// The attribute rows run from incHistory at 0 to incTransaction at 4, as in Attr. The selBudgets
// row is to-many, while its inverse budgetRep is single, so a template refers to one report at a
// time.
EntityDescription BudgetReports::description()
{
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("incHistory"), AttributeType::Flag},
            {QStringLiteral("genDateTime"), AttributeType::Date},
            {QStringLiteral("reportName"), AttributeType::Text},
            {QStringLiteral("budgetsIncOrExc"), AttributeType::Flag},
            {QStringLiteral("incTransaction"), AttributeType::Flag},
        },
        {
            {QStringLiteral("selBudgets"), QStringLiteral("BudgetTemplate"), QStringLiteral("budgetRep"), true},
        },
        RecordFactory::of<BudgetReports>());
}

void BudgetReports::addSelBudgetsObject(BudgetTemplate* value) { addToManyValue(Rel::selBudgets, value); }
void BudgetReports::removeSelBudgetsObject(BudgetTemplate* value) { removeToManyValue(Rel::selBudgets, value); }
