/*
 * Shows the chosen budget by periods: its captions, three history panels with paging buttons, and
 * a table of the shown period's transactions and transfers. build makes the widgets and must run
 * before the rest. Data flows one way, from the module's state through the show methods and reload
 * to the screen, while clicks leave as signals; after a change the caller has to refresh the parts
 * concerned. layOut serves both styles, but the new style stops early and takes only the placing
 * it shares with the old one.
 */
#include "budgets/ipad_BudgetPeriodPanel.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "budgets/BudgetModuleState.h"
#include "budgets/BudgetPanelParts.h"
#include "budgets/BudgetScreenParts.h"
#include "budgets/ipad_BudgetHistoryPanel.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Accounts.h"
#include "model/BudgetTransfer.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "screens/Session.h"
#include "screens/common/ipad_ExpenseCell.h"
#include "services/BudgetPeriodDetail.h"
#include "services/ZVNormalClass.h"
#include "widgets/ClearCusBtn.h"

using namespace BudgetPanelParts;
using BudgetScreenParts::figure;
using BudgetScreenParts::label;

namespace {

// Compared with a transaction's recurringType, so it must match the stored text exactly, or the
// cycle image would show on transactions that do not recur.
const QString kNoRecurring = QStringLiteral("No Recurring");
const QString kPeriodRow = QStringLiteral("transcationCell");

// A transaction may lack its account; the name is then empty and the column stays blank.
QString accountName(const Accounts* account)
{
    return account ? account->accName() : QString();
}

// The button gets no frame here. The old style's layOut places it, because its position depends on
// the orientation.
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

// Captions over the columns of the transaction rows.
QWidget* columnTitles(QWidget* parent)
{
    // The frames below are relative to this strip, which layOut places right above the table: 209
    // + 37 = 246, the table's top.
    QWidget* strip = card(parent, Palette::budgetStrip);
    const QList<std::pair<QString, QRect>> titles = {
        {QStringLiteral("Date"), QRect(45, 0, 80, 37)},        {QStringLiteral("Account"), QRect(125, 0, 120, 37)},
        {QStringLiteral("Payee / Memo"), QRect(255, 0, 125, 37)}, {QStringLiteral("Category"), QRect(410, 0, 140, 37)},
        {QStringLiteral("Amount"), QRect(550, 0, 120, 37)}};
    // The right alignment hangs on the caption's text, so renaming "Amount" in the list means
    // changing the comparison too.
    for (const auto& [text, frame] : titles)
        label(strip, frame, 12, kCaption, text == QLatin1String("Amount") ? kRight : Qt::AlignLeft | Qt::AlignVCenter)
            ->setText(text);
    return strip;
}

} // namespace

