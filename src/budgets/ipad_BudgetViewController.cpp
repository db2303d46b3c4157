#include "budgets/ipad_BudgetViewController.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "budgets/BudgetScreenParts.h"
#include "budgets/TransferViewController_NS.h"
#include "budgets/ipad_BudgetCells.h"
#include "budgets/ipad_BudgetEditViewController.h"
#include "budgets/ipad_BudgetEditViewController_New.h"
#include "budgets/ipad_BudgetHistoryPanel.h"
#include "budgets/ipad_BudgetPopovers.h"
#include "budgets/ipad_BudgetSetUpViewController.h"
#include "kit/ActionSheet.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/TabletRoot.h"
#include "screens/common/PickerArt.h"
#include "screens/common/ScreenOpeners.h"
#include "screens/common/ipad_ExpenseCell.h"
#include "services/BudgetFigures.h"
#include "services/BudgetHistory.h"
#include "services/BudgetPeriodDetail.h"
#include "services/BudgetProgressBar.h"
#include "services/BudgetSegmentedBar.h"
#include "services/MaintenanceNotices.h"
#include "services/RegisterActions.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"
#include "widgets/ClearCusBtn.h"

using namespace BudgetScreenParts;

namespace {

constexpr int kBudgetRowPopover = 6;
constexpr int kTransferPopover = 7;
const QString kNoRecurring = QStringLiteral("No Recurring");
const QColor kTransferGrey(99, 99, 99);
const QColor kHeaderText(60, 72, 88);
const QColor kCaption(130, 140, 152);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The amount of a transaction row, in either style: green is for money in.
QColor spentColour(bool expense)
{
    return expense ? QColor(32, 115, 207) : QColor(38, 151, 78);
}

QWidget* card(QWidget* parent, const QColor& colour = Qt::white)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
    return view;
}

QPushButton* textButton(QWidget* parent, const QString& title, const QRect& frame)
{
    auto* button = new QPushButton(title, parent);
    button->setGeometry(frame);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgb(56,151,232); border: none; border-radius: 6px;"
        " font: bold 13px 'Helvetica Neue'; }"
        "QPushButton:checked { background: rgb(40,56,74); }"
        "QPushButton:disabled { background: rgb(176,190,205); }"));
    return button;
}

ImageButton* imageButton(QWidget* parent, const QString& image, const QRect& frame)
{
    auto* button = new ImageButton(parent);
    button->setImage(image);
    button->setGeometry(frame);
    return button;
}

// An empty list's note in a soft box.
QWidget* noRecordView(QWidget* parent, const QString& text)
{
    QWidget* box = card(parent, QColor(247, 248, 250));
    box->resize(248, 130);
    QLabel* note = label(box, QRect(0, 0, 248, 130), 15, kCaption, Qt::AlignCenter);
    note->setWordWrap(true);
    note->setText(text);
    box->hide();
    return box;
}

QString accountName(const Accounts* account)
{
    return account ? account->accName() : QString();
}

} // namespace

ipad_BudgetViewController::ipad_BudgetViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Budgets"), parent)
{
    setShownEntities({"BudgetTemplate", "BudgetItem", "BudgetTransfer", "Transaction", "Category", "Setting"});
    initMemoryDefine();
}

ipad_BudgetViewController::~ipad_BudgetViewController()
{
    // The tables go first: they may ask this screen while they go.
    delete leftTableView;
    delete rightTableView;
    delete leftTableView_New;
    delete rightTableView_New;
}

void ipad_BudgetViewController::initMemoryDefine()
{
    state = BudgetModuleState();
}

void ipad_BudgetViewController::reloadNow()
{
    setNeedsReload();
    reFlashTableViewData();
}


// --- Refresh

void ipad_BudgetViewController::reloadFromStore()
{
    view();
    isNewBudgetStyle = m_session.settings && m_session.settings->budgetNewStyle();
    sNewBudgetView->setVisible(isNewBudgetStyle);
    oldBudgetView->setVisible(!isNewBudgetStyle);
    if (isNewBudgetStyle) {
        showMonth();
        return;
    }
    getDataSouce();
    showSelectedBudget();
    leftTableView->reloadData();
    if (!state.amountArray.isEmpty())
        selectedBudgetRowAgain(leftTableView);
}

void ipad_BudgetViewController::showSelectedBudget()
{
    budgetHistoryDateSource();
    getTranscationDateSouce();
    if (state.amountArray.isEmpty()) {
        for (QWidget* hidden : {static_cast<QWidget*>(subRightView1), static_cast<QWidget*>(subRightView2),
                                static_cast<QWidget*>(subRightView3), static_cast<QWidget*>(historyLeftBtn),
                                static_cast<QWidget*>(historyRightBtn)})
            hidden->hide();
    } else {
        showPagingButtonsByFirstEntry();
        setHistoryDataPanel();
    }
    rightTableView->reloadData();
}

void ipad_BudgetViewController::showMonth()
{
    setMonthTitleByIndex();
    getDataSouce_New();
    getTranscationDateSouce_New();
    leftTableView_New->reloadData();
    rightTableView_New->reloadData();
    selectedBudgetRowAgain(leftTableView_New);
}

void ipad_BudgetViewController::selectedBudgetRowAgain(TableView* table)
{
    if (state.hasBudgetRow(state.lastSelectRow) && !table->isEditing())
        table->selectRowAtIndexPath(IndexPath(state.lastSelectSection, state.lastSelectRow), true);
}

