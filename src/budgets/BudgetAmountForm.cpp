/*
 * Holds the editable copy of a budget's amount and category between load and save. Nothing reaches
 * the budget until save, which checks the amount itself even if validate was not called.
 */
#include "budgets/BudgetAmountForm.h"

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "store/Clock.h"

// The budget must not be null, since it is read at once.
void BudgetAmountForm::load(BudgetTemplate* budget)
{
    budgetTemplate = budget;
    tmpCategory = budget->category();
    budgetAmount = Money::fromAmount(budget->amount());
}

QString BudgetAmountForm::validate(bool categoryRequired) const
{
    if (categoryRequired && !tmpCategory)
        return QStringLiteral("Category is required.");
    if (budgetAmount.isZero())
        return QStringLiteral("Amount is required.");
    return QString();
}

SaveOutcome BudgetAmountForm::save()
{
    // Tested before the first setter, so a refusal leaves the budget untouched.
    if (!budgetTemplate || budgetAmount.isZero())
        return SaveOutcome::refused();
    budgetTemplate->setCycleType(QStringLiteral("No Cycle"));
    budgetTemplate->setStartDate(Clock::now());
    budgetTemplate->setIsRollover(false);
    budgetTemplate->setAmount(budgetAmount.toAmount());
    // Without a category the budget keeps the one it has.
    if (tmpCategory)
        budgetTemplate->setCategory(tmpCategory);
    // Only the first period takes the new amount; a budget without periods skips this.
    if (!budgetTemplate->budgetItems().isEmpty())
        budgetTemplate->budgetItems().at(0)->setAmount(budgetTemplate->amount());
    return SaveOutcome::saved(budgetTemplate);
}
