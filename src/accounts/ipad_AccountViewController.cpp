/*
 * Runs a screen whose four panels share one state object. A tap arrives as a panel's signal, a
 * slot here changes the state, rows are loaded from the store into it, and the panels draw what it
 * now holds. Actions that save, such as deleting an account or choosing a range, leave the
 * reloading to reloadFromStore and then scroll the register. The state is set up before the panels
 * show it, and the accounts are loaded before the register, which follows the chosen row. Action
 * sheets answer later, so what they ask about is remembered in between.
 */
#include "accounts/ipad_AccountViewController.h"

#include <QPushButton>

#include "accounts/AccountChartSource.h"
#include "accounts/AccountForm.h"
#include "accounts/AccountPanelParts.h"
#include "accounts/AccountsViewController.h"
#include "accounts/ipad_AccountEditViewController.h"
#include "accounts/ipad_AccountViewController_V.h"
#include "kit/ActionSheet.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/TableView.h"
#include "model/Accounts.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/RegisterRowActions.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/TabletRoot.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "screens/common/ScreenOpeners.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"

namespace {

// Compared with a transaction's recurringType in cellDeleteBtnPressed: a row with exactly this
// text is deleted at once, while a different text, even an empty one, brings up the question
// first.
const QString kNoRecurring = QStringLiteral("No Recurring");

const QSize kEditSheet(500, 544);
// Also the size of the quick entry and transaction sheets, so a change made for the account editor
// resizes those too.
const QSize kAddSheet(502, 564);
const QSize kCustomRangeSize(320, 360);
const QSize kListPopoverSize(320, 640);

} // namespace

// The header declares the state ahead of the panels, and members are built in declaration order,
// so the state exists when the panels are handed it. Keep that order.
ipad_AccountViewController::ipad_AccountViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Accounts"), parent)
    , listPanel(state, session)
    , registerPanel(state, session)
    , rangePanel(state)
    , chartPanel(state)
{
    // These are the entities whose changes mark the module for refilling. One that is drawn here
    // but missing from the list would leave old figures on screen.
    setShownEntities({"Accounts", "AccountType", "Transaction", "Category", "Payee", "Setting"});
}

ipad_AccountViewController::~ipad_AccountViewController() = default;

// --- The view

QWidget* ipad_AccountViewController::loadView()
{
    // The panels are made in the order they stack.
    auto* root = new QWidget;
    // Landscape is only the starting size; viewDidLoad lays the view out again for m_orientation.
    root->resize(moduleFrame(Orientation::Landscape).size());
    AccountsArt::fillBackground(root, AccountPanelParts::kModuleBackground);
    registerPanel.buildGround(root);
    listPanel.buildColumn(root);
    chartPanel.build(root, QRect(6, 462, 260, 180));
    rangePanel.buildButton(root);
    registerPanel.build(root);
    listPanel.buildPortraitStrip(root);
    // Built last because later siblings lie on top in Qt, and the open menu has to cover the
    // panels below it.
    rangePanel.buildMenu(root);
    return root;
}

void ipad_AccountViewController::viewDidLoad()
{
    // Has to run first: it replaces the whole state, which the calls below read.
    initMemoryDefine();
    rangePanel.showRange();
    // A stored name that menuName does not give back unchanged is replaced by the fallback name.
    // The start and end dates read with it stay as they are.
    if (AccountRangeMenu::menuName(state.dateRangeString) != state.dateRangeString)
        state.dateRangeString = AccountRangeMenu::kFallback;
    registerPanel.showFilters();
    connectPanels();
    // Passing false for isCurrentView keeps a held custom range popover from being presented again
    // while the view is still loading.
    reSetViewFrameByOrientation(m_orientation, false, 0);
}

