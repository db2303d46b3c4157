#pragma once

#include "reports/ReportPickerScreen.h"
#include "reports/ReportSelectionOpener.h"

// The tablet's category picker, in a popover: ticks the report screen's
// `billCategorySelectArray` when `selectType` is "BILLCATEGORY", else its
// `tranCategorySelectArray`; its "btn_done.png" button (`cancel`) closes it.
class ReportSelectCategoryViewController : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit ReportSelectCategoryViewController(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportSelectionOpener> iReportViewController;
    QString selectType;

    void cancel();

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
