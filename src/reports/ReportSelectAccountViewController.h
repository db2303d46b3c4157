#pragma once

#include "reports/ReportPickerScreen.h"
#include "reports/ReportSelectionOpener.h"

// The tablet's account picker for the transaction report, in a popover: ticks
// the report screen's `tranAccountSelectArray`; its "Done" button (`cancel`)
// closes it.
class ReportSelectAccountViewController : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit ReportSelectAccountViewController(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportSelectionOpener> iReportViewController;

    void cancel();

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
