#pragma once

#include "kit/DelegatePointer.h"
#include "reports/ReportDateRangeList.h"

class ReportRangeOpener;

// The phone's "Select Date": a tap on a named row writes the name into the
// filter screen and goes back to it, which works out the dates; "Custom
// Filter" pushes the custom range screen and makes the name "Custom" at once.
class SetDateRangeViewController_iPhone : public ReportDateRangeList
{
    Q_OBJECT
public:
    explicit SetDateRangeViewController_iPhone(Session& session, QObject* parent = nullptr);

    // Exactly one is set: the opener of `moduleString`.
    DelegatePointer<ReportRangeOpener> repTransactionFilterViewController;
    DelegatePointer<ReportRangeOpener> repCashflowFilterViewController;
    DelegatePointer<ReportRangeOpener> repBillFilterViewController;
    // Sets the opener property that `moduleString` names (set that first).
    void setOpener(ReportRangeOpener* opener);

protected:
    void viewDidLoad() override;
    void didChooseNamedRow(const QString& name) override;
    void didChooseCustomRow() override;

private:
    // The property that `moduleString` names; null for another module.
    DelegatePointer<ReportRangeOpener>* openerProperty();
    // The opener in that property, when it is set.
    ReportRangeOpener* opener();
};
