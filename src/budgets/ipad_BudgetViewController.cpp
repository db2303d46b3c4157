/*
 * Runs the tablet's budgets module around one BudgetModuleState, which is loaded from the store
 * and drawn by four panels. The panels answer with signals; connectPanels leads these to handlers
 * that change the state and redraw, or open a sheet or popover. Two styles share the state, and
 * isNewBudgetStyle decides which root widget shows and which load path runs. The old style loads
 * budgets, then the chosen budget's history, then the shown period's rows; the new one sets the
 * month, then loads its budgets and their rows. Changes to stored data made here go through the
 * session's actions.
 */
#include "budgets/ipad_BudgetViewController.h"

#include <QPushButton>
#include <memory>

#include "budgets/BudgetPanelParts.h"
#include "budgets/BudgetScreenParts.h"
#include "budgets/TransferViewController_NS.h"
#include "budgets/ipad_BudgetEditViewController.h"
#include "budgets/ipad_BudgetEditViewController_New.h"
#include "budgets/ipad_BudgetPopovers.h"
#include "budgets/ipad_BudgetSetUpViewController.h"
#include "kit/ActionSheet.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/TableView.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/TabletRoot.h"
#include "screens/common/ScreenOpeners.h"
#include "services/MaintenanceNotices.h"
#include "services/RegisterActions.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "widgets/ClearCusBtn.h"

namespace {

// Kinds marked on the shell before a popover opens. reSetViewFrameByOrientation compares them with
// popoverCode() to decide which popover has to close when the tablet turns.
constexpr int kBudgetRowPopover = 6;
constexpr int kTransferPopover = 7;
const QString kNoRecurring = QStringLiteral("No Recurring");

} // namespace

ipad_BudgetViewController::ipad_BudgetViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Budgets"), parent)
    , listPanel(state, session)
    , periodPanel(state, session)
    , monthPanel(state, session)
    , monthRowsPanel(state, session)
{
    // "Setting" joins the budget entities because reloadFromStore reads the chosen style from the
    // settings; the shared set itself is copied, not changed.
    QSet<QString> shown = BudgetScreenParts::kBudgetEntities;
    shown.insert(QStringLiteral("Setting"));
    setShownEntities(shown);
    initMemoryDefine();
}

ipad_BudgetViewController::~ipad_BudgetViewController() = default;

void ipad_BudgetViewController::initMemoryDefine()
{
    // Assigned in place on purpose: periodPanel holds a reference to this very object, so the
    // state may be reset but never moved elsewhere.
    state = BudgetModuleState();
}

// Choosing a budget changes nothing in the store, so the module is marked as needing a reload by
// hand before the refresh is asked for.
void ipad_BudgetViewController::reloadNow()
{
    setNeedsReload();
    reFlashTableViewData();
}

// --- The rows the portrait popovers show

int ipad_BudgetViewController::budgetRowCount() const
{
    return int(state.budgetArray.size());
}

// Uses the list panel's own static routine, so popover rows and panel rows are drawn by the same
// code.
void ipad_BudgetViewController::fillBudgetRow(ipad_BudgetCell* cell, int row) const
{
    ipad_BudgetListPanel::configureBudgetCell(cell, state, *m_session.zvnc, row);
}

// Null for a row outside the list. Callers that mean to edit must stop there, since
// openOldStyleEditor reads null as "add".
BudgetTemplate* ipad_BudgetViewController::budgetAtRow(int row) const
{
    return row >= 0 && row < state.budgetArray.size() ? state.budgetArray.at(row).bt : nullptr;
}

// The remembered row can outlive the list it came from: with lastSelectRow at 3 and three budgets
// left, rows run from 0 to 2 and the answer is an invalid path, which callers take as no
// selection.
IndexPath ipad_BudgetViewController::lastChosenBudgetRow() const
{
    const int row = state.lastSelectRow;
    if (row < 0 || row >= state.budgetArray.size())
        return {};
    return IndexPath(state.lastSelectSection, row);
}