void ipad_BudgetViewController::showPagingButtonsByFirstEntry()
{
    const BudgetModuleState::Paging paging = state.paging();
    historyLeftBtn->setVisible(paging.back);
    historyRightBtn->setVisible(paging.forward);
}

void ipad_BudgetViewController::getDataSouce()
{
    state.loadBudgets(*m_session.context, Clock::now());
    const ZVNormalClass& zvnc = *m_session.zvnc;
    totalLabel->setText(zvnc.formatterString(state.totalAmount));
    availLabel->setText(zvnc.formatterString(state.totalAvailable));
    transferButton->setEnabled(state.currentBudgetItem > 1);
    if (isV) {
        noRecordViewRight->setGeometry(260, 402, 248, 130);
        return;
    }
    const bool any = !state.budgetArray.isEmpty();
    noRecordViewLeft->setVisible(!any);
    editBudgetModuleBtn->setVisible(any);
    RightHistoryView->setVisible(any);
    if (!any) {
        editBudgetModuleBtn->setChecked(false);
        editBudgetModuleBtn->setText(QStringLiteral("Edit"));
        leftTableView->setEditing(false, true);
    }
    noRecordViewRight->setGeometry(549, 402, 248, 130);
}

void ipad_BudgetViewController::getDataSouce_New()
{
    state.loadMonthBudgets(*m_session.context);
    const ZVNormalClass& zvnc = *m_session.zvnc;
    totalLabel_NS->setText(zvnc.formatterString(state.totalAmount));
    availLabel_NS->setText(zvnc.formatterString(state.totalAvailable));
    applySegmentedBar(BudgetSegmentedBar::layout(state.totalAmount + state.activityIncome, state.activitySpent,
                                                 BudgetSegmentedBar::Kind::TotalBar),
                      leftArc, leftbg, rightbg, rightArc);
    noRecordViewLeft_NS->setVisible(state.budgetArray.isEmpty());
    transferButton_NS->setEnabled(state.budgetArray.size() >= 2);
}

// --- Transactions of the selected budget

void ipad_BudgetViewController::getTranscationDateSouce()
{
    state.loadPeriodRows();
    if (!state.selectedBudget()) {
        budgetNameString->setText(state.selectedBudgetName());
        cycleTypeAndAmount->hide();
        rolloverType->hide();
        return;
    }
    if (!state.hasShownPeriod()) {
        noRecordViewRight->show();
        return;
    }
    budgetNameString->setText(state.selectedBudgetName());
    noRecordViewRight->setVisible(state.dataSouceList.isEmpty());
}

void ipad_BudgetViewController::getTranscationDateSouce_New()
{
    state.loadMonthRows();
    budgetNameString_NS->setText(state.selectedBudgetName());
    noRecordViewRight_NS->setVisible(!isV && state.dataSouceList.isEmpty());
}

// --- History panels

void ipad_BudgetViewController::budgetHistoryDateSource()
{
    state.loadHistory(Clock::now());
    if (!state.selectedBudget())
        return;
    const QString cycle = state.cycleCaption(*m_session.zvnc);
    const QString rollover = state.rolloverCaption();
    cycleTypeAndAmount->setText(cycle);
    cycleTypeAndAmount->setVisible(!cycle.isEmpty());
    rolloverType->setText(rollover);
    rolloverType->setVisible(!rollover.isEmpty());
}

void ipad_BudgetViewController::setHistoryDataPanel()
{
    const ZVNormalClass& zvnc = *m_session.zvnc;
    for (ipad_BudgetHistoryPanel* panel : {subRightView1, subRightView2, subRightView3})
        panel->empty(zvnc);
    const BudgetHistory::Panels panels = state.panels();
    if (panels.left >= 0)
        subRightView1->fill(state.amountArray[panels.left], zvnc);
    if (panels.middle >= 0)
        subRightView2->fill(state.amountArray[panels.middle], zvnc);
    if (panels.right >= 0)
        subRightView3->fill(state.amountArray[panels.right], zvnc);
}

void ipad_BudgetViewController::historyLeftBtnAction()
{
    historyLeftBtn->setVisible(state.indexOfHistoryArray != 1);
    historyRightBtn->show();
    --state.indexOfHistoryArray;
    getTranscationDateSouce();
    rightTableView->reloadData();
    setHistoryDataPanel();
}

void ipad_BudgetViewController::historyRightBtnAction()
{
    const int n = int(state.historyArray.size());
    if (state.indexOfHistoryArray == n - 1 && state.indexOfHistoryArray >= 1) {
        historyLeftBtn->show();
        historyRightBtn->hide();
        return;
    }
    historyLeftBtn->show();
    historyRightBtn->setVisible(state.indexOfHistoryArray + 2 != n);
    ++state.indexOfHistoryArray;
    getTranscationDateSouce();
    rightTableView->reloadData();
    setHistoryDataPanel();
}

// --- Month of the new style

void ipad_BudgetViewController::setMonthTitleByIndex()
{
    state.setMonthByIndex();
    dateTitleLabel->setText(state.monthTitle());
}

void ipad_BudgetViewController::lastMonthBtnPressed()
{
    if (state.dateTitleIndex != 0 && state.dateTitleIndex != 1)
        return;
    --state.dateTitleIndex;
    leftBtn->setVisible(state.dateTitleIndex == 0);
    rightBtn->show();
    showMonth();
}

void ipad_BudgetViewController::nextMonthBtnPressed()
{
    if (state.dateTitleIndex != -1 && state.dateTitleIndex != 0)
        return;
    ++state.dateTitleIndex;
    leftBtn->show();
    rightBtn->setVisible(state.dateTitleIndex == 0);
    showMonth();
}

