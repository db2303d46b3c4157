#pragma once

#include <QPointer>

#include "reports/ReportPickerScreen.h"

class RepBillFilterViewController;
class RepTransactionFilterViewController;

// The phone's "Select categories": ticks the bill filter's categories when
// `selectType` is "BILLCATEGORY", else the transaction filter's.
class RepSelectCategoryViewController_iPhone : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit RepSelectCategoryViewController_iPhone(Session& session, QObject* parent = nullptr);

    QPointer<RepTransactionFilterViewController> iTranReportViewController;
    QPointer<RepBillFilterViewController> iBillReportViewController;
    QString selectType;

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
