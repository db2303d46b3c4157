/*
 * Feeds the shared picker with the budgets held by the budget filter that opened it, and gives it
 * the phone's bar.
 */
#include "reports/RepSelectBudgetViewController_iPhone.h"


RepSelectBudgetViewController_iPhone::RepSelectBudgetViewController_iPhone(Session& session, QObject* parent)
    : ReportPickerScreen(session, PickerDevice::Phone, QStringLiteral("selectBudgetCell"), parent)
{
}

ReportSelection RepSelectBudgetViewController_iPhone::selection() const
{
    // The opener is set before the push; without one the list is empty.
    return ReportSelection::budgets(repBudgetFilterViewController ? repBudgetFilterViewController->budgetSelection()
                                                                  : BudgetSelectList());
}

void RepSelectBudgetViewController_iPhone::viewDidLoad()
{
    installPhoneBar(QStringLiteral("Select Budgets"));
    ReportPickerScreen::viewDidLoad();
}