// --- Rows

void ipad_BudgetViewController::configureBudgetCell(ipad_BudgetCell* cell, int row)
{
    const BudgetCountClass& entry = state.budgetArray[row];
    const ZVNormalClass& zvnc = *m_session.zvnc;
    const Category* category = entry.bt->category();
    cell->nameLabel->setText(RowText::drawable(category ? category->categoryName() : QString()));
    cell->spentLabel->setText(zvnc.formatterString(entry.btTotalExpense));
    cell->incomeLabel->setText(zvnc.formatterString(entry.btTotalIncome));
    const Money amount = Money::fromAmount(entry.bt->amount());
    cell->avaLabel->setText(zvnc.formatterString(entry.available()));
    // A long cycle name is made smaller to stay clear of the income.
    const int incomeEnd = cell->incomeLabel->x() + cell->incomeLabel->fontMetrics().horizontalAdvance(cell->incomeLabel->text());
    QFont cycleFont = cell->cycleLabel->font();
    for (int points = 12; points > 7; --points) {
        cycleFont.setPixelSize(points);
        if (QFontMetrics(cycleFont).horizontalAdvance(entry.bt->cycleType()) <= 245 - incomeEnd - 6)
            break;
    }
    cell->cycleLabel->setFont(cycleFont);
    cell->cycleLabel->setText(entry.bt->cycleType());
    cell->headImageViewb->setPixmap(category ? PickerArt::categoryIcon(category) : QPixmap());
    const BudgetProgressBar::Pieces pieces =
        BudgetProgressBar::piecesFor(amount + entry.btTotalIncome, entry.btTotalExpense, ipad_BudgetCell::kBarWidth);
    cell->setBar(pieces.frontWidth, pieces.frontImage, pieces.backImage);
}

void ipad_BudgetViewController::configureNewStyleBudgetCell(ipad_BudgetCell_New* cell, int row)
{
    const BudgetCountClass& entry = state.budgetArray[row];
    const ZVNormalClass& zvnc = *m_session.zvnc;
    const Category* category = entry.bt->category();
    const Money amount = Money::fromAmount(entry.bt->amount());
    cell->nameLabel->setText(RowText::drawable(category ? category->categoryName() : QString()));
    cell->avaLabel->setText(zvnc.formatterString(amount));
    cell->spentLabel->setText(zvnc.formatterString(entry.available()));
    cell->headImageViewb->setPixmap(category ? PickerArt::categoryIcon(category) : QPixmap());
    cell->setBar(BudgetSegmentedBar::layout(amount + entry.btTotalIncome, entry.btTotalExpense,
                                            BudgetSegmentedBar::Kind::RowBar));
}

void ipad_BudgetViewController::configureTranscationCell(ipad_ExpenseCell* cell, int row)
{
    const BudgetDetailClassType& entry = state.dataSouceList[row];
    const ZVNormalClass& zvnc = *m_session.zvnc;
    cell->cellDeleteBtn->hide();
    cell->cellDuplicateBtn->hide();
    cell->timeLabel->setText(QLocale().toString(entry.date.date(), QLocale::ShortFormat));
    if (entry.dct != BudgetDetailClassType::TransactionRow) {
        cell->cycleImageView->hide();
        cell->memoLabel->setText(RowText::drawable(BudgetPeriodDetail::memoText(entry)));
        cell->categoryLabel->setText(QStringLiteral("N/A"));
        cell->accountLabel->setText(QStringLiteral("N/A"));
        setLabelColor(cell->spentLabel, kTransferGrey);
        cell->spentLabel->setText(entry.budgetTransfer ? zvnc.formatterString(entry.budgetTransfer->amount()) : QString());
        cell->clearedIcon->setPixmap(Images::named(QStringLiteral("cell_cleared.png")));
    } else if (Transaction* t = entry.transaction) {
        cell->cycleImageView->setVisible(t->recurringType() != kNoRecurring);
        const QString type = t->transactionType();
        if (type == QLatin1String("expense") || type == QLatin1String("income")) {
            const bool expense = type == QLatin1String("expense");
            setLabelColor(cell->spentLabel, spentColour(expense));
            cell->accountLabel->setText(RowText::drawable(accountName(expense ? t->expenseAccount() : t->incomeAccount())));
            cell->spentLabel->setText(zvnc.formatterString(t->amount()));
            cell->payeeLabel->setText(t->payee() ? RowText::drawable(t->payee()->name()) : QStringLiteral("-"));
            cell->memoLabel->setText(RowText::drawable(t->notes()));
        }
        cell->categoryLabel->setText(RowText::drawable(BudgetPeriodDetail::categoryText(entry)));
        auto* toggle = new ClearCusBtn(cell->contentView());
        toggle->setGeometry(0, 0, 44, 44);
        toggle->t = t;
        toggle->setSelected(t->isClear());
        connect(toggle, &QAbstractButton::clicked, this, [this, toggle] { clearTranAction(toggle); });
        toggle->show();
    }
    cell->setBackgroundImage(Images::named(row % 2 ? QStringLiteral("budget_cell_690_white.png")
                                                   : QStringLiteral("budget_cell_690_yellow.png")));
}

