#pragma once

#include "kit/ActionSheetDelegate.h"
#include "reports/PhoneReportFilters.h"
#include "reports/RepFilterScreen.h"
#include "reports/ReportSelectionOpener.h"
#include "services/CategorySelect.h"

class SegmentedControl;

// The phone's "Bill" report settings: the bill type, the range, the
// categories, the grouping ("Status", "Category" or "Date") and its order.
class RepBillFilterViewController : public RepRangeFilterScreen,
                                    public BillReportFilter,
                                    public ReportSelectionOpener,
                                    private ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit RepBillFilterViewController(Session& session, QObject* parent = nullptr);

    TableViewCell* cellBillType = nullptr;
    TableViewCell* cellDateRange = nullptr;
    TableViewCell* cellCategory = nullptr;
    TableViewCell* cellSort = nullptr;
    TableViewCell* cellOrder = nullptr;
    SegmentedControl* segBillTypeFilter = nullptr; // 0 all, 1 expense, 2 income
    QLabel* lblCategory = nullptr;
    QLabel* lblStatus = nullptr;
    SegmentedControl* segOrderFilter = nullptr; // 0 ascending, else descending

    QString billDateTypeString;
    CategorySelectList billCategorySelectArray;

    QString& dateTypeString() override { return billDateTypeString; }
    QString pdfType() const override { return QStringLiteral("BILL"); }
    void didSelectRow(int row) override;

    // What the preview and the picker read.
    BillReportSettings billReportSettings() const override;
    CategorySelectList billCategorySelection() const override { return billCategorySelectArray; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void buildRows() override;
    void handOver(PDFPreviewController* preview) override;

private:
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;
};