void ipad_AccountViewController::connectPanels()
{
    connect(&listPanel, &ipad_AccountListPanel::rowChosen, this, &ipad_AccountViewController::SelectAccountAtIndexPath);
    connect(&listPanel, &ipad_AccountListPanel::editAccountAsked, this, &ipad_AccountViewController::openAccountEditor);
    // The lambda adds where the sheet opens and who answers it. The portrait list calls the same
    // method with its own view and itself.
    connect(&listPanel, &ipad_AccountListPanel::deleteAccountAsked, this,
            [this](int row) { askToDeleteAccount(row, view(), this); });
    connect(&listPanel, &ipad_AccountListPanel::accountListAsked, this,
            &ipad_AccountViewController::showAccountList_VAction);
    connect(&listPanel, &ipad_AccountListPanel::editingToggled, this,
            &ipad_AccountViewController::editAccountModuleBtnAction);
    connect(&registerPanel, &ipad_AccountRegisterPanel::transactionChosen, this,
            &ipad_AccountViewController::SelectTransactinAtIndexPath);
    connect(&registerPanel, &ipad_AccountRegisterPanel::clearedToggled, this,
            &ipad_AccountViewController::clearTranAction);
    connect(&registerPanel, &ipad_AccountRegisterPanel::duplicateAsked, this,
            &ipad_AccountViewController::cellDuplicateBtnPressed);
    connect(&registerPanel, &ipad_AccountRegisterPanel::deleteAsked, this,
            &ipad_AccountViewController::cellDeleteBtnPressed);
    connect(&registerPanel, &ipad_AccountRegisterPanel::startBalanceTapped, this,
            &ipad_AccountViewController::editAccountFromRightTableViewFotter);
    connect(&registerPanel, &ipad_AccountRegisterPanel::addTransactionAsked, this,
            &ipad_AccountViewController::addNewTranscationBtnAction);
    connect(&registerPanel, &ipad_AccountRegisterPanel::kindFilterTapped, this,
            &ipad_AccountViewController::transcationTypeBtnAction);
    connect(&registerPanel, &ipad_AccountRegisterPanel::clearedFilterTapped, this,
            &ipad_AccountViewController::clearBtnAction);
    // The signal carries a name but the slot takes a position. A name that is not in the list
    // gives -1, for which the slot finds no name and returns.
    connect(&rangePanel, &ipad_AccountRangePanel::rangeChosen, this, [this](const QString& name) {
        dataRangeBtnAction(int(AccountRangeMenu::names().indexOf(name)));
    });
}

void ipad_AccountViewController::initMemoryDefine()
{
    // Without settings or zvnc nothing stored can be read, so the range starts as all dates with
    // both dates null.
    const AccountRangeMenu::Range range = m_session.settings && m_session.zvnc
        ? AccountRangeMenu::stored(*m_session.zvnc, *m_session.settings)
        : AccountRangeMenu::Range{AccountRangeMenu::kAllDates, {}, {}};
    // Assigning a fresh state resets the rows, the filters and the choice together, so the range
    // has to be written in after it.
    state = AccountModuleState();
    state.dateRangeString = range.name;
    state.startDate = range.startDate;
    state.endDate = range.endDate;
    state.setChartMonths();
}

void ipad_AccountViewController::viewWillAppear(bool)
{
    // getDataSouce dereferences the context, so it must not be reached without one.
    if (!m_session.context)
        return;
    getDataSouce();
    listPanel.reload();
    // Redraws the rows the state already holds; getTranscationDateSouce is not called on this
    // path.
    registerPanel.rightTableView->reloadData();
}

// --- Refreshing

void ipad_AccountViewController::reloadFromStore()
{
    if (!m_session.context)
        return;
    rangePanel.setButtonText(state.dateRangeString);
    // Comes before the register, because getTranscationDateSouce takes its name and rows from the
    // account row shown in the state.
    getDataSouce();
    if (!m_clearing) {
        // A row's own check mark moves the sums itself and keeps the rows.
        getTranscationDateSouce();
        registerPanel.rightTableView->reloadData();
    }
    // The chart and the list are refreshed during a cleared toggle as well; only the register's
    // rows are left alone.
    getChartTranscationDataSource();
    chartPanel.reDraw();
    listPanel.reload();
    hideMenu();
}