void ipad_BudgetViewController::configureNewStyleTranscationCell(ipad_ExpenseCell_NS* cell, int row)
{
    const BudgetDetailClassType& entry = state.dataSouceList[row];
    const ZVNormalClass& zvnc = *m_session.zvnc;
    cell->dayLabel->setText(entry.date.toString(QStringLiteral("dd")));
    cell->weekLabel->setText(entry.date.toString(QStringLiteral("ddd")));
    cell->payeeLabel->setText(RowText::drawable(BudgetPeriodDetail::memoText(entry)));
    if (entry.dct != BudgetDetailClassType::TransactionRow) {
        setLabelColor(cell->spentLabel, kTransferGrey);
        cell->spentLabel->setText(entry.budgetTransfer ? zvnc.formatterString(entry.budgetTransfer->amount()) : QString());
    } else if (const Transaction* t = entry.transaction) {
        const QString type = t->transactionType();
        if (type == QLatin1String("expense") || type == QLatin1String("income")) {
            setLabelColor(cell->spentLabel, spentColour(type == QLatin1String("expense")));
            cell->spentLabel->setText(zvnc.formatterString(t->amount()));
        }
    }
    cell->setBackgroundImage(Images::named(row % 2 ? QStringLiteral("budget_cell_690_white.png")
                                                   : QStringLiteral("budget_cell_690_yellow.png")));
}

void ipad_BudgetViewController::clearTranAction(ClearCusBtn* toggle)
{
    if (!toggle->t)
        return;
    const bool cleared = !toggle->isSelected();
    toggle->setSelected(cleared);
    RegisterActions actions(*m_session.context, *m_session.zvdc, m_session.documentsPath);
    if (!m_session.actions.perform([&] { actions.setCleared(toggle->t, cleared); }))
        toggle->setSelected(!cleared);
}

// --- Tables

int ipad_BudgetViewController::numberOfRowsInSection(TableView* tableView, int)
{
    if (tableView == leftTableView || tableView == leftTableView_New)
        return int(state.budgetArray.size());
    return int(state.dataSouceList.size());
}

TableViewCell* ipad_BudgetViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const int row = indexPath.row;
    if (tableView == leftTableView) {
        auto* cell = static_cast<ipad_BudgetCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("BudgetCell_OS")));
        if (!cell) {
            cell = new ipad_BudgetCell(QStringLiteral("BudgetCell_OS"), false);
            cell->setAccessoryType(TableViewCell::AccessoryType::None);
            cell->setEditingAccessoryType(TableViewCell::AccessoryType::DetailButton);
            // The row's bar and labels stay put in edit mode and end 25 points
            // short of the list's edge: the detail button stands in that strip.
            cell->setAccessoryMargin(2);
        }
        configureBudgetCell(cell, row);
        return cell;
    }
    if (tableView == leftTableView_New) {
        auto* cell = static_cast<ipad_BudgetCell_New*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell_NEW")));
        if (!cell) {
            cell = new ipad_BudgetCell_New(QStringLiteral("Cell_NEW"));
            connect(cell->editbutton, &QAbstractButton::clicked, this,
                    [this, cell] { editBudgetAction(cell->editbutton->property("row").toInt()); });
        }
        cell->setIsV(isV);
        cell->editbutton->setProperty("row", row);
        configureNewStyleBudgetCell(cell, row);
        return cell;
    }
    if (tableView == rightTableView) {
        // A new row each time: the cleared toggle is added per row.
        auto* cell = new ipad_ExpenseCell(QStringLiteral("transcationCell"));
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        cell->setShowOther(false);
        configureTranscationCell(cell, row);
        return cell;
    }
    auto* cell = static_cast<ipad_ExpenseCell_NS*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("transcationCell_NS")));
    if (!cell) {
        cell = new ipad_ExpenseCell_NS(QStringLiteral("transcationCell_NS"));
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    }
    configureNewStyleTranscationCell(cell, row);
    return cell;
}

int ipad_BudgetViewController::heightForRowAtIndexPath(TableView* tableView, IndexPath)
{
    if (tableView == leftTableView)
        return 80;
    if (tableView == leftTableView_New)
        return 60;
    return 44;
}

void ipad_BudgetViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const int row = indexPath.row;
    if (tableView == leftTableView || tableView == leftTableView_New) {
        state.lastSelectRow = row;
        state.lastSelectSection = indexPath.section;
        state.indexOfBudgetArray = row;
        if (tableView == leftTableView_New) {
            getTranscationDateSouce_New();
            rightTableView_New->reloadData();
            if (isV)
                openSelectedBudgetTransactions(tableView, row);
            return;
        }
        showSelectedBudget();
        return;
    }
    if (row < 0 || row >= state.dataSouceList.size())
        return;
    const BudgetDetailClassType entry = state.dataSouceList[row];
    if (entry.dct != BudgetDetailClassType::TransactionRow)
        openTransfer(entry, tableView, row);
    else
        openTransaction(entry);
}

void ipad_BudgetViewController::accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (tableView != leftTableView || !state.hasBudgetRow(indexPath.row))
        return;
    openOldStyleEditor(state.budgetArray[indexPath.row].bt);
}

bool ipad_BudgetViewController::canEditRowAtIndexPath(TableView*, IndexPath)
{
    return true;
}

TableViewCellEditingStyle ipad_BudgetViewController::editingStyleForRowAtIndexPath(TableView* tableView, IndexPath)
{
    if (tableView == leftTableView && !editBudgetModuleBtn->isChecked())
        return TableViewCellEditingStyle::None;
    return TableViewCellEditingStyle::Delete;
}

bool ipad_BudgetViewController::shouldIndentWhileEditingRowAtIndexPath(TableView* tableView, IndexPath)
{
    return tableView == leftTableView;
}