// lastSelectRow and lastSelectSection are what lastChosenBudgetRow hands back for the highlight;
// indexOfBudgetArray is set to the same row beside them. All are in place before the reload reads
// the state.
void ipad_BudgetViewController::chooseBudgetRow(IndexPath row)
{
    state.lastSelectRow = row.row;
    state.lastSelectSection = row.section;
    state.indexOfBudgetArray = row.row;
    reloadNow();
}

bool ipad_BudgetViewController::offersTransfer() const
{
    // The button needs a value of at least 2: 1 gives false, 2 gives true.
    return state.currentBudgetItem > 1;
}

int ipad_BudgetViewController::monthTransactionRowCount() const
{
    return int(state.dataSouceList.size());
}

void ipad_BudgetViewController::fillMonthTransactionRow(ipad_ExpenseCell_NS* cell, int row) const
{
    ipad_BudgetMonthRowsPanel::configureNewStyleTranscationCell(cell, state, *m_session.zvnc, row);
}

// --- The view

QWidget* ipad_BudgetViewController::loadView()
{
    // The panels are made in the order they stack.
    QWidget* page = BudgetPanelParts::card(nullptr, Palette::budgetModulePage);
    page->resize(974, 704);
    oldBudgetView = new QWidget(page);
    listPanel.build(oldBudgetView);
    periodPanel.build(oldBudgetView);
    // Must follow periodPanel.build, which makes the RightHistoryView that the strip is put into.
    listPanel.buildPortraitStrip(periodPanel.RightHistoryView);
    sNewBudgetView = new QWidget(page);
    monthPanel.build(sNewBudgetView);
    monthRowsPanel.build(sNewBudgetView);
    // Both roots are big enough for either orientation, 974 by 704 or 718 by 960, so a turn
    // resizes the page around them and they can keep this size.
    oldBudgetView->setGeometry(0, 0, 1024, 1004);
    sNewBudgetView->setGeometry(0, 0, 1024, 1004);
    // Without settings the old style shows.
    isNewBudgetStyle = m_session.settings && m_session.settings->budgetNewStyle();
    sNewBudgetView->setVisible(isNewBudgetStyle);
    oldBudgetView->setVisible(!isNewBudgetStyle);
    connectPanels();
    return page;
}

