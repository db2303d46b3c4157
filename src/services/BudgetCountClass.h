#pragma once

#include "services/Money.h"

class BudgetTemplate;

// The figures of one budget in a budget list, for the period the list shows.
// Income and spending include the period's budget transfers and, for a
// top-level category, its children.
class BudgetCountClass
{
public:
    explicit BudgetCountClass(BudgetTemplate* bt) : bt(bt) {}

    BudgetTemplate* bt = nullptr;
    Money btTotalIncome;
    Money btTotalExpense;
    Money btTotalRellover;

    // The budget's amount plus the rollover and the income; what the bar fills.
    Money base() const;
    // The base less the spending; negative when overspent.
    Money available() const;
};
