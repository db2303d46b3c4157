#pragma once

#include "reports/ReportPickerScreen.h"
#include "reports/ReportSelectionOpener.h"

// The phone's "Select categories": ticks the bill filter's categories when
// `selectType` is "BILLCATEGORY", else the transaction filter's.
class RepSelectCategoryViewController_iPhone : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit RepSelectCategoryViewController_iPhone(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportSelectionOpener> iTranReportViewController;
    DelegatePointer<ReportSelectionOpener> iBillReportViewController;
    QString selectType;

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
