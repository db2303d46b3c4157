/*
 * Builds three popover pages for the budgets module: the portrait budget list, the month's
 * transactions list and the editor of one period's amount. The two lists keep no rows of their
 * own. They ask the module, through BudgetPopoverOpener, for row counts, cell contents and
 * deletions, so a row number means a place in the module's arrays at that moment. The editor works
 * on the BudgetItem its opener sets, writes through BudgetHistory inside the session's actions and
 * then has the module reload. That delegate or item must be set before the page appears, because
 * the pages read it from then on.
 */
#include "budgets/ipad_BudgetPopovers.h"

#include <QLabel>
#include <QPushButton>

#include "budgets/BudgetAmountEntry.h"
#include "budgets/BudgetScreenParts.h"
#include "budgets/ipad_BudgetCells.h"
#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/ipad_ExpenseCell.h"
#include "services/BudgetHistory.h"
#include "services/MaintenanceNotices.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

using namespace BudgetScreenParts;

namespace {

// The pages never touch the popover object itself; they ask the presenter to close the slot that
// holds it. A session without a shell has no such slot, and the call does nothing.
void closeShellPopover(Session& session)
{
    if (session.shell)
        session.shell->presenter().close(ShellPresenter::FirstLevel);
}

} // namespace

// --- ipad_BudgetViewController_V

ipad_BudgetViewController_V::ipad_BudgetViewController_V(Session& session, BudgetPopoverOpener* module,
                                                         QObject* parent)
    : ViewController(parent)
    , iBudgetViewController(module)
    , m_session(session)
{
}

ipad_BudgetViewController_V::~ipad_BudgetViewController_V() = default;

// Of the popover's 540 points the bar leaves 496 for this page: the list ends at 444 and the
// button runs from 452 to 488, which keeps 8 points free above and below it.
QWidget* ipad_BudgetViewController_V::loadView()
{
    QWidget* page = plainPanel(nullptr, Palette::surface);
    page->resize(320, 540);
    navigationItem()->setTitleView(TabletArt::barTitle(QStringLiteral("Budgets"), 200));
    m_editButton = BarButton::withText(QStringLiteral("Edit"));
    // The button asks for the opposite of the list's present state and leaves its own title to
    // setEditing, so title and list change in one place.
    connect(m_editButton, &QAbstractButton::clicked, this, [this] { setEditing(!myTableView->isEditing()); });
    navigationItem()->setRightBarButton(m_editButton);
    myTableView = new TableView(TableView::Style::Plain, page);
    // The popover's 540 points hold the bar (44), the list and the button.
    myTableView->setGeometry(0, 0, 320, 444);
    m_tableLink.link(myTableView, this);
    transferButton = new QPushButton(QStringLiteral("Transfer"), page);
    transferButton->setGeometry(20, 452, 280, 36);
    transferButton->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgb(56,151,232); border: none; border-radius: 6px;"
        " font: bold 14px 'Helvetica Neue'; }"
        "QPushButton:disabled { background: rgb(176,190,205); }"));
    // The module pointer is tested at the click, not when the page is built, so a press without a
    // module does nothing.
    connect(transferButton, &QAbstractButton::clicked, this, [this] {
        if (iBudgetViewController)
            iBudgetViewController->addTransfer();
    });
    return page;
}

// The rows are reloaded before the selection, because selectModuleRow marks a row by its index
// path and that row has to be in the list by then. The Transfer button is judged afresh at each
// showing.
void ipad_BudgetViewController_V::viewWillAppear(bool)
{
    myTableView->reloadData();
    selectModuleRow();
    transferButton->setEnabled(iBudgetViewController && iBudgetViewController->offersTransfer());
}

void ipad_BudgetViewController_V::selectModuleRow()
{
    if (!iBudgetViewController)
        return;
    // An invalid path means the module's remembered row lies outside its list. Nothing is marked
    // then.
    if (const IndexPath chosen = iBudgetViewController->lastChosenBudgetRow(); chosen.isValid())
        myTableView->selectRowAtIndexPath(chosen, true);
}

void ipad_BudgetViewController_V::setEditing(bool editing)
{
    myTableView->setEditing(editing, true);
    // The standard edit button: its title follows the list's state, however it changed.
    if (m_editButton)
        m_editButton->setText(editing ? QStringLiteral("Done") : QStringLiteral("Edit"));
    // Marks the module's chosen budget again when editing ends; entering edit mode leaves the
    // selection to the list.
    if (!editing)
        selectModuleRow();
}

int ipad_BudgetViewController_V::numberOfRowsInSection(TableView*, int)
{
    // No module means no rows, which is why cellForRowAtIndexPath can use the pointer without a
    // test of its own.
    return iBudgetViewController ? iBudgetViewController->budgetRowCount() : 0;
}