// Budget deletions from both styles meet in deleteBudgetRow, as both lists index the same
// budgetArray. The two rowChosen signals of the transaction lists go through lambdas that add the
// table they came from, because a transfer's popover is placed beside the tapped cell.
void ipad_BudgetViewController::connectPanels()
{
    connect(&listPanel, &ipad_BudgetListPanel::rowChosen, this, &ipad_BudgetViewController::chooseOldStyleBudget);
    connect(&listPanel, &ipad_BudgetListPanel::editBudgetAsked, this,
            [this](int row) { openOldStyleEditor(state.budgetArray[row].bt); });
    connect(&listPanel, &ipad_BudgetListPanel::addBudgetAsked, this, &ipad_BudgetViewController::addNewBudgetBtnAction);
    connect(&listPanel, &ipad_BudgetListPanel::deleteBudgetAsked, this, &ipad_BudgetViewController::deleteBudgetRow);
    connect(&listPanel, &ipad_BudgetListPanel::editingToggled, this,
            &ipad_BudgetViewController::editBudgetModuleBtnAction);
    connect(&listPanel, &ipad_BudgetListPanel::transferAsked, this, &ipad_BudgetViewController::addTransfer);
    connect(&listPanel, &ipad_BudgetListPanel::budgetListAsked, this,
            &ipad_BudgetViewController::showBudgetListBtn_VAction);

    connect(&periodPanel, &ipad_BudgetPeriodPanel::rowChosen, this,
            [this](int row) { openTransactionRow(periodPanel.rightTableView, row); });
    connect(&periodPanel, &ipad_BudgetPeriodPanel::deleteRowAsked, this, &ipad_BudgetViewController::deleteTransactionRow);
    connect(&periodPanel, &ipad_BudgetPeriodPanel::clearedToggled, this, &ipad_BudgetViewController::clearTranAction);
    connect(&periodPanel, &ipad_BudgetPeriodPanel::addTransactionAsked, this,
            &ipad_BudgetViewController::addNewTranscationBtnAction);
    connect(&periodPanel, &ipad_BudgetPeriodPanel::pagedBack, this, &ipad_BudgetViewController::historyLeftBtnAction);
    connect(&periodPanel, &ipad_BudgetPeriodPanel::pagedForward, this, &ipad_BudgetViewController::historyRightBtnAction);
    connect(&periodPanel, &ipad_BudgetPeriodPanel::periodDetailAsked, this,
            &ipad_BudgetViewController::historyDetailBtnAction);

    connect(&monthPanel, &ipad_BudgetMonthPanel::lastMonthAsked, this, &ipad_BudgetViewController::lastMonthBtnPressed);
    connect(&monthPanel, &ipad_BudgetMonthPanel::nextMonthAsked, this, &ipad_BudgetViewController::nextMonthBtnPressed);
    connect(&monthPanel, &ipad_BudgetMonthPanel::setUpAsked, this, &ipad_BudgetViewController::setUpBtnAction);
    connect(&monthPanel, &ipad_BudgetMonthPanel::transferAsked, this, &ipad_BudgetViewController::addTransfer_NS);
    connect(&monthPanel, &ipad_BudgetMonthPanel::rowChosen, this, &ipad_BudgetViewController::chooseMonthBudget);
    connect(&monthPanel, &ipad_BudgetMonthPanel::editBudgetAsked, this, &ipad_BudgetViewController::editBudgetAction);
    connect(&monthPanel, &ipad_BudgetMonthPanel::deleteBudgetAsked, this, &ipad_BudgetViewController::deleteBudgetRow);

    connect(&monthRowsPanel, &ipad_BudgetMonthRowsPanel::rowChosen, this,
            [this](int row) { openTransactionRow(monthRowsPanel.rightTableView_New, row); });
    connect(&monthRowsPanel, &ipad_BudgetMonthRowsPanel::deleteRowAsked, this,
            &ipad_BudgetViewController::deleteTransactionRow);
    connect(&monthRowsPanel, &ipad_BudgetMonthRowsPanel::addTransactionAsked, this,
            &ipad_BudgetViewController::addNewTranscationBtnAction);
}

// --- Refresh

void ipad_BudgetViewController::reloadFromStore()
{
    // Called for its effect: it makes sure the page and its panels exist before they are used
    // below.
    view();
    const bool wasNewStyle = isNewBudgetStyle;
    isNewBudgetStyle = m_session.settings && m_session.settings->budgetNewStyle();
    sNewBudgetView->setVisible(isNewBudgetStyle);
    oldBudgetView->setVisible(!isNewBudgetStyle);
    // A switch of style shows panels laid out for the other one (the new
    // style's transactions header was set aside): they are placed again at
    // the orientation of the moment, not only at the next turn.
    if (isNewBudgetStyle != wasNewStyle)
        layOutPanels(!isV);
    // The new style has its own load path; the steps after this block belong to the old one.
    if (isNewBudgetStyle) {
        showMonth();
        return;
    }
    getDataSouce();
    showSelectedBudget();
    listPanel.reload();
    if (!state.amountArray.isEmpty())
        listPanel.reselect();
}

// Serves a full reload as well as a tap in the list. The history comes before the rows, because
// the rows belong to the period picked out of that history.
void ipad_BudgetViewController::showSelectedBudget()
{
    budgetHistoryDateSource();
    getTranscationDateSouce();
    periodPanel.showHistory();
    periodPanel.reload();
}

