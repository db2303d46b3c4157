#pragma once

#include <QPointer>

#include "reports/ReportPickerScreen.h"

class RepTransactionFilterViewController;

// The phone's "Select Accounts": ticks the transaction filter's accounts.
class RepSelectAccountViewController_iPhone : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit RepSelectAccountViewController_iPhone(Session& session, QObject* parent = nullptr);

    QPointer<RepTransactionFilterViewController> iReportViewController;

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
