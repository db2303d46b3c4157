#pragma once

#include <QString>

#include "services/Money.h"

class BudgetTemplate;
class Category;
class Context;
struct StoreError;

// The amount of one new-style budget, without widgets. Saving restarts the
// budget now with the new amount, which its one period takes too; the
// period's dates stay.
class BudgetAmountForm
{
public:
    explicit BudgetAmountForm(Context& context) : m_context(context) {}

    void load(BudgetTemplate* budget);

    BudgetTemplate* budgetTemplate = nullptr;
    Category* tmpCategory = nullptr; // the budget's category; the tablet shows it
    Money budgetAmount;

    // With `categoryRequired` (the tablet) first "Category is required.";
    // then "Amount is required." for 0; empty when it can be saved.
    QString validate(bool categoryRequired = false) const;

    // One unit of work; false when the save failed (nothing changed).
    bool save(StoreError* error = nullptr);

private:
    Context& m_context;
};