void ipad_BudgetViewController::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                                   IndexPath indexPath)
{
    if (style != TableViewCellEditingStyle::Delete)
        return;
    const int row = indexPath.row;
    if ((tableView == leftTableView && tableView->isEditing()) || tableView == leftTableView_New) {
        deleteBudgetRow(row);
        return;
    }
    if (tableView == rightTableView || tableView == rightTableView_New)
        deleteTransactionRow(row);
}

void ipad_BudgetViewController::deleteBudgetRow(int row)
{
    if (!state.hasBudgetRow(row))
        return;
    deleteIndex = row;
    BudgetTemplate* budget = state.budgetArray[row].bt;
    m_session.actions.perform([&] { m_session.zvdc->deleteBudgetRel(budget); });
    state.dataSouceList.clear();
    state.indexOfBudgetArray = 0;
    reloadNow();
}

void ipad_BudgetViewController::deleteTransactionRow(int row)
{
    if (row < 0 || row >= state.dataSouceList.size())
        return;
    const BudgetDetailClassType& entry = state.dataSouceList[row];
    if (entry.dct != BudgetDetailClassType::TransactionRow) {
        if (BudgetTransfer* transfer = entry.budgetTransfer)
            m_session.actions.perform([&] { m_session.zvdc->deleteTransferRel(transfer); });
        reloadNow();
        return;
    }
    if (!entry.transaction)
        return;
    if (entry.transaction->recurringType() == kNoRecurring) {
        Transaction* transaction = entry.transaction;
        m_session.actions.perform([&] { m_session.zvdc->deleteTransactionRel(transaction); });
        reloadNow();
        return;
    }
    deleteIndex = row;
    PromptPresenter::actionSheet(
        view(), QStringLiteral("This will also delete all its future transactions. Are you sure you want to do this?"),
        this, QStringLiteral("Cancel"), QStringLiteral("Remove"))
        .setProperty("tag", 201);
}

void ipad_BudgetViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    if (deleteIndex < 0 || deleteIndex >= state.dataSouceList.size() || !state.dataSouceList[deleteIndex].transaction)
        return;
    Transaction* transaction = state.dataSouceList[deleteIndex].transaction;
    m_session.actions.perform([&] { m_session.zvdc->deleteTransactionRel(transaction); });
    reloadNow();
}

bool ipad_BudgetViewController::popoverControllerShouldDismissPopover(Popover*)
{
    if (m_session.shell)
        m_session.shell->pvt = 0;
    return true;
}

// --- Screens opened from the module

void ipad_BudgetViewController::presentModuleSheet(ViewController* screen, const QSize& sheetSize,
                                                   EditorPlacement::SheetPlace place)
{
    auto navigation = std::make_unique<NavigationController>(screen);
    TabletArt::styleTabletBar(navigation.get());
    if (m_session.tabletRoot)
        m_session.tabletRoot->presentSheet(navigation.release(), sheetSize, place);
}

void ipad_BudgetViewController::presentInPopover(ViewController* screen, const QSize& size, const QRect& from,
                                                 int arrow)
{
    auto* popover = new Popover(new NavigationController(screen), this);
    popover->setDelegate(this);
    popover->setPopoverContentSize(size);
    if (m_session.shell)
        m_session.shell->AddPopoverController = popover;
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
    const int y = table->mapTo(view(), QPoint(0, cell.center().y() - table->contentOffset())).y();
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
    if (m_session.shell)
        m_session.shell->pvt = kBudgetRowPopover;
    auto* list = new ipad_BudgetSelTransactionViewController(m_session);
    list->budgetViewController = this;
    const QRect cell = table->rectForRowAtIndexPath(IndexPath(0, row));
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
    m_session.openers->openQuickEntry(
        state.hasBudgetRow(state.lastSelectRow) ? state.budgetArray[state.lastSelectRow].bt->category() : nullptr);
}

void ipad_BudgetViewController::addTransfer()
{
    if (Popover* open = openFirstLevelPopover())
        open->dismissPopoverAnimated(true);
    if (m_session.shell)
        m_session.shell->pvt = kTransferPopover;
    auto* transfer = new TransferViewController(m_session);
    transfer->typeOftodo = QStringLiteral("IPAD_ADD");
    transfer->iBudgetViewController = this;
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
    presentInPopover(transfer, QSize(320, 446),
                     QRect(transferButton_NS->mapTo(view(), QPoint(0, 0)), transferButton_NS->size()),
                     Popover::ArrowDirectionUp);
}

void ipad_BudgetViewController::editBudgetModuleBtnAction()
{
    const bool editing = editBudgetModuleBtn->isChecked();
    leftTableView->setEditing(editing, true);
    editBudgetModuleBtn->setText(editing ? QStringLiteral("Done") : QStringLiteral("Edit"));
    if (!editing)
        selectedBudgetRowAgain(leftTableView);
}

// --- Views

namespace {

const QColor kPage(233, 236, 240);
const QColor kSlate(36, 48, 63);
const QColor kPaleText(226, 232, 240);

QPushButton* pagingButton(QWidget* parent, bool forward)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(Images::named(forward ? QStringLiteral("ipad_calendar_go_sel_30_30.png")
                                          : QStringLiteral("ipad_calendar_back_sel_30_30.png")));
    button->setIconSize(QSize(30, 30));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return button;
}