TableViewCell* ipad_BudgetViewController_V::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast holds because this list uses the identifier for ipad_BudgetCell alone; another cell
    // type needs another identifier.
    auto* cell = static_cast<ipad_BudgetCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("BudgetCell_V")));
    // Colours, fills and the detail button are the same for every row, so they are set once, when
    // a cell is made. A reused cell keeps them, and what differs by row must come from
    // fillBudgetRow.
    if (!cell) {
        cell = new ipad_BudgetCell(QStringLiteral("BudgetCell_V"), true);
        // No row art in the popover: the rows lie on the list's own white,
        // the chosen one on a light fill, and every figure reads dark on
        // both, one below zero in the register's red.
        cell->setBackgroundColor(Palette::surface);
        cell->setChosenFill(Palette::budgetPickChosen);
        cell->setEditingAccessoryType(TableViewCell::AccessoryType::DetailDisclosureButton);
        setLabelColor(cell->nameLabel, Palette::budgetPickName);
        cell->setFigureTones({Palette::budgetPickAvailable, Palette::expenseDeep, Palette::budgetPickSpent,
                              Palette::budgetPickIncome});
    }
    iBudgetViewController->fillBudgetRow(cell, indexPath.row);
    // The portrait list starts every blue piece where the empty one stands.
    cell->leftbg->move(46, cell->leftbg->y());
    return cell;
}

// The module takes the choice and reloads before the popover closes. The close comes last, so
// nothing here runs on this page after it.
void ipad_BudgetViewController_V::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    if (!iBudgetViewController)
        return;
    iBudgetViewController->chooseBudgetRow(indexPath);
    closePopover();
}

void ipad_BudgetViewController_V::accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath)
{
    // This bound check matters beyond the lookup: budgetAtRow gives null for a row outside the
    // list, and openOldStyleEditor takes null as a wish to add a budget. Without the check a stale
    // row would open an empty "add" sheet.
    if (!iBudgetViewController || indexPath.row >= iBudgetViewController->budgetRowCount())
        return;
    BudgetTemplate* budget = iBudgetViewController->budgetAtRow(indexPath.row);
    // Budget and module are copied to locals before the close, so the steps after it read no
    // member of this page, which may go together with its popover.
    const DelegatePointer<BudgetPopoverOpener> module = iBudgetViewController;
    closePopover();
    if (module)
        module->openOldStyleEditor(budget, QSize(500, 544), EditorPlacement::SheetPlace::Portrait);
}

// Deletes through the module, then brings the list and the Transfer button in line with what the
// module now reports.
void ipad_BudgetViewController_V::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                                     IndexPath indexPath)
{
    if (style != TableViewCellEditingStyle::Delete || !iBudgetViewController)
        return;
    iBudgetViewController->deleteBudgetRow(indexPath.row);
    tableView->reloadData();
    // Asked again because a deletion can leave too few budgets for a transfer.
    transferButton->setEnabled(iBudgetViewController->offersTransfer());
    // With no budget left there is nothing to choose, so the popover goes too.
    if (iBudgetViewController->budgetRowCount() == 0)
        closePopover();
}

void ipad_BudgetViewController_V::closePopover()
{
    closeShellPopover(m_session);
}

// --- ipad_BudgetSelTransactionViewController

ipad_BudgetSelTransactionViewController::ipad_BudgetSelTransactionViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

ipad_BudgetSelTransactionViewController::~ipad_BudgetSelTransactionViewController() = default;

QWidget* ipad_BudgetSelTransactionViewController::loadView()
{
    QWidget* page = plainPanel(nullptr, Palette::surface);
    page->resize(320, 480);
    BarButton* add = BarButton::withText(QStringLiteral("+"));
    connect(add, &QAbstractButton::clicked, this, &ipad_BudgetSelTransactionViewController::add);
    navigationItem()->setLeftBarButton(add);
    BarButton* edit = BarButton::withText(QStringLiteral("Edit"));
    connect(edit, &QAbstractButton::clicked, this, [this, edit] {
        myTableView->setEditing(!myTableView->isEditing(), true);
        // The title is read back from the list after the switch, so it says "Done" while editing
        // is on.
        edit->setText(myTableView->isEditing() ? QStringLiteral("Done") : QStringLiteral("Edit"));
    });
    navigationItem()->setRightBarButton(edit);
    myTableView = new TableView(TableView::Style::Plain, page);
    myTableView->setGeometry(0, 0, 320, 600);
    m_tableLink.link(myTableView, this);
    return page;
}

void ipad_BudgetSelTransactionViewController::viewWillAppear(bool)
{
    navigationItem()->setTitleView(TabletArt::barTitle(QStringLiteral("Transactions"), 200));
    myTableView->reloadData();
}

int ipad_BudgetSelTransactionViewController::numberOfRowsInSection(TableView*, int)
{
    return budgetViewController ? budgetViewController->monthTransactionRowCount() : 0;
}

TableViewCell* ipad_BudgetSelTransactionViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // As in the budget list, the identifier stands for one cell type here, and the cast depends on
    // it.
    auto* cell = static_cast<ipad_ExpenseCell_NS*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("categoryTranCell")));
    if (!cell) {
        cell = new ipad_ExpenseCell_NS(QStringLiteral("categoryTranCell"));
        // This page handles no row choice, so a tap should leave no highlight behind.
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    }
    budgetViewController->fillMonthTransactionRow(cell, indexPath.row);
    return cell;
}

