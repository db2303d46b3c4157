#pragma once

#include "reports/ReportPickerScreen.h"
#include "reports/ReportSelectionOpener.h"

// The tablet's budget picker, in a popover: ticks the report screen's
// `budgetSelectArray`; the bar's "Done" (`done`) closes it, refreshing the
// control panel first when opened from there.
class ReportSelectBudgetViewController : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit ReportSelectBudgetViewController(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportSelectionOpener> iReportViewController;

    void done();

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