// Paging moves within the history already loaded, so budgetHistoryDateSource is not run again; the
// caller has changed indexOfHistoryArray beforehand.
void ipad_BudgetViewController::showShownPeriod()
{
    getTranscationDateSouce();
    periodPanel.reload();
    setHistoryDataPanel();
}

// The month is settled before anything is loaded for it, budgets come before the chosen budget's
// rows, and the selection is put back last, on a list that is already filled.
void ipad_BudgetViewController::showMonth()
{
    monthPanel.setPortrait(isV);
    setMonthTitleByIndex();
    getDataSouce_New();
    getTranscationDateSouce_New();
    monthPanel.reload();
    monthRowsPanel.reload();
    monthPanel.reselect();
}

void ipad_BudgetViewController::getDataSouce()
{
    state.loadBudgets(*m_session.context, Clock::now());
    listPanel.showTotals();
    // isV is true in portrait, so this runs in landscape. The period panel is told in both
    // orientations, but its first call takes landscape and its second portrait, hence the opposite
    // signs.
    if (!isV)
        listPanel.showBudgetsExist(!state.budgetArray.isEmpty());
    periodPanel.showHistoryView(!isV);
    periodPanel.placeEmptyNote(isV);
}

void ipad_BudgetViewController::getDataSouce_New()
{
    state.loadMonthBudgets(*m_session.context);
    monthPanel.showTotals();
}

void ipad_BudgetViewController::getTranscationDateSouce()
{
    state.loadPeriodRows();
    periodPanel.showPeriodRows();
}

void ipad_BudgetViewController::getTranscationDateSouce_New()
{
    state.loadMonthRows();
    monthRowsPanel.showRows(isV);
}

void ipad_BudgetViewController::budgetHistoryDateSource()
{
    state.loadHistory(Clock::now());
    // The captions describe a chosen budget; with none there is nothing to write in them.
    if (state.selectedBudget())
        periodPanel.showCaptions();
}

void ipad_BudgetViewController::setHistoryDataPanel()
{
    periodPanel.showPanels();
}

void ipad_BudgetViewController::historyLeftBtnAction()
{
    // Tested before the step: from index 1 the button hides as the index becomes 0, from index 2
    // it stays. The right button is shown because a step back leaves a later period to return to.
    periodPanel.historyLeftBtn->setVisible(state.indexOfHistoryArray != 1);
    periodPanel.historyRightBtn->show();
    --state.indexOfHistoryArray;
    showShownPeriod();
}

void ipad_BudgetViewController::historyRightBtnAction()
{
    const int n = int(state.historyArray.size());
    periodPanel.historyLeftBtn->show();
    // Already at the end, for example at index 4 of 5: the button hides and the index stays.
    if (state.indexOfHistoryArray == n - 1 && state.indexOfHistoryArray >= 1) {
        periodPanel.historyRightBtn->hide();
        return;
    }
    // Looks one step ahead. With 5 periods, a press at index 3 gives 3 + 2 = 5, so the button
    // hides as index 4, the last, is reached; at index 2 the sum is 4 and it stays.
    periodPanel.historyRightBtn->setVisible(state.indexOfHistoryArray + 2 != n);
    ++state.indexOfHistoryArray;
    showShownPeriod();
}

// --- Month of the new style

void ipad_BudgetViewController::setMonthTitleByIndex()
{
    // The state turns dateTitleIndex into a month first, then the panel draws the title from it.
    state.setMonthByIndex();
    monthPanel.showMonthTitle();
}

// dateTitleIndex keeps to -1, 0 and 1. A step back is taken from 1 or 0; at -1 the press does
// nothing.
void ipad_BudgetViewController::lastMonthBtnPressed()
{
    if (state.dateTitleIndex != 0 && state.dateTitleIndex != 1)
        return;
    --state.dateTitleIndex;
    monthPanel.showMonthArrows();
    showMonth();
}

