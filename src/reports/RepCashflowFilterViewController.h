#pragma once

#include "kit/ActionSheetDelegate.h"
#include "reports/PhoneReportFilters.h"
#include "reports/RepFilterScreen.h"

class SegmentedControl;

// The phone's "Cash Flow" report settings: which flows (all, outflow,
// inflow), the range and the column period ("Week" or "Month").
class RepCashflowFilterViewController : public RepRangeFilterScreen,
                                        public CashFlowReportFilter,
                                        private ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit RepCashflowFilterViewController(Session& session, QObject* parent = nullptr);

    TableViewCell* cellType = nullptr;
    TableViewCell* cellDateRange = nullptr;
    TableViewCell* cellDateColumn = nullptr;
    SegmentedControl* segCashTypeFilter = nullptr; // 0 all, 1 outflow, 2 inflow
    QLabel* lblDateColumn = nullptr;

    QString cashDateTypeString;

    QString& dateTypeString() override { return cashDateTypeString; }
    QString pdfType() const override;
    void didSelectRow(int row) override;

    // What the preview reads.
    CashFlowReportSettings cashFlowReportSettings() const override;
    QString cashFlowRangeText() const override;

protected:
    void viewDidLoad() override;
    void buildRows() override;
    void handOver(PDFPreviewController* preview) override;

private:
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;
};
