/*
 * Declares the account picker, which keeps no list of its own but asks its opener for one.
 */
#pragma once

#include "reports/ReportPickerScreen.h"
#include "reports/ReportSelectionOpener.h"

// The phone's "Select Accounts": ticks the transaction filter's accounts.
class RepSelectAccountViewController_iPhone : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit RepSelectAccountViewController_iPhone(Session& session, QObject* parent = nullptr);

    // Set by the transaction filter before it pushes the picker.
    DelegatePointer<ReportSelectionOpener> iReportViewController;

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
