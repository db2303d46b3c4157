#pragma once

#include <QString>

#include "screens/SaveOutcome.h"
#include "services/Money.h"

class BudgetTemplate;
class Category;

// The amount of one new-style budget, without widgets. Saving restarts the
// budget now with the new amount, which its one period takes too; the
// period's dates stay.
class BudgetAmountForm
{
public:
    void load(BudgetTemplate* budget);

    BudgetTemplate* budgetTemplate = nullptr;
    Category* tmpCategory = nullptr; // the budget's category; the tablet shows it
    Money budgetAmount;

    // With `categoryRequired` (the tablet) first "Category is required.";
    // then "Amount is required." for 0; empty when it can be saved.
    QString validate(bool categoryRequired = false) const;

    // Writes the amount into the caller's action (the session's runner saves
    // it); Refused, writing nothing, without a budget or an amount. A budget
    // deleted meanwhile is refused by the store, and the action with it.
    SaveOutcome save();
};
