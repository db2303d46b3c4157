#pragma once

#include "reports/ReportPickerScreen.h"
#include "reports/ReportSelectionOpener.h"

// The phone's "Select Budgets": ticks the budget filter's budgets, each shown
// by its category's name.
class RepSelectBudgetViewController_iPhone : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit RepSelectBudgetViewController_iPhone(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportSelectionOpener> repBudgetFilterViewController;

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