bool ipad_AccountViewController::sortsAscending() const
{
    // Only the exact text "ASC" sorts ascending. Other values, and missing settings, count as
    // descending.
    return m_session.settings && m_session.settings->sortType() == QLatin1String("ASC");
}

void ipad_AccountViewController::scrollRegisterBySortType()
{
    if (m_session.settings)
        registerPanel.scrollBySortType(m_session.settings->sortType());
}

// --- The list

void ipad_AccountViewController::getDataSouce()
{
    state.loadAccounts(*m_session.context);
    listPanel.showNetWorth();
    showAccounts();
}

void ipad_AccountViewController::showAccounts()
{
    listPanel.showAccounts(isV);
    // With no rows there is nothing to filter or to limit by date, so the range button and the
    // register's controls are hidden together.
    const bool rows = !state.accountArray.isEmpty();
    rangePanel.dateDurBtn->setVisible(rows);
    registerPanel.showControls(rows);
}

void ipad_AccountViewController::SelectAccountAtIndexPath(int row)
{
    hideMenu();
    // An open swipe belongs to a row of the old register, so it is closed before the rows are
    // replaced.
    registerPanel.rightTableView->closeSwipe();
    // The row is chosen before both loads, which read the choice from the state. The scroll comes
    // after the table's reload, when the new last row exists.
    state.chooseRow(row);
    getTranscationDateSouce();
    getChartTranscationDataSource();
    registerPanel.rightTableView->reloadData();
    registerPanel.scrollToLastRow();
    chartPanel.reDraw();
}

void ipad_AccountViewController::editAccountModuleBtnAction()
{
    hideMenu();
    listPanel.toggleEditing();
}

void ipad_AccountViewController::askToDeleteAccount(int row, QWidget* inView, ActionSheetDelegate* answeredBy)
{
    // The "All" row has no account and a row out of range yields an empty entry, so both end here
    // without a question.
    const Accounts* account = state.accountArray.value(row).accountsItem;
    if (!account)
        return;
    // The sheet is answered after this method has returned. Whichever list asked, the answer ends
    // in deleteAccountAtDeleteIndex, which finds the account again by this index.
    state.deleteIndex = row;
    PromptPresenter::actionSheet(inView, AccountsViewController::deleteQuestion(account->accName()), answeredBy,
                                 QStringLiteral("Cancel"), QStringLiteral("Delete"));
}

void ipad_AccountViewController::deleteAccountAtDeleteIndex()
{
    Accounts* account = state.accountArray.value(state.deleteIndex).accountsItem;
    if (!account)
        return;
    // The module fills again from the save's announcement, on the "All" row.
    state.indexOfAccount = -1;
    // The choice is reset before the delete, because the refill it sets off reads the choice while
    // the deletion is still being saved.
    state.lastSelectRow = 0;
    AccountForm::deleteAccount(m_session, account);
    scrollRegisterBySortType();
}

void ipad_AccountViewController::openAccountEditor(Accounts* account)
{
    hideMenu();
    auto* editor = new ipad_AccountEditViewController(m_session);
    // A null account means a new one: the form gets the add type and the 502 by 564 sheet. With an
    // account it gets the edit type and the 500 by 544 sheet.
    editor->form.typeOftodo = account ? AccountForm::kIpadEdit : AccountForm::kIpadAdd;
    editor->form.accounts = account;
    presentSheet(editor, account ? kEditSheet : kAddSheet);
}

int ipad_AccountViewController::accountRowCount() const
{
    return int(state.accountArray.size());
}

Accounts* ipad_AccountViewController::accountAtRow(int row) const
{
    return state.accountArray.value(row).accountsItem;
}

void ipad_AccountViewController::fillAccountRow(ipad_AccountCell* cell, int row, bool editing) const
{
    // Both lists fill their cells through this one function, so a change to how a row looks
    // reaches the portrait popover too.
    ipad_AccountListPanel::configureAccountCell(cell, state, *m_session.zvnc, row, editing);
}