// A recurring transaction is not deleted by this call: the module asks first and deletes on the
// answer. Its row can therefore still be in the list after the reload.
void ipad_BudgetSelTransactionViewController::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                                                 IndexPath indexPath)
{
    if (style != TableViewCellEditingStyle::Delete || !budgetViewController)
        return;
    budgetViewController->deleteTransactionRow(indexPath.row);
    tableView->reloadData();
}

// Quick entry is opened through the module first and the popover closed after it. The close stands
// outside the test, so the page goes away even when there is no module to ask.
void ipad_BudgetSelTransactionViewController::add()
{
    if (budgetViewController)
        budgetViewController->addNewTranscationBtnAction();
    closeShellPopover(m_session);
}

// --- BudgetHistoryEditViewController

BudgetHistoryEditViewController::BudgetHistoryEditViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

QWidget* BudgetHistoryEditViewController::loadView()
{
    QWidget* page = plainPanel(nullptr, Palette::budgetAmountPage);
    page->resize(320, 416);
    amountText = amountRow(page, {QRect(10, 20, 300, 44), 12, 14, QRect(120, 7, 170, 30), 14});
    stopCell = new QPushButton(QStringLiteral("End the budget after this period"), page);
    stopCell->setGeometry(10, 84, 300, 44);
    stopCell->setStyleSheet(QStringLiteral("QPushButton { background: white; color: rgb(200,60,60); border: none;"
                                           " font: bold 14px 'Helvetica Neue'; }"));
    connect(stopCell, &QAbstractButton::clicked, this, &BudgetHistoryEditViewController::stopAfterThisPeriod);
    return page;
}

// The amount lives in tmpNumber: the entry helper reads and writes it through the two lambdas, and
// save takes it from there and not from the field's text. loadView must have made amountText
// before this runs.
void BudgetHistoryEditViewController::viewDidLoad()
{
    BarButton* cancelButton = BarButton::withImage(QStringLiteral("btn_Cancel.png"));
    cancelButton->setFixedSize(52, 30);
    BarButton* saveButton = BarButton::withImage(QStringLiteral("btn_save.png"));
    saveButton->setFixedSize(46, 30);
    connect(cancelButton, &QAbstractButton::clicked, this, &BudgetHistoryEditViewController::cancel);
    connect(saveButton, &QAbstractButton::clicked, this, &BudgetHistoryEditViewController::save);
    navigationItem()->setLeftBarButton(cancelButton);
    navigationItem()->setRightBarButton(saveButton);
    // Typed and pasted as every amount field: digits from the right, the one
    // limit, never negative.
    new BudgetAmountEntry(
        amountText, *m_session.zvnc, [this] { return tmpNumber; }, [this](Money amount) { tmpNumber = amount; });
    amountText->becomeFirstResponder();
}

void BudgetHistoryEditViewController::viewWillAppear(bool)
{
    // tmpNumber is set before the text is drawn from it, so field and value start out equal.
    // Without a period both start at zero.
    tmpNumber = budgetHistroy ? Money::fromAmount(budgetHistroy->amount()) : Money();
    // The sheet is titled with the budget's own category, so the amount typed
    // is plainly the period of the budget that was tapped.
    const BudgetTemplate* budget = budgetHistroy ? budgetHistroy->budgetTemplate() : nullptr;
    // Period, budget and category can each be missing; any gap along the chain ends in an empty
    // title.
    const Category* category = budget ? budget->category() : nullptr;
    setTitle(category ? category->categoryName() : QString());
    amountText->setText(tmpNumber.decimalText());
    TabletArt::showTabletBar(this);
}

void BudgetHistoryEditViewController::save()
{
    if (!budgetHistroy)
        return;
    // A cleared field and a zero both count as no amount. The note leaves the popover open, so the
    // user can go on typing.
    if (amountText->text().isEmpty() || tmpNumber.isZero()) {
        if (m_session.notices)
            m_session.notices->showNote(QStringLiteral("Note"), QStringLiteral("Amount is required."), QStringLiteral("OK"));
        return;
    }
    // A false result means the change did not go through; returning here keeps the typed amount on
    // screen and spares the module a reload.
    if (!m_session.actions.perform([&] { BudgetHistory::setPeriodAmount(*m_session.context, budgetHistroy, tmpNumber); }))
        return;
    closePopover();
    if (iBudgetViewController)
        iBudgetViewController->reFlashTableViewData();
}

void BudgetHistoryEditViewController::cancel()
{
    closePopover();
}

// Removes the periods after this one and reloads the module, but does not write tmpNumber: an
// amount typed and not saved stays unsaved. Unlike save, it does not close the popover.
void BudgetHistoryEditViewController::stopAfterThisPeriod()
{
    amountText->resignFirstResponder();
    if (!budgetHistroy)
        return;
    if (!m_session.actions.perform([&] { BudgetHistory::removePeriodsAfter(*m_session.context, budgetHistroy); }))
        return;
    if (iBudgetViewController)
        iBudgetViewController->reFlashTableViewData();
}

void BudgetHistoryEditViewController::closePopover()
{
    closeShellPopover(m_session);
}
