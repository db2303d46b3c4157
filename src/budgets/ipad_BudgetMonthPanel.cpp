/*
 * Draws a month of budgets from the module's state and turns clicks and row choices into signals,
 * without changing that state itself. build has to run first, because showing and laying out use
 * the widget pointers it fills. The show methods and reload then copy the current state to the
 * screen; nothing here watches the state, so the caller runs them again after a change. layOut
 * places the widgets for the orientation and redraws the rows, which read m_portrait, so
 * setPortrait belongs before it.
 */
#include "budgets/ipad_BudgetMonthPanel.h"

#include <QLabel>
#include <QPushButton>

#include "budgets/BudgetModuleState.h"
#include "budgets/BudgetPanelParts.h"
#include "budgets/BudgetScreenParts.h"
#include "budgets/ipad_BudgetCells.h"
#include "kit/ImageButton.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/common/PickerArt.h"
#include "services/BudgetAvailable.h"
#include "services/BudgetSegmentedBar.h"
#include "services/ZVNormalClass.h"

using namespace BudgetPanelParts;
using BudgetScreenParts::imageView;
using BudgetScreenParts::figure;
using BudgetScreenParts::label;

namespace {

// Reuse key of the budget rows. Only ipad_BudgetCell_New is made under it here, which the
// static_cast in cellForRowAtIndexPath relies on.
const QString kCell = QStringLiteral("Cell_NEW");

} // namespace

