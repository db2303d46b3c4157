#pragma once

#include "kit/DelegatePointer.h"
#include "reports/ReportControlPanelRefresh.h"
#include "reports/ReportDateRangeList.h"
#include "reports/ReportScreenOpener.h"

// The tablet's "Select Date" list, in a popover. A tap only moves the tick;
// "Done" (`save`) closes the popover, writes the ticked name (or "Custom"
// when none) into the report screen's range label of `moduleString` and has
// it work the dates out again, then refreshes the control panel when opened
// from there. "Custom Filter" closes the list and asks the report screen for
// the custom range popover.
class SetDateRangeViewController : public ReportDateRangeList
{
    Q_OBJECT
public:
    explicit SetDateRangeViewController(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportScreenOpener> iReportViewController;
    // Set only when opened from the portrait control panel.
    DelegatePointer<ReportControlPanelRefresh> iReportViewController_V;
    bool isSubPopView = false; // in the second-level popover

    static QSize contentSizeForViewInPopover() { return QSize(170, 360); }

    void save();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didChooseNamedRow(const QString&) override {}
    void didChooseCustomRow() override;
};