IndexPath ipad_AccountViewController::lastChosenAccountRow() const
{
    // The remembered row can lie outside a list that has since shrunk. With three rows, 0 to 2
    // give a path, while -1 or 3 give an empty one, which the popover's reselect skips.
    if (state.lastSelectRow < 0 || state.lastSelectRow >= state.accountArray.size())
        return {};
    return IndexPath::forRow(state.lastSelectRow, state.lastSelectSection);
}

void ipad_AccountViewController::whenAccountsRefilled(QObject* receiver, std::function<void()> refilled)
{
    // The receiver is the connection's context object, so Qt drops the connection when it is
    // destroyed and the callback cannot run on a popover list that is gone.
    connect(&listPanel, &ipad_AccountListPanel::reloaded, receiver, std::move(refilled));
}

std::unique_ptr<ChartViewDelegate> ipad_AccountViewController::makeAccountChartSource() const
{
    return std::make_unique<AccountChartSource>(state);
}

void ipad_AccountViewController::chooseAccountRow(int row)
{
    // Marks the row in the module's own list too, so that a choice made in the popover is also
    // visible there, then follows the same path as a tap.
    listPanel.leftTableView->selectRowAtIndexPath(IndexPath::forRow(row, 0));
    SelectAccountAtIndexPath(row);
}

void ipad_AccountViewController::addNewAccountBtnAction()
{
    openAccountEditor(nullptr);
}

void ipad_AccountViewController::presentSheet(ViewController* editor, const QSize& size)
{
    auto* navigation = new NavigationController(editor);
    TabletArt::styleTabletBar(navigation);
    // With a tablet root the sheet gets the size asked for. Without one it is presented modally
    // and the size is not used.
    if (m_session.tabletRoot)
        m_session.tabletRoot->presentSheet(navigation, size);
    else
        presentModal(navigation, true);
}

void ipad_AccountViewController::addNewTranscationBtnAction()
{
    hideMenu();
    if (state.accountArray.isEmpty()) {
        PromptPresenter::alert(QStringLiteral("Note"),
                               QStringLiteral("You must have at least one account to add a transaction. You can create "
                                              "accounts in the \"Account\" module."),
                               nullptr, QStringLiteral("OK"));
        return;
    }
    // On the "All" row shownAccount gives none, so the entry sheet is opened without an account
    // chosen for it.
    presentSheet(m_session.openers->makeQuickEntry(shownAccount()), kAddSheet);
}

// --- The date range

void ipad_AccountViewController::dateDurBtnAction()
{
    rangePanel.toggleMenu();
}

void ipad_AccountViewController::dataRangeBtnAction(int button)
{
    // A position outside the menu gives an empty name and changes nothing.
    const QString name = AccountRangeMenu::names().value(button);
    if (name.isEmpty())
        return;
    state.dateRangeString = name;
    rangePanel.markMenu(name);
    // The custom choice has no days yet. Only the name changes here, and the earlier dates stay in
    // the state until the picker hands its days to chooseCustomRange.
    if (name == AccountRangeMenu::kCustom) {
        rangePanel.setButtonText(name);
        showCustomRangePopover();
    } else {
        chooseRange(AccountRangeMenu::resolve(*m_session.zvnc, name));
    }
    hideMenu();
}

void ipad_AccountViewController::chooseCustomRange(const QDateTime& start, const QDateTime& end)
{
    chooseRange({AccountRangeMenu::kCustom, start, end});
}

void ipad_AccountViewController::chooseRange(const AccountRangeMenu::Range& range)
{
    state.dateRangeString = range.name;
    state.startDate = range.startDate;
    state.endDate = range.endDate;
    setDateDurDescByDate();
    // The name and both dates are already in the state here, because the refill that this save
    // sets off loads by them. Scrolling follows, once the rows are new.
    m_rangeChoice.choose({range.name, range.startDate, range.endDate});
    scrollRegisterBySortType();
}

QRect ipad_AccountViewController::customRangeAnchor() const
{
    // Used both when the popover opens and when the screen turns, so it follows the layout: x runs
    // from 20 to 140 in portrait and from 340 to 460 in landscape.
    return isV ? QRect(20, 32, 120, 40) : QRect(340, 6, 120, 40);
}

