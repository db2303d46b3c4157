/*
 * Collects the flow type, date range and column period of a cash flow report. The type travels
 * apart from the rest: it becomes the report code from pdfType, while cashFlowReportSettings
 * carries the dates and the column. The dates come from the range name through the base class's
 * refreshRange, and the column period is held only as the text of its label.
 */
#include "reports/RepCashflowFilterViewController.h"

#include <QLabel>

#include "kit/ActionSheet.h"
#include "kit/PromptPresenter.h"
#include "kit/SegmentedControl.h"
#include "reports/CashFlowReport.h"
#include "reports/PDFPreviewController.h"

namespace {
// The order counts: clickedButtonAtIndex looks the answer up here by button index, so 0 gives
// "Week" and 1 gives "Month".
const QStringList kColumns{QStringLiteral("Week"), QStringLiteral("Month")};
}

RepCashflowFilterViewController::RepCashflowFilterViewController(Session& session, QObject* parent)
    : RepRangeFilterScreen(session, QStringLiteral("Cash Flow"), 44, parent)
{
}

void RepCashflowFilterViewController::viewDidLoad()
{
    RepRangeFilterScreen::viewDidLoad();
    // The name must be in place before viewWillAppear, where refreshRange turns it into startDate
    // and endDate.
    cashDateTypeString = QStringLiteral("This Month");
}

void RepCashflowFilterViewController::buildRows()
{
    segCashTypeFilter = new SegmentedControl({QStringLiteral("All"), QStringLiteral("Outflow"), QStringLiteral("Inflow")});
    segCashTypeFilter->setFixedSize(200, 29);
    segCashTypeFilter->setSelectedSegmentIndex(0);
    lblDateRange = valueLabel();
    lblDateColumn = valueLabel();
    lblDateColumn->setText(QStringLiteral("Month"));
    cellType = addRow(QStringLiteral("Type"), segCashTypeFilter);
    cellDateRange = addRow(QStringLiteral("Date"), lblDateRange, true);
    cellDateColumn = addRow(QStringLiteral("Column"), lblDateColumn, true);
}

void RepCashflowFilterViewController::didSelectRow(int row)
{
    if (row == 1)
        openRangeList(QStringLiteral("REPORT_CASHFLOW"));
    else if (row == 2)
        PromptPresenter::actionSheet(view(), QString(), this, QStringLiteral("Cancel"), QString(), kColumns);
}

void RepCashflowFilterViewController::clickedButtonAtIndex(ActionSheet*, int buttonIndex)
{
    // An index outside 0 to 1 leaves the column as it was.
    if (buttonIndex >= 0 && buttonIndex < kColumns.size())
        lblDateColumn->setText(kColumns.at(buttonIndex));
}

QString RepCashflowFilterViewController::pdfType() const
{
    // Before buildRows has made the control, -1 takes the default branch and the code is empty.
    switch (segCashTypeFilter ? segCashTypeFilter->selectedSegmentIndex() : -1) {
    case 0: return QStringLiteral("ALLFLOW");
    case 1: return QStringLiteral("OUTFLOW");
    case 2: return QStringLiteral("INFLOW");
    default: return QString();
    }
}

CashFlowReportSettings RepCashflowFilterViewController::cashFlowReportSettings() const
{
    CashFlowReportSettings settings;
    settings.startDate = startDate;
    settings.endDate = endDate;
    // Needs the label from buildRows; its text starts as "Month", so an untouched row still gives
    // a period.
    settings.columnPeriod = lblDateColumn->text();
    return settings;
}

QString RepCashflowFilterViewController::cashFlowRangeText() const
{
    return lblDateRange->text();
}

void RepCashflowFilterViewController::handOver(PDFPreviewController* preview)
{
    preview->repCashFlowFilterVC = this;
}
