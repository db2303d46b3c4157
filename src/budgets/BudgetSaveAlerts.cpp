#include "budgets/BudgetSaveAlerts.h"

#include "kit/AlertView.h"
#include "store/Context.h"

namespace BudgetSaveAlerts {

bool checked(const QString& problem)
{
    if (problem.isEmpty())
        return true;
    (new AlertView(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK")))->show();
    return false;
}

void saveFailed(const StoreError& error, const QString& what)
{
    (new AlertView(QStringLiteral("Not Saved"),
                   QStringLiteral("The %1 could not be written to the store (%2). Nothing of it was saved; "
                                  "it stays here as you entered it.")
                       .arg(what, error.message),
                   nullptr, QStringLiteral("OK")))
        ->show();
}

} // namespace BudgetSaveAlerts