void ipad_AccountViewController::showCustomRangePopover()
{
    ShellActions* shell = m_session.shell;
    if (!shell)
        return;
    // The kind marked here is what reSetViewFrameByOrientation checks to decide what happens to
    // the popover when the screen turns.
    shell->presenter().markKindShown(kCustomRangePopover);
    auto* picker = new CustomDateRangeViewController(m_session);
    picker->moduleString = QStringLiteral("ACCOUNT");
    picker->iAccountViewController = this;
    auto* popover = new Popover(new NavigationController(picker), this);
    popover->setPopoverContentSize(kCustomRangeSize);
    popover->setDelegate(this);
    shell->presenter().hold(ShellPresenter::FirstLevel, popover);
    popover->presentPopoverFromRect(customRangeAnchor(), view(), Popover::ArrowDirectionUp);
}

void ipad_AccountViewController::setDateDurDescByDate()
{
    if (rangePanel.dateDurDesc)
        rangePanel.showCaption();
}

// --- The filters

void ipad_AccountViewController::transcationTypeBtnAction()
{
    hideMenu();
    // The filter concerns the register alone, so the accounts and the chart are not loaded again.
    // The same holds for the cleared filter below.
    state.nextKind();
    registerPanel.showFilters();
    getTranscationDateSouce();
    registerPanel.rightTableView->reloadData();
}

void ipad_AccountViewController::clearBtnAction()
{
    hideMenu();
    state.nextClearedState();
    registerPanel.showFilters();
    getTranscationDateSouce();
    registerPanel.rightTableView->reloadData();
}

// --- The chart

void ipad_AccountViewController::getChartTranscationDataSource()
{
    if (m_session.context)
        state.loadChart(*m_session.context);
}

// --- The register

void ipad_AccountViewController::getTranscationDateSouce()
{
    state.loadRegister(*m_session.context, sortsAscending());
    // There are three cases: a row with an account shows its name, a row without one is the "All"
    // row, and no row at all clears the name.
    if (const AccountCount* row = state.shownRow())
        listPanel.showAccountName(row->accountsItem ? row->accountsItem->accName() : QStringLiteral("All Accounts"));
    else
        listPanel.showAccountName(QString());
    registerPanel.showFigures();
}

void ipad_AccountViewController::SelectTransactinAtIndexPath(int row)
{
    Transaction* t = state.transactionArray.value(row).t;
    // A row can still be on screen after its transaction was deleted, until the next refill, so
    // each row action checks this first.
    if (!t || t->isDeleted())
        return;
    presentSheet(m_session.openers->makeTransactionSheet(t), kAddSheet);
}

void ipad_AccountViewController::clearTranAction(int row)
{
    Transaction* t = state.transactionArray.value(row).t;
    if (!t || t->isDeleted())
        return;
    // The save's announcement can call reloadFromStore before toggleCleared returns. The flag is
    // up for just that time, so the tapped row keeps its place in the register.
    m_clearing = true;
    const bool saved = RegisterRowActions::toggleCleared(m_session, t);
    m_clearing = false;
    // The sums move only if the save went through. The figures and this one row are redrawn either
    // way, so the check mark shows what the transaction holds.
    if (saved)
        state.clearedChanged(t);
    registerPanel.showFigures();
    registerPanel.rightTableView->reloadRowsAtIndexPaths({IndexPath::forRow(row, 0)});
}

void ipad_AccountViewController::cellDuplicateBtnPressed(int row)
{
    Transaction* t = state.transactionArray.value(row).t;
    if (!t || t->isDeleted())
        return;
    // The new row appears through the store's announcement, so nothing is added to the state here.
    RegisterRowActions::duplicate(m_session, t);
    scrollRegisterBySortType();
}

