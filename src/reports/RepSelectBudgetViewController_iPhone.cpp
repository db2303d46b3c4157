#include "reports/RepSelectBudgetViewController_iPhone.h"

#include "reports/RepBudgetFilterViewController.h"

RepSelectBudgetViewController_iPhone::RepSelectBudgetViewController_iPhone(Session& session, QObject* parent)
    : ReportPickerScreen(session, PickerDevice::Phone, QStringLiteral("selectBudgetCell"), parent)
{
}

ReportSelection RepSelectBudgetViewController_iPhone::selection() const
{
    return ReportSelection::budgets(repBudgetFilterViewController ? repBudgetFilterViewController->budgetSelectArray
                                                                  : BudgetSelectList());
}

void RepSelectBudgetViewController_iPhone::viewDidLoad()
{
    installPhoneBar(QStringLiteral("Select Budgets"));
    ReportPickerScreen::viewDidLoad();
}
