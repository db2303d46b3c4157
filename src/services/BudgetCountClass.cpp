#include "services/BudgetCountClass.h"

#include "model/BudgetTemplate.h"

Money BudgetCountClass::base() const
{
    return Money::fromAmount(bt->amount()) + btTotalRellover + btTotalIncome;
}