void ipad_AccountViewController::cellDeleteBtnPressed(int row)
{
    Transaction* t = state.transactionArray.value(row).t;
    if (!t || t->isDeleted())
        return;
    if (t->recurringType() == kNoRecurring) {
        deleteTransaction(t);
        return;
    }
    // Kept for clickedButtonAtIndex. The sheet's tag tells that answer apart from an account
    // deletion, which carries no such tag.
    m_pendingDelete = t;
    PromptPresenter::actionSheet(
        view(), QStringLiteral("This will also delete all its future transactions. Are you sure you want to do this?"),
        this, QStringLiteral("Cancel"), QStringLiteral("Remove"))
        .setTag(kRecurringDeleteSheet);
}

void ipad_AccountViewController::deleteTransaction(Transaction* t)
{
    RegisterRowActions::remove(m_session, t);
    scrollRegisterBySortType();
}

void ipad_AccountViewController::editAccountFromRightTableViewFotter()
{
    // An index of -1 means that no row is swiped open. Otherwise the tap only closes the swipe,
    // and a second tap is needed to reach the editor.
    if (registerPanel.swipCellIndex() != -1) {
        registerPanel.rightTableView->closeSwipe();
        return;
    }
    if (Accounts* account = shownAccount())
        openAccountEditor(account);
}

void ipad_AccountViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    if (actionSheet->tag() == kRecurringDeleteSheet) {
        Transaction* t = m_pendingDelete;
        // Cleared before deleting, so one answer cannot be used twice. The check that follows
        // covers a transaction deleted while the sheet was open.
        m_pendingDelete = nullptr;
        if (t && !t->isDeleted())
            deleteTransaction(t);
        return;
    }
    // A sheet without the recurring tag is taken as the account question, so a further kind of
    // sheet needs its own tag and branch above.
    deleteAccountAtDeleteIndex();
}

// --- Popovers and the two layouts

bool ipad_AccountViewController::popoverControllerShouldDismissPopover(Popover*)
{
    if (m_session.shell)
        m_session.shell->presenter().markClosed();
    // Returning false keeps the popover open, which is how the custom range picker stays until it
    // is answered.
    if (!isShowAccListPop)
        return false;
    isShowAccListPop = false;
    return true;
}

void ipad_AccountViewController::showAccountList_VAction()
{
    hideMenu();
    ShellActions* shell = m_session.shell;
    // The shell's presenter holds the popover, so without a shell the list cannot open and the
    // same alert is shown.
    if (state.accountArray.isEmpty() || !shell) {
        PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("No account. You can add it by \"+\" button."),
                               nullptr, QStringLiteral("OK"));
        return;
    }
    shell->presenter().markKindShown(kAccountListPopover);
    isShowAccListPop = true;
    auto* list = new ipad_AccountViewController_V(m_session);
    list->iAccountViewController = this;
    auto* navigation = new NavigationController(list);
    navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
    auto* popover = new Popover(navigation, this);
    popover->setPopoverContentSize(kListPopoverSize);
    popover->setDelegate(this);
    shell->presenter().hold(ShellPresenter::FirstLevel, popover);
    popover->presentPopoverFromRect(QRect(183, 0, 1, 40), view(), Popover::ArrowDirectionUp);
}

void ipad_AccountViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double)
{
    m_orientation = orientation;
    // Set before the layout calls, since showAccounts and customRangeAnchor read it.
    isV = isPortrait(orientation);
    view()->setGeometry(moduleFrame(orientation));
    registerPanel.layOut(isV);
    rangePanel.layOut(isV);
    listPanel.setPortrait(isV);
    chartPanel.setVisible(!isV);
    showAccounts();
    hideMenu();

    Popover* held = m_session.shell ? m_session.shell->presenter().AddPopoverController() : nullptr;
    // Turning closes the account list popover in either direction. The custom range popover is
    // presented again at its new anchor, but only when this module is the one on display.
    if (held && popoverCode() == kAccountListPopover)
        held->dismissPopoverAnimated(true);
    else if (held && popoverCode() == kCustomRangePopover && isCurrentView)
        held->presentPopoverFromRect(customRangeAnchor(), view(), Popover::ArrowDirectionUp);
    registerPanel.rightTableView->reloadData();
}
