/*
 * Inserts a budget into the context, marks its category as having one and adds the single period
 * that belongs to it. Nothing is saved here.
 */
#include "budgets/NewStyleBudgets.h"

#include "budgets/BudgetEditForm.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

namespace NewStyleBudgets {

// `category` must not be null, because its flag is set without a check.
BudgetTemplate* create(Context& context, ZVDataBaseModifyClass& zvdc, const ZVNormalClass& zvnc,
                       Category* category, Money amount)
{
    const QString noCycle = BudgetEditForm::noCycle();
    BudgetTemplate* budget = context.insert<BudgetTemplate>();
    budget->setCycleType(noCycle);
    budget->setStartDate(Clock::now());
    budget->setIsRollover(false);
    budget->setCategory(category);
    budget->setAmount(amount.toAmount());
    budget->setIsNew(true);
    category->setHasBudget(true);
    // The period's start is derived from the stored start date, and its end from that start, so
    // setStartDate() has to come first.
    const QDateTime start = zvnc.getFirstSecByDate(budget->startDate());
    zvdc.insertBudgetItem(budget, start, BudgetEditForm::firstPeriodEnd(zvnc, start, noCycle));
    return budget;
}

} // namespace NewStyleBudgets
