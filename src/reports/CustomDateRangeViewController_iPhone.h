#pragma once

#include "kit/DelegatePointer.h"
#include "screens/common/CustomDateRangeViewController.h"

class ReportRangeOpener;

// The phone's "Custom Date": the tablet popover's rows and wheel on a pushed
// screen. Leaving it with the back button always applies the two days to the
// filter screen of `moduleString` (start at 00:00:00, end at 23:59:59) and
// returns to the range list.
class CustomDateRangeViewController_iPhone : public CustomDateRangeViewController
{
    Q_OBJECT
public:
    explicit CustomDateRangeViewController_iPhone(Session& session, QObject* parent = nullptr);

    DelegatePointer<ReportRangeOpener> repTransactionFilterViewController;
    DelegatePointer<ReportRangeOpener> repCashflowFilterViewController;
    DelegatePointer<ReportRangeOpener> repBillFilterViewController;

    void back() override;

protected:
    void viewDidLoad() override;
};