// The mirror of lastMonthBtnPressed: a step forward is taken from -1 or 0, and at 1 the press does
// nothing.
void ipad_BudgetViewController::nextMonthBtnPressed()
{
    if (state.dateTitleIndex != -1 && state.dateTitleIndex != 0)
        return;
    ++state.dateTitleIndex;
    monthPanel.showMonthArrows();
    showMonth();
}

// --- Choices in the lists

void ipad_BudgetViewController::chooseOldStyleBudget(int row)
{
    // The tap came from the list itself, so the list is not reloaded as it is in chooseBudgetRow;
    // the chosen budget's history and rows are enough.
    state.lastSelectRow = row;
    state.lastSelectSection = 0;
    state.indexOfBudgetArray = row;
    showSelectedBudget();
}

// The rows are loaded before the portrait popover opens, because that popover reads them from
// dataSouceList through this module.
void ipad_BudgetViewController::chooseMonthBudget(int row)
{
    state.lastSelectRow = row;
    state.lastSelectSection = 0;
    state.indexOfBudgetArray = row;
    getTranscationDateSouce_New();
    monthRowsPanel.reload();
    if (isV)
        openSelectedBudgetTransactions(monthPanel.leftTableView_New, row);
}

void ipad_BudgetViewController::openTransactionRow(TableView* table, int row)
{
    if (row < 0 || row >= state.dataSouceList.size())
        return;
    // Copied, not referenced, so the entry stays whole even if the list is rebuilt while a screen
    // is being opened.
    const BudgetDetailClassType entry = state.dataSouceList[row];
    // Whatever is not a transaction row is handled as a transfer; both openers return quietly if
    // the entry lacks its object.
    if (entry.dct != BudgetDetailClassType::TransactionRow)
        openTransfer(entry, table, row);
    else
        openTransaction(entry);
}

// --- Rows

void ipad_BudgetViewController::clearTranAction(ClearCusBtn* toggle)
{
    // A toggle with no transaction attached has nothing to store.
    if (!toggle->t)
        return;
    const bool cleared = !toggle->isSelected();
    // The button changes at once and the store follows. If the change fails, the button is turned
    // back, so it does not show a state that was not saved.
    toggle->setSelected(cleared);
    RegisterActions actions(*m_session.context, *m_session.zvdc, m_session.documentsPath);
    if (!m_session.actions.perform([&] { actions.setCleared(toggle->t, cleared); }))
        toggle->setSelected(!cleared);
}

// --- Deleting

void ipad_BudgetViewController::deleteBudgetRow(int row)
{
    if (!state.hasBudgetRow(row))
        return;
    deleteIndex = row;
    // The pointer is taken out first, because the deletion can lead to a reload that rebuilds
    // budgetArray, after which the row number may mean another budget.
    BudgetTemplate* budget = state.budgetArray[row].bt;
    // The first budget is shown once the list follows the deletion.
    state.dataSouceList.clear();
    state.indexOfBudgetArray = 0;
    m_session.actions.perform([&] { m_session.zvdc->deleteBudgetRel(budget); });
}

// Three ways out: a transfer is deleted at once, so is a transaction that does not recur, and a
// recurring one waits for the answer to a question, handled in clickedButtonAtIndex.
void ipad_BudgetViewController::deleteTransactionRow(int row)
{
    if (row < 0 || row >= state.dataSouceList.size())
        return;
    const BudgetDetailClassType& entry = state.dataSouceList[row];
    if (entry.dct != BudgetDetailClassType::TransactionRow) {
        if (BudgetTransfer* transfer = entry.budgetTransfer)
            m_session.actions.perform([&] { m_session.zvdc->deleteTransferRel(transfer); });
        return;
    }
    if (!entry.transaction)
        return;
    if (entry.transaction->recurringType() == kNoRecurring) {
        // entry refers into dataSouceList, so the pointer is copied out and the deletion does not
        // depend on the list staying as it is.
        Transaction* transaction = entry.transaction;
        m_session.actions.perform([&] { m_session.zvdc->deleteTransactionRel(transaction); });
        return;
    }
    // Keeps the row for the answer, which arrives in a separate call.
    deleteIndex = row;
    PromptPresenter::actionSheet(
        view(), QStringLiteral("This will also delete all its future transactions. Are you sure you want to do this?"),
        this, QStringLiteral("Cancel"), QStringLiteral("Remove"))
        .setProperty("tag", 201);
}

