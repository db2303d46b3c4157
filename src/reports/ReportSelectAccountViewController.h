#pragma once

#include "reports/ReportPickerScreen.h"
#include "reports/ReportSelectionOwner.h"

// The tablet's account picker for the transaction report, in a popover: ticks
// the report screen's `tranAccountSelectArray`; its "Done" button (`cancel`)
// closes it.
class ReportSelectAccountViewController : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit ReportSelectAccountViewController(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportSelectionOwner> iReportViewController;

    void cancel();

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
