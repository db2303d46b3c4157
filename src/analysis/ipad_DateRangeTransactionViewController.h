#pragma once

#include "analysis/SpendingTransactionsPopover.h"
#include "services/BarChartData.h"

// The popover of a bar of the spending module's chart: the period's
// transactions under "Expense" and "Income" (a section only for a kind
// present), and "Compare", which compares the period with earlier ones.
class ipad_DateRangeTransactionViewController : public SpendingTransactionsPopover
{
    Q_OBJECT
public:
    explicit ipad_DateRangeTransactionViewController(Session& session, QObject* parent = nullptr);

    // The module's range as the comparison reads it: "" for "Custom",
    // "Monthly" for "All Dates" (its bars are months), otherwise the name.
    static QString comparisonRange(const QString& moduleRange);

    BarChartData bcd;
    QString dateRangeStr;

    // "Compare": the choice of what to compare this period with, pushed in
    // this popover.
    void compareAction();

protected:
    QList<Section> makeSections() const override;
    QString makeTitle() const override { return bcd.titleString; }
    int titleWidth() const override;
    void viewDidLoad() override;
};