void ipad_BudgetViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    // Cancel and any other way out of the question leave the data alone.
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    // The answer comes later than the question, so the kept row is checked against the list as it
    // stands now.
    if (deleteIndex < 0 || deleteIndex >= state.dataSouceList.size() || !state.dataSouceList[deleteIndex].transaction)
        return;
    Transaction* transaction = state.dataSouceList[deleteIndex].transaction;
    m_session.actions.perform([&] { m_session.zvdc->deleteTransactionRel(transaction); });
}

bool ipad_BudgetViewController::popoverControllerShouldDismissPopover(Popover*)
{
    // presentInPopover handed this popover to the shell, so the shell has to learn that its slot
    // is closed; returning true lets the dismissal go on.
    if (m_session.shell)
        m_session.shell->presenter().markClosed();
    return true;
}

// --- Screens opened from the module

void ipad_BudgetViewController::presentModuleSheet(ViewController* screen, const QSize& sheetSize,
                                                   EditorPlacement::SheetPlace place)
{
    // Held by a unique_ptr until the tablet root takes it; without a root the controller is freed
    // here and nothing is shown.
    auto navigation = std::make_unique<NavigationController>(screen);
    TabletArt::styleTabletBar(navigation.get());
    if (m_session.tabletRoot)
        m_session.tabletRoot->presentSheet(navigation.release(), sheetSize, place);
}

// The rectangle is in this view's coordinates. The shell gets hold of the popover before it
// appears, so that closing the first slot, as the small screens do, reaches it.
void ipad_BudgetViewController::presentInPopover(ViewController* screen, const QSize& size, const QRect& from,
                                                 int arrow)
{
    auto* popover = new Popover(new NavigationController(screen), this);
    popover->setDelegate(this);
    popover->setPopoverContentSize(size);
    if (m_session.shell)
        m_session.shell->presenter().hold(ShellPresenter::FirstLevel, popover);
    popover->presentPopoverFromRect(from, view(), Popover::ArrowDirections(arrow));
}

void ipad_BudgetViewController::openTransaction(const BudgetDetailClassType& entry)
{
    Transaction* t = entry.transaction;
    if (!t)
        return;
    // The period's transaction opens at the landscape place in either
    // orientation.
    presentModuleSheet(m_session.openers->makeTransactionSheet(t), EditorPlacement::sheetSize,
                       EditorPlacement::SheetPlace::Landscape);
}

void ipad_BudgetViewController::openTransfer(const BudgetDetailClassType& entry, TableView* table, int row)
{
    if (!entry.budgetTransfer)
        return;
    const QRect cell = table->rectForRowAtIndexPath(IndexPath(0, row));
    // The cell's rectangle counts from the top of the list's content, so the scroll offset comes
    // off before mapping to the view: a cell centred at 240 in a list scrolled by 100 lies at 140
    // within the table.
    const int y = table->mapTo(view(), QPoint(0, cell.center().y() - table->contentOffset())).y();
    // The new style's screen is also given the start and end dates held in the state; the old
    // style's screen gets none.
    if (isNewBudgetStyle) {
        auto* transfer = new TransferViewController_NS(m_session);
        transfer->typeOftodo = QStringLiteral("IPAD_EDIT");
        transfer->iBudgetViewController = this;
        transfer->budgetTransfer = entry.budgetTransfer;
        transfer->startDate = state.startDate;
        transfer->endDate = state.endDate;
        presentInPopover(transfer, QSize(320, 446), QRect(660, y, 320, 0), Popover::ArrowDirectionRight);
        return;
    }
    auto* transfer = new TransferViewController(m_session);
    transfer->typeOftodo = QStringLiteral("IPAD_EDIT");
    transfer->iBudgetViewController = this;
    transfer->budgetTransfer = entry.budgetTransfer;
    presentInPopover(transfer, QSize(320, 416), QRect(320, y + 60, 320, 0), Popover::ArrowDirectionRight);
}

