/*
 * Lists the chosen budget's transactions and transfers beside the month and passes clicks, row
 * choices and deletions on as signals. build makes the widgets and must come before showRows,
 * reload and layOut. The list reads dataSouceList afresh on reload, while showRows updates the
 * name and the empty note, so a change of budget or month needs both. The cell filling is static
 * and takes its data as arguments, so that another list can draw the same rows.
 */
#include "budgets/ipad_BudgetMonthRowsPanel.h"

#include <QLabel>
#include <QPushButton>

#include "budgets/BudgetModuleState.h"
#include "budgets/BudgetPanelParts.h"
#include "budgets/BudgetScreenParts.h"
#include "kit/Images.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/BudgetTransfer.h"
#include "model/Transaction.h"
#include "screens/Session.h"
#include "screens/common/ipad_ExpenseCell.h"
#include "services/BudgetPeriodDetail.h"
#include "services/ZVNormalClass.h"

using namespace BudgetPanelParts;
using BudgetScreenParts::label;

namespace {

const QString kCell = QStringLiteral("transcationCell_NS");

} // namespace

// The state and the session are held by reference and must outlive the panel.
ipad_BudgetMonthRowsPanel::ipad_BudgetMonthRowsPanel(const BudgetModuleState& state, const Session& session,
                                                     QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_session(session)
{
}

void ipad_BudgetMonthRowsPanel::build(QWidget* root)
{
    rightPartImage = card(root);
    rightPartImage->setGeometry(660, 0, 310, 704);
    // The name and the add button are children of the card, so they hide and show with it. The
    // table and the empty note are children of root and have a visibility of their own.
    budgetNameString_NS = label(rightPartImage, QRect(12, 14, 200, 26), 15, kHeaderText);
    addNewTranscationBtn_NS = textButton(rightPartImage, QStringLiteral("+ Add"), QRect(226, 12, 72, 30));
    rightTableView_New = new TableView(TableView::Style::Plain, root);
    rightTableView_New->setGeometry(660, 54, 310, 650);
    rightTableView_New->setDataSource(this);
    rightTableView_New->setDelegate(this);
    noRecordViewRight_NS = noRecordView(root, QStringLiteral("No transactions this month."));
    // Centred under the card: 691 + 248 / 2 = 815, and 660 + 310 / 2 = 815.
    noRecordViewRight_NS->setGeometry(691, 250, 248, 130);

    connect(addNewTranscationBtn_NS, &QAbstractButton::clicked, this, &ipad_BudgetMonthRowsPanel::addTransactionAsked);
}

// Takes portrait where layOut takes landscape, the opposite sense; passing the same flag to both
// would turn the empty note round.
void ipad_BudgetMonthRowsPanel::showRows(bool portrait)
{
    budgetNameString_NS->setText(m_state.selectedBudgetName());
    noRecordViewRight_NS->setVisible(!portrait && m_state.dataSouceList.isEmpty());
}

void ipad_BudgetMonthRowsPanel::reload()
{
    rightTableView_New->reloadData();
}

void ipad_BudgetMonthRowsPanel::layOut(bool landscape, bool newStyle)
{
    if (!newStyle) {
        rightPartImage->hide();
        return;
    }
    // In the new style the table and the card show in landscape only, and the note only when there
    // are also no rows.
    rightTableView_New->setVisible(landscape);
    rightPartImage->setVisible(landscape);
    noRecordViewRight_NS->setVisible(landscape && m_state.dataSouceList.isEmpty());
}

// The row must be a valid index of state.dataSouceList; it is not checked here. It also picks the
// background, so a reused cell gets the picture of its new place.
void ipad_BudgetMonthRowsPanel::configureNewStyleTranscationCell(ipad_ExpenseCell_NS* cell,
                                                                 const BudgetModuleState& state,
                                                                 const ZVNormalClass& zvnc, int row)
{
    const BudgetDetailClassType& entry = state.dataSouceList[row];
    // Two digits for the day and the short weekday name: the 5th gives "05" and, on a Monday,
    // "Mon".
    cell->dayLabel->setText(entry.date.toString(QStringLiteral("dd")));
    cell->weekLabel->setText(entry.date.toString(QStringLiteral("ddd")));
    cell->payeeLabel->setText(RowText::drawable(BudgetPeriodDetail::memoText(entry)));
    // An entry that is not a transaction row is drawn as a transfer, in grey, with a blank amount
    // when it holds no transfer.
    if (entry.dct != BudgetDetailClassType::TransactionRow) {
        setLabelColor(cell->spentLabel, kTransferGrey);
        cell->spentLabel->setText(entry.budgetTransfer ? zvnc.formatterString(entry.budgetTransfer->amount()) : QString());
    } else if (const Transaction* t = entry.transaction) {
        const QString type = t->transactionType();
        if (type == QLatin1String("expense") || type == QLatin1String("income")) {
            // The type chooses the colour, since expense and income both print the plain amount of
            // the transaction.
            setLabelColor(cell->spentLabel, spentColour(type == QLatin1String("expense")));
            cell->spentLabel->setText(zvnc.formatterString(t->amount()));
        }
    }
    cell->setBackgroundImage(Images::named(rowBackgroundImage(row)));
}

// --- The table

int ipad_BudgetMonthRowsPanel::numberOfRowsInSection(TableView*, int)
{
    return int(m_state.dataSouceList.size());
}

TableViewCell* ipad_BudgetMonthRowsPanel::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<ipad_ExpenseCell_NS*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = new ipad_ExpenseCell_NS(kCell);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    }
    configureNewStyleTranscationCell(cell, m_state, *m_session.zvnc, indexPath.row);
    return cell;
}

void ipad_BudgetMonthRowsPanel::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    emit rowChosen(indexPath.row);
}

// Deleting is left to the receiver of the signal; the list shows the change at the next reload.
void ipad_BudgetMonthRowsPanel::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    if (style == TableViewCellEditingStyle::Delete)
        emit deleteRowAsked(indexPath.row);
}
