#pragma once

#include "reports/PhoneReportFilters.h"
#include "reports/RepFilterScreen.h"
#include "reports/ReportSelectionOpener.h"
#include "services/AccountSelect.h"
#include "services/CategorySelect.h"

class SegmentedControl;
class UICustomSwitch;

// The phone's "Transaction" report settings: the type (all, expenses,
// incomes), the accounts and categories, the range, the grouping (by account
// or by category) and whether transfers count.
class RepTransactionFilterViewController : public RepRangeFilterScreen,
                                           public TransactionReportFilter,
                                           public ReportSelectionOpener
{
    Q_OBJECT
public:
    explicit RepTransactionFilterViewController(Session& session, QObject* parent = nullptr);

    TableViewCell* cellType = nullptr;
    TableViewCell* cellAccount = nullptr;
    TableViewCell* cellCategory = nullptr;
    TableViewCell* cellDateRange = nullptr;
    TableViewCell* cellSort = nullptr;
    TableViewCell* celltransfer = nullptr;
    SegmentedControl* segTranTypeFilter = nullptr; // 0 all, 1 expenses, 2 incomes
    QLabel* lblAccount = nullptr;
    QLabel* lblCategory = nullptr;
    SegmentedControl* segFilter = nullptr; // 0 by account, else by category
    UICustomSwitch* transferSwitch = nullptr;

    QString tranDateTypeString;
    AccountSelectList tranAccountSelectArray;
    CategorySelectList tranCategorySelectArray;

    QString& dateTypeString() override { return tranDateTypeString; }
    QString pdfType() const override;
    void didSelectRow(int row) override;

    // What the preview and the pickers read.
    TransactionReportSettings transactionReportSettings() const override;
    AccountSelectList tranAccountSelection() const override { return tranAccountSelectArray; }
    CategorySelectList tranCategorySelection() const override { return tranCategorySelectArray; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void buildRows() override;
    void handOver(PDFPreviewController* preview) override;
};