// One sheet for two tasks: a budget opens it for editing, null for adding. typeOftodo has to agree
// with budgetTemplate, so both are set here from the same argument.
void ipad_BudgetViewController::openOldStyleEditor(BudgetTemplate* budget, const QSize& sheetSize,
                                                   EditorPlacement::SheetPlace place)
{
    auto* editor = new ipad_BudgetEditViewController(m_session);
    editor->budgetTemplate = budget;
    editor->typeOftodo = budget ? QStringLiteral("IPAD_EDIT") : QStringLiteral("IPAD_ADD");
    editor->iBudgetViewController = this;
    presentModuleSheet(editor, sheetSize, place);
}

void ipad_BudgetViewController::editBudgetAction(int row)
{
    if (!state.hasBudgetRow(row))
        return;
    auto* editor = new ipad_BudgetEditViewController_New(m_session);
    editor->budgetTemplate = state.budgetArray[row].bt;
    editor->iBudgetViewController = this;
    presentModuleSheet(editor);
}

void ipad_BudgetViewController::openSelectedBudgetTransactions(TableView* table, int row)
{
    // Marked before the popover is shown, so a later turn of the tablet can tell which kind is
    // open.
    if (m_session.shell)
        m_session.shell->presenter().markKindShown(kBudgetRowPopover);
    auto* list = new ipad_BudgetSelTransactionViewController(m_session);
    list->budgetViewController = this;
    const QRect cell = table->rectForRowAtIndexPath(IndexPath(0, row));
    // Takes off the scroll offset and adds the table's own top: a cell at 100 in a list scrolled
    // by 30, with the table at 50, gives 120.
    const QRect from(cell.x(), cell.y() - table->contentOffset() + table->geometry().y(), cell.width(), cell.height());
    presentInPopover(list, QSize(320, 600), from, Popover::ArrowDirectionUp);
}

void ipad_BudgetViewController::addNewBudgetBtnAction()
{
    openOldStyleEditor(nullptr);
}

void ipad_BudgetViewController::setUpBtnAction()
{
    auto* setUp = new ipad_BudgetSetUpViewController(m_session);
    setUp->ibControl = this;
    presentModuleSheet(setUp);
}

void ipad_BudgetViewController::addNewTranscationBtnAction()
{
    // The entry starts with the category of the last chosen budget. The remembered row may no
    // longer exist, so it is checked first, and without it no category is passed.
    m_session.openers->openQuickEntry(
        state.hasBudgetRow(state.lastSelectRow) ? state.budgetArray[state.lastSelectRow].bt->category() : nullptr);
}

void ipad_BudgetViewController::addTransfer()
{
    // The portrait budget list also calls this from its Transfer button while its popover holds
    // the first slot; that one is dismissed before the new one takes the place.
    if (Popover* open = openFirstLevelPopover())
        open->dismissPopoverAnimated(true);
    if (m_session.shell)
        m_session.shell->presenter().markKindShown(kTransferPopover);
    auto* transfer = new TransferViewController(m_session);
    transfer->typeOftodo = QStringLiteral("IPAD_ADD");
    transfer->iBudgetViewController = this;
    // Portrait hangs the popover from the strip at the top, with the arrow up; landscape sets it
    // above a point near the foot of the 704-point page, with the arrow down.
    if (isV)
        presentInPopover(transfer, QSize(320, 416), QRect(20, 10, 260, 28), Popover::ArrowDirectionUp);
    else
        presentInPopover(transfer, QSize(320, 416), QRect(223, 659, 5, 5), Popover::ArrowDirectionDown);
}

