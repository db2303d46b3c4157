#pragma once

#include "reports/PhoneReportFilters.h"
#include "reports/RepFilterScreen.h"
#include "reports/ReportSelectionOpener.h"
#include "services/BudgetSelect.h"

class UICustomSwitch;

// The phone's "Budget" report settings: the budgets, and whether past
// periods and each budget's transactions are included.
class RepBudgetFilterViewController : public RepFilterScreen, public BudgetReportFilter, public ReportSelectionOpener
{
    Q_OBJECT
public:
    explicit RepBudgetFilterViewController(Session& session, QObject* parent = nullptr);

    TableViewCell* cellBudgets = nullptr;
    TableViewCell* cellIncHistory = nullptr;
    TableViewCell* cellIncTran = nullptr;
    QLabel* budgetLabel = nullptr;
    UICustomSwitch* incHistroySwitch = nullptr;
    UICustomSwitch* incTranSwitch = nullptr;

    BudgetSelectList budgetSelectArray;

    QString pdfType() const override { return QStringLiteral("BUDGET"); }
    void didSelectRow(int row) override;

    // What the preview and the picker read.
    BudgetReportSettings budgetReportSettings() const override;
    BudgetSelectList budgetSelection() const override { return budgetSelectArray; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void buildRows() override;
    void handOver(PDFPreviewController* preview) override;
};
