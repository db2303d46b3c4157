/*
 * Collects what a budget report needs: the chosen budgets, and whether history and transactions
 * are included. The base class's viewDidLoad calls buildRows, and only then is the pick list
 * loaded; viewWillAppear writes its caption, so the label is refreshed on return from the picker.
 * The preview is handed a pointer to this screen, from which the list and the two switches can be
 * read as one settings value.
 */
#include "reports/RepBudgetFilterViewController.h"

#include <QLabel>

#include "kit/NavigationController.h"
#include "reports/BudgetReport.h"
#include "reports/PDFPreviewController.h"
#include "reports/RepSelectBudgetViewController_iPhone.h"
#include "reports/ReportPickLists.h"
#include "reports/ReportSelection.h"
#include "screens/Session.h"
#include "widgets/UICustomSwitch.h"

namespace {

UICustomSwitch* switchIn(QWidget** holder, bool on)
{
    *holder = new QWidget;
    (*holder)->setFixedSize(90, 27);
    // The holder is the switch's parent and so deletes it; the caller puts the holder, not the
    // switch, into its row.
    auto* toggle = new UICustomSwitch(QRect(0, 0, 90, 27), *holder);
    toggle->setOn(on);
    return toggle;
}

} // namespace

RepBudgetFilterViewController::RepBudgetFilterViewController(Session& session, QObject* parent)
    : RepFilterScreen(session, QStringLiteral("Budget"), 44, parent)
{
}

void RepBudgetFilterViewController::viewDidLoad()
{
    RepFilterScreen::viewDidLoad();
    budgetSelectArray = ReportPickLists::budgets(m_session.context);
}

void RepBudgetFilterViewController::buildRows()
{
    budgetLabel = valueLabel();
    QWidget* historyHolder = nullptr;
    QWidget* transactionsHolder = nullptr;
    incHistroySwitch = switchIn(&historyHolder, false);
    incTranSwitch = switchIn(&transactionsHolder, true);
    cellBudgets = addRow(QStringLiteral("Budgets"), budgetLabel, true);
    cellIncHistory = addRow(QStringLiteral("Include History"), historyHolder);
    cellIncTran = addRow(QStringLiteral("Transactions"), transactionsHolder);
}

void RepBudgetFilterViewController::viewWillAppear(bool animated)
{
    RepFilterScreen::viewWillAppear(animated);
    budgetLabel->setText(ReportSelection::budgets(budgetSelectArray).caption());
}

void RepBudgetFilterViewController::didSelectRow(int row)
{
    NavigationController* navigation = navigationController();
    // Row 0 is the Budgets row, from the first addRow call in buildRows; the other two rows carry
    // a switch and open nothing.
    if (row != 0 || !navigation)
        return;
    auto* picker = new RepSelectBudgetViewController_iPhone(m_session);
    picker->repBudgetFilterViewController = this;
    navigation->push(picker, true);
}

BudgetReportSettings RepBudgetFilterViewController::budgetReportSettings() const
{
    BudgetReportSettings settings;
    settings.device = ReportDevice::Phone;
    settings.budgets = BudgetReportSettings::ticked(budgetSelectArray);
    // Both switches are read without a null check, so buildRows must have run before this is
    // called.
    settings.history = incHistroySwitch->isOn();
    settings.transactions = incTranSwitch->isOn();
    return settings;
}

void RepBudgetFilterViewController::handOver(PDFPreviewController* preview)
{
    preview->repBudgetFilterVC = this;
}
