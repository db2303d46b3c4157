#pragma once

#include <QString>

struct StoreError;

// The alerts of the budget screens' saves: a problem with what was entered,
// and a save the store refused (the screen then stays open with everything
// entered, and nothing of the action was written).
namespace BudgetSaveAlerts {

// Shows "Note" with the problem; true when there is none.
bool checked(const QString& problem);
// `what` names the record: "budget", "budgets", "transfer".
void saveFailed(const StoreError& error, const QString& what);

} // namespace BudgetSaveAlerts