ipad_BudgetPeriodPanel::ipad_BudgetPeriodPanel(const BudgetModuleState& state, const Session& session, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_session(session)
{
}

void ipad_BudgetPeriodPanel::build(QWidget* root)
{
    // Container of the whole column apart from the empty note. Its children's frames are relative
    // to it, and hiding it hides them together.
    RightHistoryView = new QWidget(root);
    rightViewBG_Old = card(RightHistoryView);
    rightViewBG_Old->setGeometry(0, 0, 690, 704);
    budgetNameString = label(RightHistoryView, QRect(12, 12, 340, 21), 14, kHeaderText);
    cycleTypeAndAmount = figure(RightHistoryView, QRect(358, 12, 180, 21), 14, Palette::budgetCycleText);
    rolloverType = label(RightHistoryView, QRect(542, 12, 200, 21), 14, kCaption);
    titleStringLabel = label(RightHistoryView, QRect(72, 36, 300, 20), 11, kCaption);
    titleStringLabel->setText(QStringLiteral("Previous, current and next period"));
    addNewTranscationBtn = textButton(RightHistoryView, QStringLiteral("+ Add"), QRect(617, 8, 72, 30));
    historyLeftBtn = pagingButton(RightHistoryView, false);
    historyRightBtn = pagingButton(RightHistoryView, true);
    subRightView1 = new ipad_BudgetHistoryPanel(ipad_BudgetHistoryPanel::Place::Left, RightHistoryView);
    subRightView2 = new ipad_BudgetHistoryPanel(ipad_BudgetHistoryPanel::Place::Middle, RightHistoryView);
    subRightView3 = new ipad_BudgetHistoryPanel(ipad_BudgetHistoryPanel::Place::Right, RightHistoryView);
    RightTitleView = columnTitles(RightHistoryView);
    rightTableView = new TableView(TableView::Style::Plain, RightHistoryView);
    rightTableView->setGeometry(0, 246, 690, 458);
    rightTableView->setDataSource(this);
    rightTableView->setDelegate(this);
    // A child of root, so it is placed in root's coordinates and does not hide with
    // RightHistoryView; its visibility has to be set separately.
    noRecordViewRight = noRecordView(root, QStringLiteral("No transactions in this period."));

    connect(addNewTranscationBtn, &QAbstractButton::clicked, this, &ipad_BudgetPeriodPanel::addTransactionAsked);
    connect(historyLeftBtn, &QAbstractButton::clicked, this, &ipad_BudgetPeriodPanel::pagedBack);
    connect(historyRightBtn, &QAbstractButton::clicked, this, &ipad_BudgetPeriodPanel::pagedForward);
    // Each panel's detail button sends its step from the middle panel: -1 for the left, 0 for the
    // middle, 1 for the right.
    const QList<std::pair<ipad_BudgetHistoryPanel*, int>> panels = {{subRightView1, -1}, {subRightView2, 0}, {subRightView3, 1}};
    for (const auto& [panel, step] : panels)
        connect(panel->detailBtn, &QAbstractButton::clicked, this, [this, step] { emit periodDetailAsked(step); });
}

// An empty caption hides its label. This is also what brings the labels back after showPeriodRows
// has hidden them for want of a chosen budget.
void ipad_BudgetPeriodPanel::showCaptions()
{
    const QString cycle = m_state.cycleCaption(*m_session.zvnc);
    const QString rollover = m_state.rolloverCaption();
    cycleTypeAndAmount->setText(cycle);
    cycleTypeAndAmount->setVisible(!cycle.isEmpty());
    rolloverType->setText(rollover);
    rolloverType->setVisible(!rollover.isEmpty());
}

// Updates the texts around the table, not its rows, which need reload. Three cases are told apart:
// no chosen budget, a budget without a shown period, and a period whose list may be empty.
void ipad_BudgetPeriodPanel::showPeriodRows()
{
    if (!m_state.selectedBudget()) {
        budgetNameString->setText(m_state.selectedBudgetName());
        cycleTypeAndAmount->hide();
        rolloverType->hide();
        return;
    }
    // Without a period the empty note goes up whatever dataSouceList holds, so this test comes
    // before the one on the list.
    if (!m_state.hasShownPeriod()) {
        noRecordViewRight->show();
        return;
    }
    budgetNameString->setText(m_state.selectedBudgetName());
    noRecordViewRight->setVisible(m_state.dataSouceList.isEmpty());
}

void ipad_BudgetPeriodPanel::showHistory()
{
    if (m_state.amountArray.isEmpty()) {
        // The casts give the braced list a single element type; with panels and buttons mixed the
        // loop would not compile.
        for (QWidget* hidden : {static_cast<QWidget*>(subRightView1), static_cast<QWidget*>(subRightView2),
                                static_cast<QWidget*>(subRightView3), static_cast<QWidget*>(historyLeftBtn),
                                static_cast<QWidget*>(historyRightBtn)})
            hidden->hide();
        return;
    }
    // The state decides which ways can be paged, and a button without a period to go to is hidden.
    // This needs a history, hence the return above for an empty amountArray.
    const BudgetModuleState::Paging paging = m_state.paging();
    historyLeftBtn->setVisible(paging.back);
    historyRightBtn->setVisible(paging.forward);
    showPanels();
}

// Empties all three panels before filling, so that a place without a period does not keep the
// figures of the period it showed before.
void ipad_BudgetPeriodPanel::showPanels()
{
    const ZVNormalClass& zvnc = *m_session.zvnc;
    for (ipad_BudgetHistoryPanel* panel : {subRightView1, subRightView2, subRightView3})
        panel->empty(zvnc);
    // The three values are indexes into amountArray, and a negative one means no period for that
    // place. With left -1, middle 0 and right 1, the left panel stays empty and the others show
    // entries 0 and 1.
    const BudgetHistory::Panels panels = m_state.panels();
    if (panels.left >= 0)
        subRightView1->fill(m_state.amountArray[panels.left], zvnc);
    if (panels.middle >= 0)
        subRightView2->fill(m_state.amountArray[panels.middle], zvnc);
    if (panels.right >= 0)
        subRightView3->fill(m_state.amountArray[panels.right], zvnc);
}

void ipad_BudgetPeriodPanel::reload()
{
    rightTableView->reloadData();
}

// Only the x position differs between the orientations; the size and the height on the screen stay
// the same.
void ipad_BudgetPeriodPanel::placeEmptyNote(bool portrait)
{
    noRecordViewRight->setGeometry(portrait ? QRect(260, 402, 248, 130) : QRect(549, 402, 248, 130));
}

// Hidden only in landscape with no budgets at all; in portrait the column stays even then.
void ipad_BudgetPeriodPanel::showHistoryView(bool landscape)
{
    RightHistoryView->setVisible(!landscape || !m_state.budgetArray.isEmpty());
}

// Sets the frames from the orientation alone, so it can be run again at each turn. The first three
// frames apply to both styles and the rest to the old style.
void ipad_BudgetPeriodPanel::layOut(bool landscape, bool newStyle)
{
    addNewTranscationBtn->setGeometry(landscape ? QRect(617, 8, 72, 30) : QRect(631, 8, 72, 30));
    rightTableView->setGeometry(landscape ? QRect(0, 246, 690, 458) : QRect(5, 246, 705, 700));
    budgetNameString->setGeometry(landscape ? QRect(12, 12, 340, 21) : QRect(164, 12, 190, 21));
    if (newStyle) {
        // The new style uses the landscape place of the note in both orientations, and in portrait
        // hides it.
        placeEmptyNote(false);
        if (!landscape)
            noRecordViewRight->hide();
        titleStringLabel->hide();
        return;
    }
    rightViewBG_Old->setVisible(true);
    // Portrait moves the paging buttons and the panels right by the same 20, which keeps the gaps
    // between them: the left panel goes from 72 to 92 and its button from 2 to 22.
    const int shift = landscape ? 0 : 20;
    historyLeftBtn->setGeometry(2 + shift, 86, 55, 96);
    historyRightBtn->setGeometry(633 + shift, 86, 55, 96);
    subRightView1->move(72 + shift, 58);
    subRightView2->move(256 + shift, 58);
    subRightView3->move(442 + shift, 58);
    RightHistoryView->setGeometry(landscape ? QRect(279, 0, 707, 704) : QRect(9, 0, 707, 990));
    showHistoryView(landscape);
    rightViewBG_Old->setGeometry(0, 0, landscape ? 690 : 705, landscape ? 704 : 960);
    titleStringLabel->setVisible(landscape);
    RightTitleView->setGeometry(landscape ? QRect(0, 209, 690, 37) : QRect(5, 209, 705, 37));
    // The cycle's figure ends where the rollover caption begins.
    cycleTypeAndAmount->setGeometry(358, 12, 148, 21);
    // Ends at 610, short of the add button, which starts at 617 in landscape and 631 in portrait.
    // The wider frame from build would run under it.
    rolloverType->setGeometry(510, 12, 100, 21);
    // The parameter is portrait, so the flag is turned round here.
    placeEmptyNote(!landscape);
    noRecordViewRight->setVisible(m_state.dataSouceList.isEmpty());
}

// --- The rows

void ipad_BudgetPeriodPanel::configureTranscationCell(ipad_ExpenseCell* cell, int row)
{
    const BudgetDetailClassType& entry = m_state.dataSouceList[row];
    // A reused row starts blank: a transfer row shows no payee or toggle of
    // the transaction the row showed before.
    ClearCusBtn* toggle = cell->contentView()->findChild<ClearCusBtn*>();
    toggle->t = nullptr;
    cell->clearedIcon->clear();
    cell->accountLabel->clear();
    cell->spentLabel->clear();
    cell->setPayeeAndMemo(QString(), QString());
    const ZVNormalClass& zvnc = *m_session.zvnc;
    cell->cellDeleteBtn->hide();
    cell->cellDuplicateBtn->hide();
    // Only the date part is shown, in the short form of the application's default locale.
    cell->timeLabel->setText(QLocale().toString(entry.date.date(), QLocale::ShortFormat));
    if (entry.dct != BudgetDetailClassType::TransactionRow) {
        cell->cycleImageView->hide();
        RowText::setElidedText(cell->memoLabel, BudgetPeriodDetail::memoText(entry));
        // A transfer has no category or account to show in these columns, so they say so instead
        // of staying blank.
        cell->categoryLabel->setText(QStringLiteral("N/A"));
        cell->accountLabel->setText(QStringLiteral("N/A"));
        setLabelColor(cell->spentLabel, kTransferGrey);
        cell->spentLabel->setText(entry.budgetTransfer ? zvnc.formatterString(entry.budgetTransfer->amount()) : QString());
        // Transfer rows show the cleared picture as a fixed icon; they have no transaction for the
        // toggle to work on.
        cell->clearedIcon->setPixmap(Images::named(QStringLiteral("cell_cleared.png")));
    } else if (Transaction* t = entry.transaction) {
        cell->cycleImageView->setVisible(t->recurringType() != kNoRecurring);
        const QString type = t->transactionType();
        // Another type leaves the account, amount and payee as blanked at the start, but still
        // gets its category and its toggle.
        if (type == QLatin1String("expense") || type == QLatin1String("income")) {
            const bool expense = type == QLatin1String("expense");
            setLabelColor(cell->spentLabel, spentColour(expense));
            // The money leaves one account or enters the other, so the type decides which of the
            // two is named.
            RowText::setElidedText(cell->accountLabel, accountName(expense ? t->expenseAccount() : t->incomeAccount()));
            cell->spentLabel->setText(zvnc.formatterString(t->amount()));
            cell->setPayeeAndMemo(t->payee() ? t->payee()->name() : QStringLiteral("-"), t->notes());
        }
        RowText::setElidedText(cell->categoryLabel, BudgetPeriodDetail::categoryText(entry));
        // Ties the toggle to this row's transaction, so that clearedToggled, which passes the
        // button itself, carries the right one after the cell is reused.
        toggle->t = t;
        toggle->setSelected(t->isClear());
    }
    // Runs after both branches: the toggle shows only if a transaction was set on it, so it is
    // hidden for a transfer and for an entry whose transaction is null.
    toggle->setVisible(toggle->t != nullptr);
    cell->setBackgroundImage(Images::named(rowBackgroundImage(row)));
}

int ipad_BudgetPeriodPanel::numberOfRowsInSection(TableView*, int)
{
    return int(m_state.dataSouceList.size());
}

TableViewCell* ipad_BudgetPeriodPanel::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast holds because only ipad_ExpenseCell is made under this key here; a null result
    // means there is no cell to reuse.
    auto* cell = static_cast<ipad_ExpenseCell*>(tableView->dequeueReusableCellWithIdentifier(kPeriodRow));
    if (!cell) {
        // The cleared toggle is made with its row, once: a reused row keeps it.
        cell = new ipad_ExpenseCell(kPeriodRow);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        cell->setShowOther(false);
        auto* toggle = new ClearCusBtn(cell->contentView());
        toggle->setGeometry(0, 0, 44, 44);
        // The captured button lives as long as its cell, so one connection serves all the rows the
        // cell shows in turn.
        connect(toggle, &QAbstractButton::clicked, this, [this, toggle] { emit clearedToggled(toggle); });
    }
    configureTranscationCell(cell, indexPath.row);
    return cell;
}

void ipad_BudgetPeriodPanel::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    emit rowChosen(indexPath.row);
}

// The entry is not removed here. The receiver deletes it, and the table follows at the next
// reload.
void ipad_BudgetPeriodPanel::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    if (style == TableViewCellEditingStyle::Delete)
        emit deleteRowAsked(indexPath.row);
}