// Captions over the columns of the old-style transaction rows.
QWidget* columnTitles(QWidget* parent)
{
    QWidget* strip = card(parent, QColor(246, 247, 249));
    const QList<std::pair<QString, QRect>> titles = {
        {QStringLiteral("Date"), QRect(45, 0, 80, 37)},        {QStringLiteral("Account"), QRect(125, 0, 120, 37)},
        {QStringLiteral("Payee / Memo"), QRect(255, 0, 125, 37)}, {QStringLiteral("Category"), QRect(410, 0, 140, 37)},
        {QStringLiteral("Amount"), QRect(550, 0, 120, 37)}};
    for (const auto& [text, frame] : titles)
        label(strip, frame, 12, kCaption, text == QLatin1String("Amount") ? kRight : Qt::AlignLeft | Qt::AlignVCenter)
            ->setText(text);
    return strip;
}

} // namespace

TableView* ipad_BudgetViewController::makeTable(QWidget* parent, const QRect& frame)
{
    auto* table = new TableView(TableView::Style::Plain, parent);
    table->setGeometry(frame);
    table->setDataSource(this);
    table->setDelegate(this);
    return table;
}

QWidget* ipad_BudgetViewController::loadView()
{
    QWidget* page = card(nullptr, kPage);
    page->resize(974, 704);
    oldBudgetView = makeOldStyleView(page);
    sNewBudgetView = makeNewStyleView(page);
    oldBudgetView->setGeometry(0, 0, 1024, 1004);
    sNewBudgetView->setGeometry(0, 0, 1024, 1004);
    isNewBudgetStyle = m_session.settings && m_session.settings->budgetNewStyle();
    sNewBudgetView->setVisible(isNewBudgetStyle);
    oldBudgetView->setVisible(!isNewBudgetStyle);
    return page;
}

QWidget* ipad_BudgetViewController::makeOldStyleView(QWidget* page)
{
    auto* root = new QWidget(page);
    leftViewBG_Old = card(root, kSlate);
    leftViewBG_Old->setGeometry(4, 0, 270, 704);
    label(leftViewBG_Old, QRect(12, 6, 120, 20), 12, QColor(150, 165, 182))->setText(QStringLiteral("Budget"));
    label(leftViewBG_Old, QRect(140, 6, 118, 20), 12, QColor(150, 165, 182), kRight)->setText(QStringLiteral("Available"));
    totalLabel = label(leftViewBG_Old, QRect(12, 26, 125, 26), 12, kPaleText);
    availLabel = label(leftViewBG_Old, QRect(133, 26, 125, 26), 12, kPaleText, kRight);
    leftTableView = makeTable(root, QRect(4, 60, 270, 569));
    // The dark ground only where no row is: a style sheet would pass it on to
    // every row's content view and labels, over the rows' own art.
    QPalette ground = leftTableView->viewport()->palette();
    ground.setColor(QPalette::Base, QColor(36, 48, 63));
    leftTableView->viewport()->setPalette(ground);
    leftBottomView = card(root, QColor(28, 38, 50));
    leftBottomView->setGeometry(4, 629, 270, 75);
    addNewBudgetBtn = imageButton(leftBottomView, QStringLiteral("ipad_btn_add_budget.png"), QRect(10, 20, 36, 36));
    // The transfer popover points down at (223, 659) of the module: the
    // transfer button stands under it.
    editBudgetModuleBtn = textButton(leftBottomView, QStringLiteral("Edit"), QRect(56, 21, 90, 34));
    transferButton = textButton(leftBottomView, QStringLiteral("Transfer"), QRect(156, 21, 104, 34));
    editBudgetModuleBtn->setCheckable(true);
    noRecordViewLeft = noRecordView(root, QStringLiteral("No budgets yet.\nTap \"+\" to add one."));
    noRecordViewLeft->setGeometry(15, 220, 248, 130);

    RightHistoryView = new QWidget(root);
    rightViewBG_Old = card(RightHistoryView);
    rightViewBG_Old->setGeometry(0, 0, 690, 704);
    budgetNameString = label(RightHistoryView, QRect(12, 12, 340, 21), 14, kHeaderText);
    cycleTypeAndAmount = label(RightHistoryView, QRect(358, 12, 180, 21), 14, QColor(238, 162, 52));
    rolloverType = label(RightHistoryView, QRect(542, 12, 200, 21), 14, kCaption);
    titleStringLabel = label(RightHistoryView, QRect(72, 36, 300, 20), 11, kCaption);
    titleStringLabel->setText(QStringLiteral("Previous, current and next period"));
    addNewTranscationBtn = textButton(RightHistoryView, QStringLiteral("+ Add"), QRect(617, 8, 72, 30));
    addBudgetViewPanel_V = new QWidget(RightHistoryView);
    addBudgetViewPanel_V->setGeometry(0, 0, 350, 48);
    addNewBudgetBtn_V = imageButton(addBudgetViewPanel_V, QStringLiteral("ipad_btn_add_budget.png"), QRect(8, 6, 36, 36));
    showBudgetListBtn_V = new QPushButton(addBudgetViewPanel_V);
    showBudgetListBtn_V->setGeometry(50, 9, 104, 30);
    showBudgetListBtn_V->setText(QStringLiteral("Budgets \u25BE"));
    showBudgetListBtn_V->setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(40,56,74); background: rgb(233,236,240); border: none; border-radius: 6px;"
        " font: bold 13px 'Helvetica Neue'; }"));
    historyLeftBtn = pagingButton(RightHistoryView, false);
    historyRightBtn = pagingButton(RightHistoryView, true);
    subRightView1 = new ipad_BudgetHistoryPanel(ipad_BudgetHistoryPanel::Place::Left, RightHistoryView);
    subRightView2 = new ipad_BudgetHistoryPanel(ipad_BudgetHistoryPanel::Place::Middle, RightHistoryView);
    subRightView3 = new ipad_BudgetHistoryPanel(ipad_BudgetHistoryPanel::Place::Right, RightHistoryView);
    RightTitleView = columnTitles(RightHistoryView);
    rightTableView = makeTable(RightHistoryView, QRect(0, 246, 690, 458));
    noRecordViewRight = noRecordView(root, QStringLiteral("No transactions in this period."));

    connect(editBudgetModuleBtn, &QAbstractButton::clicked, this, &ipad_BudgetViewController::editBudgetModuleBtnAction);
    connect(addNewBudgetBtn, &QAbstractButton::clicked, this, &ipad_BudgetViewController::addNewBudgetBtnAction);
    connect(addNewBudgetBtn_V, &QAbstractButton::clicked, this, &ipad_BudgetViewController::addNewBudgetBtnAction);
    connect(showBudgetListBtn_V, &QAbstractButton::clicked, this, &ipad_BudgetViewController::showBudgetListBtn_VAction);
    connect(addNewTranscationBtn, &QAbstractButton::clicked, this, &ipad_BudgetViewController::addNewTranscationBtnAction);
    connect(transferButton, &QAbstractButton::clicked, this, &ipad_BudgetViewController::addTransfer);
    connect(historyLeftBtn, &QAbstractButton::clicked, this, &ipad_BudgetViewController::historyLeftBtnAction);
    connect(historyRightBtn, &QAbstractButton::clicked, this, &ipad_BudgetViewController::historyRightBtnAction);
    const QList<std::pair<ipad_BudgetHistoryPanel*, int>> panels = {{subRightView1, -1}, {subRightView2, 0}, {subRightView3, 1}};
    for (const auto& [panel, step] : panels)
        connect(panel->detailBtn, &QAbstractButton::clicked, this, [this, step] { historyDetailBtnAction(step); });
    return root;
}

