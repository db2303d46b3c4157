/*
 * Passes a row's totals and its budget's amount to the shared formulas; the amount is read at each
 * call, so bt must not be null.
 */
#include "services/BudgetCountClass.h"

#include "model/BudgetTemplate.h"
#include "services/BudgetAvailable.h"

Money BudgetCountClass::base() const
{
    return BudgetAvailable::base(Money::fromAmount(bt->amount()), btTotalRellover, btTotalIncome);
}

Money BudgetCountClass::available() const
{
    return BudgetAvailable::available(Money::fromAmount(bt->amount()), btTotalRellover, btTotalIncome, btTotalExpense);
}
