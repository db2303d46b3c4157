/*
 * Computes a period's spendable base and what remains of it; the second figure builds on the
 * first.
 */
#include "services/BudgetAvailable.h"

namespace BudgetAvailable {

Money base(Money amount, Money rollover, Money income)
{
    return amount + rollover + income;
}

Money available(Money amount, Money rollover, Money income, Money spent)
{
    return base(amount, rollover, income) - spent;
}

} // namespace BudgetAvailable