QWidget* ipad_BudgetViewController::makeNewStyleView(QWidget* page)
{
    auto* root = new QWidget(page);
    leftViewBG_New = card(root);
    leftViewBG_New->setGeometry(4, 0, 650, 704);
    headTitleView_V = card(root);
    headTitleView_V->setGeometry(4, 0, 714, 960);
    leftBtn = imageButton(root, QStringLiteral("ipad_calendar_back_sel_30_30.png"), QRect(126, 4, 50, 50));
    rightBtn = imageButton(root, QStringLiteral("ipad_calendar_go_sel_30_30.png"), QRect(485, 4, 50, 50));
    dateTitleLabel = label(root, QRect(113, 4, 434, 50), 20, kHeaderText, Qt::AlignCenter);
    dateTitleLabel->lower();
    leftViewBG_New->lower();
    headTitleView_V->lower();
    setUpBtn = textButton(root, QStringLiteral("Set Up"), QRect(566, 12, 71, 33));
    label(root, QRect(85, 62, 70, 24), 12, kCaption)->setText(QStringLiteral("Budget"));
    totalLabel_NS = label(root, QRect(140, 62, 130, 24), 14, kHeaderText);
    label(root, QRect(280, 62, 80, 24), 12, kCaption)->setText(QStringLiteral("Available"));
    availLabel_NS = label(root, QRect(345, 62, 130, 24), 14, kHeaderText, kRight);
    imageView(root, QRect(85, 97, 390, 16), QStringLiteral("budget_bar_bg_385_17.png"));
    leftArc = imageView(root, QRect(), QString());
    leftbg = imageView(root, QRect(), QString());
    rightbg = imageView(root, QRect(), QString());
    rightArc = imageView(root, QRect(), QString());
    transferButton_NS = textButton(root, QStringLiteral("Transfer"), QRect(500, 86, 137, 30));
    leftTableView_New = makeTable(root, QRect(4, 125, 650, 572));
    noRecordViewLeft_NS = noRecordView(root, QStringLiteral("No budgets yet.\nTap \"Set Up\" to add them."));
    noRecordViewLeft_NS->setGeometry(205, 300, 248, 130);

    rightPartImage = card(root);
    rightPartImage->setGeometry(660, 0, 310, 704);
    budgetNameString_NS = label(rightPartImage, QRect(12, 14, 200, 26), 15, kHeaderText);
    addNewTranscationBtn_NS = textButton(rightPartImage, QStringLiteral("+ Add"), QRect(226, 12, 72, 30));
    rightTableView_New = makeTable(root, QRect(660, 54, 310, 650));
    noRecordViewRight_NS = noRecordView(root, QStringLiteral("No transactions this month."));
    noRecordViewRight_NS->setGeometry(691, 250, 248, 130);

    connect(leftBtn, &QAbstractButton::clicked, this, &ipad_BudgetViewController::lastMonthBtnPressed);
    connect(rightBtn, &QAbstractButton::clicked, this, &ipad_BudgetViewController::nextMonthBtnPressed);
    connect(setUpBtn, &QAbstractButton::clicked, this, &ipad_BudgetViewController::setUpBtnAction);
    connect(transferButton_NS, &QAbstractButton::clicked, this, &ipad_BudgetViewController::addTransfer_NS);
    connect(addNewTranscationBtn_NS, &QAbstractButton::clicked, this, &ipad_BudgetViewController::addNewTranscationBtnAction);
    return root;
}

// --- Layout by orientation