void ipad_BudgetViewController::addTransfer_NS()
{
    auto* transfer = new TransferViewController_NS(m_session);
    transfer->typeOftodo = QStringLiteral("IPAD_ADD");
    transfer->iBudgetViewController = this;
    transfer->startDate = state.startDate;
    transfer->endDate = state.endDate;
    // The anchor is worked out from the button's present place, so it follows the layout of either
    // orientation.
    presentInPopover(transfer, QSize(320, 446),
                     QRect(monthPanel.transferButton_NS->mapTo(view(), QPoint(0, 0)), monthPanel.transferButton_NS->size()),
                     Popover::ArrowDirectionUp);
}

void ipad_BudgetViewController::editBudgetModuleBtnAction()
{
    listPanel.toggleEditing();
}

// --- Layout by orientation

void ipad_BudgetViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView,
                                                            double withDuration)
{
    TabletModuleViewController::reSetViewFrameByOrientation(orientation, isCurrentView, withDuration);
    const bool landscape = !isPortrait(orientation);
    // isV is set before the layout because the load and choice methods read it as well; the month
    // panel keeps its own copy and has to be told.
    isV = !landscape;
    monthPanel.setPortrait(isV);
    // Portrait takes the whole width right of the button column, so the
    // header's right-hand buttons stay whole.
    view()->setGeometry(landscape ? QRect(50, 44, 974, 704) : QRect(50, 44, 718, 960));
    layOutPanels(landscape);

    // These popovers were anchored for the former orientation. The transfer popover is closed at
    // any turn, the one beside a budget row when this module is the current view.
    const int code = popoverCode();
    Popover* open = openFirstLevelPopover();
    if (open && (code == kTransferPopover || (code == kBudgetRowPopover && isCurrentView)))
        open->dismissPopoverAnimated(true);
}

void ipad_BudgetViewController::layOutPanels(bool landscape)
{
    listPanel.layOut(landscape);
    periodPanel.layOut(landscape, isNewBudgetStyle);
    // The month panel is skipped in the old style, so its layout can be out of date until the
    // style changes and this runs again.
    if (isNewBudgetStyle)
        monthPanel.layOut(landscape);
    monthRowsPanel.layOut(landscape, isNewBudgetStyle);
}

void ipad_BudgetViewController::showBudgetListBtn_VAction()
{
    // An empty list would leave nothing to choose in the popover, so a note appears in its place.
    if (state.budgetArray.isEmpty()) {
        if (m_session.notices)
            m_session.notices->showNote(QStringLiteral("Note"), QStringLiteral("No budget. You can add it by \"+\" button."),
                                        QStringLiteral("OK"));
        return;
    }
    // Kind 5 is not among those reSetViewFrameByOrientation tests for, so its check does not close
    // the list on a turn.
    if (m_session.shell)
        m_session.shell->presenter().markKindShown(5);
    presentInPopover(new ipad_BudgetViewController_V(m_session, this, this), QSize(320, 540), QRect(253, 0, 1, 40),
                     Popover::ArrowDirectionUp);
}

// step is negative for the left panel, 0 for the middle and positive for the right; state.panels()
// gives the place in historyArray that each one shows.
void ipad_BudgetViewController::historyDetailBtnAction(int step)
{
    const BudgetHistory::Panels panels = state.panels();
    const int entry = step < 0 ? panels.left : step == 0 ? panels.middle : panels.right;
    // A panel with no period has no valid place in historyArray, and its button opens nothing.
    if (entry < 0 || entry >= state.historyArray.size())
        return;
    auto* editor = new BudgetHistoryEditViewController(m_session);
    editor->budgetHistroy = state.historyArray[entry];
    editor->iBudgetViewController = this;
    // The anchors lie 185 points apart, as the three detail buttons do: 505, 690, 875.
    const int x = step < 0 ? 505 : step == 0 ? 690 : 875;
    presentInPopover(editor, QSize(320, 416), QRect(x, 120, 18, 19), Popover::ArrowDirectionUp);
}
