/*
 * Collects the choices for a bill report: type, dates, categories, grouping and order. The
 * controls, the category list and the dates are themselves the state, with no settings object kept
 * beside them. billReportSettings() gathers them into a fresh one whenever it is called, and
 * handOver() gives the preview this screen to ask.
 */
#include "reports/RepBillFilterViewController.h"

#include <QLabel>

#include "kit/ActionSheet.h"
#include "kit/NavigationController.h"
#include "kit/PromptPresenter.h"
#include "kit/SegmentedControl.h"
#include "reports/BillReport.h"
#include "reports/PDFPreviewController.h"
#include "reports/RepSelectCategoryViewController_iPhone.h"
#include "reports/ReportPickLists.h"
#include "reports/ReportSelection.h"
#include "screens/Session.h"

namespace {
// The order is that of the action sheet's buttons, whose index picks the text here. The text
// chosen is also what the report receives as its grouping.
const QStringList kGroupings{QStringLiteral("Status"), QStringLiteral("Category"), QStringLiteral("Date")};
}

RepBillFilterViewController::RepBillFilterViewController(Session& session, QObject* parent)
    : RepRangeFilterScreen(session, QStringLiteral("Bill"), 44, parent)
{
}

void RepBillFilterViewController::viewDidLoad()
{
    RepRangeFilterScreen::viewDidLoad();
    billCategorySelectArray = ReportPickLists::categories(m_session.context);
    billDateTypeString = QStringLiteral("This Month");
}

void RepBillFilterViewController::buildRows()
{
    segBillTypeFilter = new SegmentedControl({QStringLiteral("All"), QStringLiteral("Expense"), QStringLiteral("Income")});
    segBillTypeFilter->setFixedSize(200, 29);
    segBillTypeFilter->setSelectedSegmentIndex(0);
    lblDateRange = valueLabel();
    lblCategory = valueLabel();
    lblStatus = valueLabel();
    lblStatus->setText(kGroupings.first());
    segOrderFilter = new SegmentedControl({QStringLiteral("Ascending"), QStringLiteral("Descending")});
    segOrderFilter->setFixedSize(200, 29);
    segOrderFilter->setSelectedSegmentIndex(0);
    // didSelectRow() goes by the order of these calls, counted from 0: Date is 1, Categories 2 and
    // Group by 3. A row put in between or moved needs its number changed there too.
    cellBillType = addRow(QStringLiteral("Type"), segBillTypeFilter);
    cellDateRange = addRow(QStringLiteral("Date"), lblDateRange, true);
    cellCategory = addRow(QStringLiteral("Categories"), lblCategory, true);
    cellSort = addRow(QStringLiteral("Group by"), lblStatus, true);
    cellOrder = addRow(QStringLiteral("Order"), segOrderFilter);
}

void RepBillFilterViewController::viewWillAppear(bool animated)
{
    RepRangeFilterScreen::viewWillAppear(animated);
    // Set at each appearance and not just on loading, so that the caption follows the ticks after
    // a return from the category picker.
    lblCategory->setText(ReportSelection::categories(billCategorySelectArray).caption());
}

void RepBillFilterViewController::didSelectRow(int row)
{
    if (row == 1) {
        openRangeList(QStringLiteral("REPORT_BILL"));
    } else if (row == 2) {
        if (NavigationController* navigation = navigationController()) {
            auto* picker = new RepSelectCategoryViewController_iPhone(m_session);
            // The picker is told whom it serves and what it selects before it is pushed, so both
            // are in place when it comes on screen.
            picker->iBillReportViewController = this;
            picker->selectType = QStringLiteral("BILLCATEGORY");
            navigation->push(picker, true);
        }
    } else if (row == 3) {
        PromptPresenter::actionSheet(view(), QString(), this, QStringLiteral("Cancel"), QString(), kGroupings);
    }
}

void RepBillFilterViewController::clickedButtonAtIndex(ActionSheet*, int buttonIndex)
{
    // An index outside 0 to 2 leaves the grouping as it was.
    if (buttonIndex >= 0 && buttonIndex < kGroupings.size())
        lblStatus->setText(kGroupings.at(buttonIndex));
}

BillReportSettings RepBillFilterViewController::billReportSettings() const
{
    BillReportSettings settings;
    settings.type = BillReportSettings::typeOfSegment(segBillTypeFilter->selectedSegmentIndex());
    settings.categories = BillReportSettings::ticked(billCategorySelectArray);
    settings.startDate = startDate;
    settings.endDate = endDate;
    // The label is the sole place the grouping is kept, so its text must stay one of kGroupings;
    // buildRows() starts it at "Status".
    settings.grouping = lblStatus->text();
    settings.ascending = segOrderFilter->selectedSegmentIndex() == 0;
    return settings;
}

void RepBillFilterViewController::handOver(PDFPreviewController* preview)
{
    // The preview gets the screen itself and not a copy of the settings, so choices made later can
    // still reach it.
    preview->repBillFilterVC = this;
}