void ipad_BudgetViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView,
                                                            double withDuration)
{
    TabletModuleViewController::reSetViewFrameByOrientation(orientation, isCurrentView, withDuration);
    const bool landscape = !isPortrait(orientation);
    isV = !landscape;
    // Portrait takes the whole width right of the button column, so the
    // header's right-hand buttons stay whole.
    view()->setGeometry(landscape ? QRect(50, 44, 974, 704) : QRect(50, 44, 718, 960));
    leftTableView->setGeometry(4, 60, 270, 569);
    leftTableView->setVisible(landscape);
    leftBottomView->setVisible(landscape);
    leftViewBG_Old->setVisible(landscape);
    addNewBudgetBtn->setVisible(landscape);
    addNewTranscationBtn->setGeometry(landscape ? QRect(617, 8, 72, 30) : QRect(631, 8, 72, 30));
    noRecordViewLeft->setVisible(landscape && state.budgetArray.isEmpty());
    if (isNewBudgetStyle)
        layOutNewStyle(landscape);
    else
        layOutOldStyle(landscape);
    addBudgetViewPanel_V->setVisible(!landscape);
    editBudgetModuleBtn->setVisible(landscape && !state.budgetArray.isEmpty());
    rightTableView->setGeometry(landscape ? QRect(0, 246, 690, 458) : QRect(5, 246, 705, 700));
    budgetNameString->setGeometry(landscape ? QRect(12, 12, 340, 21) : QRect(164, 12, 190, 21));

    const int code = popoverCode();
    Popover* open = openFirstLevelPopover();
    if (open && (code == kTransferPopover || (code == kBudgetRowPopover && isCurrentView)))
        open->dismissPopoverAnimated(true);
}

void ipad_BudgetViewController::layOutNewStyle(bool landscape)
{
    noRecordViewRight->setGeometry(549, 402, 248, 130);
    if (!landscape)
        noRecordViewRight->hide();
    leftViewBG_New->setVisible(landscape);
    headTitleView_V->setVisible(!landscape);
    leftTableView_New->setGeometry(landscape ? QRect(4, 125, 650, 572) : QRect(4, 125, 714, 572));
    leftTableView_New->show();
    rightTableView_New->setVisible(landscape);
    setUpBtn->setGeometry(landscape ? QRect(566, 12, 71, 33) : QRect(636, 12, 71, 33));
    dateTitleLabel->setGeometry(landscape ? QRect(113, 4, 434, 50) : QRect(153, 4, 434, 50));
    leftBtn->setGeometry(126, 4, 50, 50);
    rightBtn->setGeometry(landscape ? QRect(485, 4, 50, 50) : QRect(555, 4, 50, 50));
    transferButton_NS->setGeometry(landscape ? QRect(500, 86, 137, 30) : QRect(555, 86, 150, 30));
    noRecordViewLeft_NS->move(landscape ? 205 : 235, 300);
    leftTableView_New->reloadData();
    selectedBudgetRowAgain(leftTableView_New);
    rightPartImage->setVisible(landscape);
    titleStringLabel->setVisible(!landscape && false);
    noRecordViewRight_NS->setVisible(landscape && state.dataSouceList.isEmpty());
}

void ipad_BudgetViewController::layOutOldStyle(bool landscape)
{
    rightViewBG_Old->setVisible(true);
    rightPartImage->hide();
    const int shift = landscape ? 0 : 20;
    historyLeftBtn->setGeometry(2 + shift, 86, 55, 96);
    historyRightBtn->setGeometry(633 + shift, 86, 55, 96);
    subRightView1->move(72 + shift, 58);
    subRightView2->move(256 + shift, 58);
    subRightView3->move(442 + shift, 58);
    RightHistoryView->setGeometry(landscape ? QRect(279, 0, 707, 704) : QRect(9, 0, 707, 990));
    rightViewBG_Old->setGeometry(0, 0, landscape ? 690 : 705, landscape ? 704 : 960);
    titleStringLabel->setVisible(landscape);
    RightTitleView->setGeometry(landscape ? QRect(0, 209, 690, 37) : QRect(5, 209, 705, 37));
    cycleTypeAndAmount->setGeometry(358, 12, 180, 21);
    rolloverType->setGeometry(510, 12, 100, 21);
    noRecordViewRight->setGeometry(landscape ? QRect(549, 402, 248, 130) : QRect(260, 402, 248, 130));
    noRecordViewRight->setVisible(state.dataSouceList.isEmpty());
}

void ipad_BudgetViewController::showBudgetListBtn_VAction()
{
    if (state.budgetArray.isEmpty()) {
        if (m_session.notices)
            m_session.notices->showNote(QStringLiteral("Note"), QStringLiteral("No budget. You can add it by \"+\" button."),
                                        QStringLiteral("OK"));
        return;
    }
    if (m_session.shell)
        m_session.shell->pvt = 5;
    presentInPopover(new ipad_BudgetViewController_V(m_session, this), QSize(320, 540), QRect(253, 0, 1, 40),
                     Popover::ArrowDirectionUp);
}

void ipad_BudgetViewController::historyDetailBtnAction(int step)
{
    const BudgetHistory::Panels panels = state.panels();
    const int entry = step < 0 ? panels.left : step == 0 ? panels.middle : panels.right;
    if (entry < 0 || entry >= state.historyArray.size())
        return;
    auto* editor = new BudgetHistoryEditViewController(m_session);
    editor->budgetHistroy = state.historyArray[entry];
    editor->iBudgetViewController = this;
    const int x = step < 0 ? 505 : step == 0 ? 690 : 875;
    presentInPopover(editor, QSize(320, 416), QRect(x, 120, 18, 19), Popover::ArrowDirectionUp);
}
