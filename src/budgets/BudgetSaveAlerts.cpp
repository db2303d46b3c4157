/*
 * Puts up the two alerts of a budget save; checked also returns whether the save may go on.
 */
#include "budgets/BudgetSaveAlerts.h"

#include "kit/PromptPresenter.h"
#include "store/Context.h"

namespace BudgetSaveAlerts {

bool checked(const QString& problem)
{
    if (problem.isEmpty())
        return true;
    PromptPresenter::alert(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK"));
    return false;
}

void saveFailed(const StoreError& error, const QString& what)
{
    // Both texts go in through one arg call, so a percent sign followed by a digit in the error
    // message is not taken for a placeholder.
    PromptPresenter::alert(
        QStringLiteral("Not Saved"),
        QStringLiteral(
            "The %1 could not be written to the store (%2). Nothing of it was saved; it stays here as you entered it.")
            .arg(what, error.message),
        nullptr, QStringLiteral("OK"));
}

} // namespace BudgetSaveAlerts
