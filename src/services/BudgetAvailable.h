#pragma once

#include "services/Money.h"

// What a budget's period may spend and what is left of it, the one place
// every budget screen, panel and report counts them.
namespace BudgetAvailable {

// The period's amount plus its rollover and its income: what a budget's bar fills.
Money base(Money amount, Money rollover, Money income);
// The base less the spending; negative when overspent.
Money available(Money amount, Money rollover, Money income, Money spent);

} // namespace BudgetAvailable
