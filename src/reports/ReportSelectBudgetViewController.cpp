/*
 * Sets up the tablet's budget picker on top of ReportPickerScreen, supplying its rows and a
 * closing button. Ticks go straight into the opener's shared holders, so done() only has to close
 * the popover.
 */
#include "reports/ReportSelectBudgetViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"

ReportSelectBudgetViewController::ReportSelectBudgetViewController(Session& session, QObject* parent)
    : ReportPickerScreen(session, PickerDevice::Tablet, QStringLiteral("selectBudgetCell"), parent)
{
}

ReportSelection ReportSelectBudgetViewController::selection() const
{
    // With no opener set, an empty list stands in, which gives a picker without rows.
    return ReportSelection::budgets(iReportViewController ? iReportViewController->budgetSelection()
                                                          : BudgetSelectList());
}

void ReportSelectBudgetViewController::viewDidLoad()
{
    BarButton* done = BarButton::withText(QStringLiteral("Done"));
    connect(done, &QAbstractButton::clicked, this, &ReportSelectBudgetViewController::done);
    navigationItem()->setLeftBarButton(done);
    ReportPickerScreen::viewDidLoad();
}

void ReportSelectBudgetViewController::done()
{
    // Passes true where the account and category pickers pass false; this is the one that asks for
    // the panel refresh.
    closePopover(true);
}
