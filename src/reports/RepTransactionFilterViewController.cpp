/*
 * Collects the settings of a transaction report: type, accounts, categories, dates, grouping and
 * transfers. Rows are built during the base class's viewDidLoad, the pick lists and range name are
 * filled after it, and viewWillAppear turns them into label texts. The pickers and the range list
 * get this screen as their opener. The type reaches the preview as the report code, the rest
 * through transactionReportSettings.
 */
#include "reports/RepTransactionFilterViewController.h"

#include <QLabel>

#include "kit/NavigationController.h"
#include "kit/SegmentedControl.h"
#include "reports/PDFPreviewController.h"
#include "reports/RepSelectAccountViewController_iPhone.h"
#include "reports/RepSelectCategoryViewController_iPhone.h"
#include "reports/ReportPickLists.h"
#include "reports/ReportSelection.h"
#include "reports/TransactionReport.h"
#include "screens/Session.h"
#include "widgets/UICustomSwitch.h"

RepTransactionFilterViewController::RepTransactionFilterViewController(Session& session, QObject* parent)
    : RepRangeFilterScreen(session, QStringLiteral("Transaction"), 42, parent)
{
}

void RepTransactionFilterViewController::viewDidLoad()
{
    RepRangeFilterScreen::viewDidLoad();
    tranAccountSelectArray = ReportPickLists::accounts(m_session.context);
    tranCategorySelectArray = ReportPickLists::categories(m_session.context);
    // Must be set before viewWillAppear, where refreshRange works out the dates from it.
    tranDateTypeString = QStringLiteral("This Month");
}

void RepTransactionFilterViewController::buildRows()
{
    segTranTypeFilter = new SegmentedControl({QStringLiteral("All"), QStringLiteral("Expense"), QStringLiteral("Income")});
    segTranTypeFilter->setFixedSize(200, 29);
    segTranTypeFilter->setSelectedSegmentIndex(0);
    lblAccount = valueLabel();
    lblCategory = valueLabel();
    // This label belongs to the base class, whose refreshRange writes the range into it once it
    // exists.
    lblDateRange = valueLabel();
    segFilter = new SegmentedControl({QStringLiteral("Account"), QStringLiteral("Category")});
    segFilter->setFixedSize(160, 29);
    segFilter->setSelectedSegmentIndex(0);
    auto* switchHolder = new QWidget;
    switchHolder->setFixedSize(90, 27);
    // No state is set here, so the switch starts as UICustomSwitch makes it.
    transferSwitch = new UICustomSwitch(QRect(0, 0, 90, 27), switchHolder);

    cellType = addRow(QStringLiteral("Type"), segTranTypeFilter);
    cellAccount = addRow(QStringLiteral("Accounts"), lblAccount, true);
    cellCategory = addRow(QStringLiteral("Categories"), lblCategory, true);
    cellDateRange = addRow(QStringLiteral("Date"), lblDateRange, true);
    cellSort = addRow(QStringLiteral("Group by"), segFilter);
    celltransfer = addRow(QStringLiteral("Transfers"), switchHolder);
}

void RepTransactionFilterViewController::viewWillAppear(bool animated)
{
    // The base call refreshes the dates and their label; the two captions below are this screen's
    // own part.
    RepRangeFilterScreen::viewWillAppear(animated);
    lblAccount->setText(ReportSelection::accounts(tranAccountSelectArray).caption());
    lblCategory->setText(ReportSelection::categories(tranCategorySelectArray).caption());
}

void RepTransactionFilterViewController::didSelectRow(int row)
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The numbers follow the addRow order in buildRows: 1 accounts, 2 categories, 3 date. Rows 0,
    // 4 and 5 hold their own control and open nothing.
    if (row == 1) {
        auto* picker = new RepSelectAccountViewController_iPhone(m_session);
        picker->iReportViewController = this;
        navigation->push(picker, true);
    } else if (row == 2) {
        auto* picker = new RepSelectCategoryViewController_iPhone(m_session);
        picker->iTranReportViewController = this;
        // Any value but "BILLCATEGORY" makes the picker read iTranReportViewController, set just
        // above.
        picker->selectType = QStringLiteral("TRANSACTIONCATEGORY");
        navigation->push(picker, true);
    } else if (row == 3) {
        openRangeList(QStringLiteral("REPORT_TRANSCATION"));
    }
}

QString RepTransactionFilterViewController::pdfType() const
{
    // A missing control counts as -1 and gives an empty code, like an index outside 0 to 2.
    switch (segTranTypeFilter ? segTranTypeFilter->selectedSegmentIndex() : -1) {
    case 0: return QStringLiteral("TRANALL");
    case 1: return QStringLiteral("TRANEXPENSE");
    case 2: return QStringLiteral("TRANINCOME");
    default: return QString();
    }
}

TransactionReportSettings RepTransactionFilterViewController::transactionReportSettings() const
{
    TransactionReportSettings settings;
    settings.startDate = startDate;
    settings.endDate = endDate;
    // Both lists go over whole, unlike the budget screen's, which pass through ticked() first.
    settings.accounts = tranAccountSelectArray;
    settings.categories = tranCategorySelectArray;
    // Index 0 is "Account"; any other index, even -1 for no choice, groups by category.
    settings.byAccount = segFilter->selectedSegmentIndex() == 0;
    settings.includeTransfers = transferSwitch->isOn();
    settings.dateRangeText = lblDateRange->text();
    return settings;
}

void RepTransactionFilterViewController::handOver(PDFPreviewController* preview)
{
    preview->repTranFilterVC = this;
}