// Both references are kept, not copied, so the state and the session must outlive the panel.
ipad_BudgetMonthPanel::ipad_BudgetMonthPanel(const BudgetModuleState& state, const Session& session, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_session(session)
{
}

void ipad_BudgetMonthPanel::build(QWidget* root)
{
    leftViewBG_New = card(root);
    leftViewBG_New->setGeometry(4, 0, 650, 704);
    headTitleView_V = card(root);
    headTitleView_V->setGeometry(4, 0, 714, 960);
    leftBtn = imageButton(root, QStringLiteral("ipad_calendar_back_sel_30_30.png"), QRect(126, 4, 50, 50));
    rightBtn = imageButton(root, QStringLiteral("ipad_calendar_go_sel_30_30.png"), QRect(485, 4, 50, 50));
    dateTitleLabel = label(root, QRect(113, 4, 434, 50), 20, kHeaderText, Qt::AlignCenter);
    // The title spans x 113 to 547 and so covers both arrows (126 to 176 and 485 to 535). Lowering
    // it puts it under them, so they get their clicks. The two cards are lowered after it and end
    // up beneath the title; lowering them first would leave them covering it.
    dateTitleLabel->lower();
    leftViewBG_New->lower();
    headTitleView_V->lower();
    setUpBtn = textButton(root, QStringLiteral("Set Up"), QRect(566, 12, 71, 33));
    label(root, QRect(85, 62, 70, 24), 12, kCaption)->setText(QStringLiteral("Budget"));
    totalLabel_NS = figure(root, QRect(140, 62, 130, 24), 14, kHeaderText);
    label(root, QRect(280, 62, 80, 24), 12, kCaption)->setText(QStringLiteral("Available"));
    availLabel_NS = figure(root, QRect(345, 62, 130, 24), 14, kHeaderText, kRight);
    imageView(root, QRect(85, 97, 390, 16), QStringLiteral("budget_bar_bg_385_17.png"));
    // The four pieces of the total bar start without picture or frame; showTotals hands them to
    // applySegmentedBar with a computed layout. They are made after the bar's background, so they
    // lie above it.
    leftArc = imageView(root, QRect(), QString());
    leftbg = imageView(root, QRect(), QString());
    rightbg = imageView(root, QRect(), QString());
    rightArc = imageView(root, QRect(), QString());
    transferButton_NS = textButton(root, QStringLiteral("Transfer"), QRect(500, 86, 137, 30));
    leftTableView_New = new TableView(TableView::Style::Plain, root);
    leftTableView_New->setGeometry(4, 125, 650, 572);
    leftTableView_New->setDataSource(this);
    leftTableView_New->setDelegate(this);
    noRecordViewLeft_NS = noRecordView(root, QStringLiteral("No budgets yet.\nTap \"Set Up\" to add them."));
    // Centred on the landscape card: 205 + 248 / 2 = 329, and 4 + 650 / 2 = 329.
    noRecordViewLeft_NS->setGeometry(205, 300, 248, 130);

    connect(leftBtn, &QAbstractButton::clicked, this, &ipad_BudgetMonthPanel::lastMonthAsked);
    connect(rightBtn, &QAbstractButton::clicked, this, &ipad_BudgetMonthPanel::nextMonthAsked);
    connect(setUpBtn, &QAbstractButton::clicked, this, &ipad_BudgetMonthPanel::setUpAsked);
    connect(transferButton_NS, &QAbstractButton::clicked, this, &ipad_BudgetMonthPanel::transferAsked);
}

void ipad_BudgetMonthPanel::showMonthTitle()
{
    dateTitleLabel->setText(m_state.monthTitle());
}

// dateTitleIndex is -1, 0 or 1 steps from the middle month: at -1 the left arrow goes, at 1 the
// right one, and at 0 both stay.
void ipad_BudgetMonthPanel::showMonthArrows()
{
    leftBtn->setVisible(m_state.dateTitleIndex != -1);
    rightBtn->setVisible(m_state.dateTitleIndex != 1);
}

void ipad_BudgetMonthPanel::showTotals()
{
    const ZVNormalClass& zvnc = *m_session.zvnc;
    totalLabel_NS->setText(zvnc.formatterString(m_state.totalAmount));
    availLabel_NS->setText(zvnc.formatterString(m_state.totalAvailable));
    const Money base = BudgetAvailable::base(m_state.totalAmount, Money(), m_state.activityIncome);
    applySegmentedBar(BudgetSegmentedBar::layout(base, m_state.activitySpent, BudgetSegmentedBar::Kind::TotalBar),
                      leftArc, leftbg, rightbg, rightArc);
    noRecordViewLeft_NS->setVisible(m_state.budgetArray.isEmpty());
    // A transfer needs two budgets, so with none or one the button is disabled.
    transferButton_NS->setEnabled(m_state.budgetArray.size() >= 2);
}

void ipad_BudgetMonthPanel::reload()
{
    leftTableView_New->reloadData();
}

// The remembered row may be gone after a deletion, so it is checked against the state first. While
// the table is being edited the selection is left alone.
void ipad_BudgetMonthPanel::reselect()
{
    if (m_state.hasBudgetRow(m_state.lastSelectRow) && !leftTableView_New->isEditing())
        leftTableView_New->selectRowAtIndexPath(IndexPath(m_state.lastSelectSection, m_state.lastSelectRow), true);
}

void ipad_BudgetMonthPanel::layOut(bool landscape)
{
    leftViewBG_New->setVisible(landscape);
    headTitleView_V->setVisible(!landscape);
    leftTableView_New->setGeometry(landscape ? QRect(4, 125, 650, 572) : QRect(4, 125, 714, 572));
    leftTableView_New->show();
    setUpBtn->setGeometry(landscape ? QRect(566, 12, 71, 33) : QRect(636, 12, 71, 33));
    dateTitleLabel->setGeometry(landscape ? QRect(113, 4, 434, 50) : QRect(153, 4, 434, 50));
    leftBtn->setGeometry(126, 4, 50, 50);
    rightBtn->setGeometry(landscape ? QRect(485, 4, 50, 50) : QRect(555, 4, 50, 50));
    transferButton_NS->setGeometry(landscape ? QRect(500, 86, 137, 30) : QRect(555, 86, 150, 30));
    noRecordViewLeft_NS->move(landscape ? 205 : 235, 300);
    // The rows' art follows the width.
    reload();
    // Comes after reload so that the selection is set on the newly loaded rows.
    reselect();
}

// --- The table

int ipad_BudgetMonthPanel::numberOfRowsInSection(TableView*, int)
{
    return int(m_state.budgetArray.size());
}

// Fills a new or reused cell. The row indexes budgetArray directly, which holds because
// numberOfRowsInSection returns that list's size.
TableViewCell* ipad_BudgetMonthPanel::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const int row = indexPath.row;
    auto* cell = static_cast<ipad_BudgetCell_New*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = new ipad_BudgetCell_New(kCell);
        // Connected once, when the cell is made, since connecting on each reuse would send the
        // signal several times for one click. The row is read from the button's property at the
        // click: a cell made for row 0 and reused for row 7 asks for row 7, where a captured
        // number would still say 0.
        connect(cell->editbutton, &QAbstractButton::clicked, this,
                [this, cell] { emit editBudgetAsked(cell->editbutton->property("row").toInt()); });
    }
    cell->setIsV(m_portrait);
    cell->editbutton->setProperty("row", row);

    const BudgetCountClass& entry = m_state.budgetArray[row];
    const ZVNormalClass& zvnc = *m_session.zvnc;
    const Category* category = entry.bt->category();
    const Money amount = Money::fromAmount(entry.bt->amount());
    cell->nameLabel->setText(RowText::drawable(category ? category->categoryName() : QString()));
    // avaLabel takes the budget's full amount and spentLabel what entry.available() returns,
    // whatever the label names suggest.
    cell->avaLabel->setText(zvnc.formatterString(amount));
    cell->spentLabel->setText(zvnc.formatterString(entry.available()));
    cell->headImageViewb->setPixmap(category ? PickerArt::categoryIcon(category) : QPixmap());
    cell->setBar(BudgetSegmentedBar::layout(BudgetAvailable::base(amount, Money(), entry.btTotalIncome),
                                            entry.btTotalExpense, BudgetSegmentedBar::Kind::RowBar));
    return cell;
}

void ipad_BudgetMonthPanel::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    emit rowChosen(indexPath.row);
}

// Only asks for the deletion. The row stays until the state has changed and reload is called.
void ipad_BudgetMonthPanel::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    if (style == TableViewCellEditingStyle::Delete)
        emit deleteBudgetAsked(indexPath.row);
}
