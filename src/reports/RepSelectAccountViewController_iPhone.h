#pragma once

#include "reports/ReportPickerScreen.h"
#include "reports/ReportSelectionOwner.h"

// The phone's "Select Accounts": ticks the transaction filter's accounts.
class RepSelectAccountViewController_iPhone : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit RepSelectAccountViewController_iPhone(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportSelectionOwner> iReportViewController;

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
