#pragma once

#include <QString>

#include "screens/SaveOutcome.h"
#include "services/CategorySelect.h"

class Context;
class ZVDataBaseModifyClass;
class ZVNormalClass;

// "Add Budgets" of the new style, without widgets: every category without a
// budget is offered; the user ticks some and gives each an amount, and the
// save makes one new-style budget for each ticked category with an amount
// above 0. Ticks and amounts live in the offered choices, so they survive
// leaving and re-entering the selection.
class BudgetSetUpForm
{
public:
    BudgetSetUpForm(Context& context, ZVDataBaseModifyClass& zvdc, ZVNormalClass& zvnc);

    // Offers every category without a budget, by name, unticked at 0.
    void load();
    // The ticked choices, in offered order (after each visit to the selection).
    void rebuildSelection();

    CategorySelectList unBudgetCategoryArray;
    CategorySelectList selectCategoryArray;

    // "Select Categories", the one category's name, "All" or "<n> Categories".
    QString summaryText() const;

    // Makes the budgets in the caller's action (the session's runner saves
    // them; when that fails nothing was made and the choices are kept).
    SaveOutcome save();

private:
    Context& m_context;
    ZVDataBaseModifyClass& m_zvdc;
    ZVNormalClass& m_zvnc;
};
