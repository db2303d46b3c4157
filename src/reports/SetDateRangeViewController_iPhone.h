#pragma once

#include <QPointer>

#include "reports/ReportDateRangeList.h"

class RepBillFilterViewController;
class RepCashflowFilterViewController;
class RepRangeFilterScreen;
class RepTransactionFilterViewController;

// The phone's "Select Date": a tap on a named row writes the name into the
// filter screen and goes back to it, which works out the dates; "Custom
// Filter" pushes the custom range screen and makes the name "Custom" at once.
class SetDateRangeViewController_iPhone : public ReportDateRangeList
{
    Q_OBJECT
public:
    explicit SetDateRangeViewController_iPhone(Session& session, QObject* parent = nullptr);

    // Exactly one is set: the owner of `moduleString`.
    QPointer<RepTransactionFilterViewController> repTransactionFilterViewController;
    QPointer<RepCashflowFilterViewController> repCashflowFilterViewController;
    QPointer<RepBillFilterViewController> repBillFilterViewController;
    // Sets the owner property of the screen's kind.
    void setOwner(RepRangeFilterScreen* owner);

protected:
    void viewDidLoad() override;
    void didChooseNamedRow(const QString& name) override;
    void didChooseCustomRow() override;

private:
    // The owner for `moduleString`, when that property is set.
    RepRangeFilterScreen* owner() const;
};
