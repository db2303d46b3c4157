/*
 * Builds and runs the tablet's old-style budget list: a column with totals, table and buttons for
 * landscape, and a small strip of buttons for portrait. Rows and totals are read from the module's
 * state, and the panel acts as the table's data source and delegate. Choosing, editing or deleting
 * a row changes no budget here; it only emits a signal with the row's number. build() and
 * buildPortraitStrip() must both run before layOut(), which uses the views they make without
 * checking them.
 */
#include "budgets/ipad_BudgetListPanel.h"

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
#include "services/BudgetProgressBar.h"
#include "services/ZVNormalClass.h"

using namespace BudgetPanelParts;
using BudgetScreenParts::figure;
using BudgetScreenParts::label;

namespace {

const QString kCell = QStringLiteral("BudgetCell_OS");

} // namespace

ipad_BudgetListPanel::ipad_BudgetListPanel(const BudgetModuleState& state, const Session& session, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_session(session)
{
}

void ipad_BudgetListPanel::build(QWidget* root)
{
    leftViewBG_Old = card(root, Palette::budgetColumn);
    leftViewBG_Old->setGeometry(4, 0, 270, 704);
    label(leftViewBG_Old, QRect(12, 6, 120, 20), 12, Palette::budgetColumnCaption)->setText(QStringLiteral("Budget"));
    label(leftViewBG_Old, QRect(140, 6, 118, 20), 12, Palette::budgetColumnCaption, kRight)->setText(QStringLiteral("Available"));
    // The two totals' boxes leave a gap between them: at their widest the
    // figures would otherwise read as one sum.
    totalLabel = figure(leftViewBG_Old, QRect(12, 26, 119, 26), 12, kPaleText);
    availLabel = figure(leftViewBG_Old, QRect(137, 26, 121, 26), 12, kPaleText, kRight);
    // The table is a child of the root, not of the card behind it, so it is placed in the root's
    // coordinates and has to be shown and hidden on its own. It ends at 60 + 569 = 629, where the
    // foot begins, and the foot ends at 704 with the card.
    leftTableView = new TableView(TableView::Style::Plain, root);
    leftTableView->setGeometry(4, 60, 270, 569);
    leftTableView->setDataSource(this);
    leftTableView->setDelegate(this);
    // The dark ground only where no row is: a style sheet would pass it on to
    // every row's content view and labels, over the rows' own art.
    QPalette ground = leftTableView->viewport()->palette();
    ground.setColor(QPalette::Base, Palette::budgetColumn);
    leftTableView->viewport()->setPalette(ground);
    leftBottomView = card(root, Palette::budgetColumnFoot);
    leftBottomView->setGeometry(4, 629, 270, 75);
    addNewBudgetBtn = imageButton(leftBottomView, QStringLiteral("ipad_btn_add_budget.png"), QRect(10, 20, 36, 36));
    // The transfer popover points down at (223, 659) of the module: the
    // transfer button stands under it.
    editBudgetModuleBtn = textButton(leftBottomView, QStringLiteral("Edit"), QRect(56, 21, 90, 34));
    transferButton = textButton(leftBottomView, QStringLiteral("Transfer"), QRect(156, 21, 104, 34));
    // The button's checked state doubles as the edit mode's flag: toggleEditing() and
    // editingStyleForRowAtIndexPath() both read it.
    editBudgetModuleBtn->setCheckable(true);
    noRecordViewLeft = noRecordView(root, QStringLiteral("No budgets yet.\nTap \"+\" to add one."));
    noRecordViewLeft->setGeometry(15, 220, 248, 130);

    connect(editBudgetModuleBtn, &QAbstractButton::clicked, this, &ipad_BudgetListPanel::editingToggled);
    connect(addNewBudgetBtn, &QAbstractButton::clicked, this, &ipad_BudgetListPanel::addBudgetAsked);
    connect(transferButton, &QAbstractButton::clicked, this, &ipad_BudgetListPanel::transferAsked);
}

void ipad_BudgetListPanel::buildPortraitStrip(QWidget* parent)
{
    // Holds the portrait controls on a parent of its own choosing by the caller; layOut() shows it
    // exactly when the landscape column is hidden.
    addBudgetViewPanel_V = new QWidget(parent);
    addBudgetViewPanel_V->setGeometry(0, 0, 350, 48);
    addNewBudgetBtn_V = imageButton(addBudgetViewPanel_V, QStringLiteral("ipad_btn_add_budget.png"), QRect(8, 6, 36, 36));
    showBudgetListBtn_V = new QPushButton(addBudgetViewPanel_V);
    showBudgetListBtn_V->setGeometry(50, 9, 104, 30);
    showBudgetListBtn_V->setText(QStringLiteral("Budgets \u25BE"));
    showBudgetListBtn_V->setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(40,56,74); background: rgb(233,236,240); border: none; border-radius: 6px;"
        " font: bold 13px 'Helvetica Neue'; }"));

    // Leads to the same addBudgetAsked as the landscape plus button, so a listener need not know
    // which one was tapped.
    connect(addNewBudgetBtn_V, &QAbstractButton::clicked, this, &ipad_BudgetListPanel::addBudgetAsked);
    connect(showBudgetListBtn_V, &QAbstractButton::clicked, this, &ipad_BudgetListPanel::budgetListAsked);
}

void ipad_BudgetListPanel::showTotals()
{
    // The session's zvnc must be set by now, as it is dereferenced directly; the same holds when
    // cells are filled.
    const ZVNormalClass& zvnc = *m_session.zvnc;
    totalLabel->setText(zvnc.formatterString(m_state.totalAmount));
    availLabel->setText(zvnc.formatterString(m_state.totalAvailable));
    // Enabled from 2 upwards; at 0 or 1 the button stays grey.
    transferButton->setEnabled(m_state.currentBudgetItem > 1);
}

void ipad_BudgetListPanel::showBudgetsExist(bool any)
{
    noRecordViewLeft->setVisible(!any);
    editBudgetModuleBtn->setVisible(any);
    // With no budgets the Edit button is hidden, so edit mode has to end here or there would be no
    // button to leave it with. setChecked() does not emit clicked(), which is why the caption and
    // the table are reset by hand.
    if (!any) {
        editBudgetModuleBtn->setChecked(false);
        editBudgetModuleBtn->setText(QStringLiteral("Edit"));
        leftTableView->setEditing(false, true);
    }
}

void ipad_BudgetListPanel::reload()
{
    leftTableView->reloadData();
}

void ipad_BudgetListPanel::reselect()
{
    // The remembered row may be gone, so it is checked against the state first. Nothing is
    // selected during editing; toggleEditing() calls this again once editing ends.
    if (m_state.hasBudgetRow(m_state.lastSelectRow) && !leftTableView->isEditing())
        leftTableView->selectRowAtIndexPath(IndexPath(m_state.lastSelectSection, m_state.lastSelectRow), true);
}

// Switches between the column and the strip. The empty notice and the Edit button also depend on
// the list: in landscape an empty list shows the notice, and a filled one shows the button.
void ipad_BudgetListPanel::layOut(bool landscape)
{
    leftTableView->setGeometry(4, 60, 270, 569);
    leftTableView->setVisible(landscape);
    leftBottomView->setVisible(landscape);
    leftViewBG_Old->setVisible(landscape);
    addNewBudgetBtn->setVisible(landscape);
    noRecordViewLeft->setVisible(landscape && m_state.budgetArray.isEmpty());
    addBudgetViewPanel_V->setVisible(!landscape);
    editBudgetModuleBtn->setVisible(landscape && !m_state.budgetArray.isEmpty());
}

void ipad_BudgetListPanel::toggleEditing()
{
    // A checkable button flips before it emits clicked(), so this already reads the new state.
    const bool editing = editBudgetModuleBtn->isChecked();
    leftTableView->setEditing(editing, true);
    editBudgetModuleBtn->setText(editing ? QStringLiteral("Done") : QStringLiteral("Edit"));
    // Comes after setEditing(), because reselect() does nothing while the table is still editing.
    if (!editing)
        reselect();
}

// Works from its arguments alone and reads no member of the panel. The row must be a valid index
// into budgetArray, and the entry must have its bt set.
void ipad_BudgetListPanel::configureBudgetCell(ipad_BudgetCell* cell, const BudgetModuleState& state,
                                               const ZVNormalClass& zvnc, int row)
{
    const BudgetCountClass& entry = state.budgetArray[row];
    const Category* category = entry.bt->category();
    // Without a category the name is set to empty text, and further down the icon to an empty
    // pixmap, so a recycled cell does not keep another budget's.
    cell->nameLabel->setText(RowText::drawable(category ? category->categoryName() : QString()));
    cell->spentLabel->setText(zvnc.formatterString(entry.btTotalExpense));
    cell->incomeLabel->setText(zvnc.formatterString(entry.btTotalIncome));
    cell->showAvailable(zvnc.formatterString(entry.available()), entry.available().isNegative());
    // The figures first; the cycle's name gives way to them.
    cell->cycleLabel->setText(entry.bt->cycleType());
    cell->layOutFigures();
    cell->headImageViewb->setPixmap(category ? PickerArt::categoryIcon(category) : QPixmap());
    // The row's bar fills with the budget's own amount and income.
    const Money base = BudgetAvailable::base(Money::fromAmount(entry.bt->amount()), Money(), entry.btTotalIncome);
    const BudgetProgressBar::Pieces pieces =
        BudgetProgressBar::piecesFor(base, entry.btTotalExpense, ipad_BudgetCell::kBarWidth);
    // The width was worked out for kBarWidth, the full length of the cell's back piece, so the
    // front piece matches its scale.
    cell->setBar(pieces.frontWidth, pieces.frontImage, pieces.backImage);
}

// --- The table

int ipad_BudgetListPanel::numberOfRowsInSection(TableView*, int)
{
    // Gives the same count whatever section is asked for, and the signals carry just the row, so
    // the list is meant for a single section.
    return int(m_state.budgetArray.size());
}

TableViewCell* ipad_BudgetListPanel::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast holds because this method puts nothing but ipad_BudgetCell under this identifier.
    // Accessory settings are made once, when the cell is created, and last through reuse; the
    // contents are set again each time.
    auto* cell = static_cast<ipad_BudgetCell*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = new ipad_BudgetCell(kCell, false);
        cell->setAccessoryType(TableViewCell::AccessoryType::None);
        cell->setEditingAccessoryType(TableViewCell::AccessoryType::DetailButton);
        // The row's bar and labels stay put in edit mode and end 25 points
        // short of the list's edge: the detail button stands in that strip.
        cell->setAccessoryMargin(2);
    }
    configureBudgetCell(cell, m_state, *m_session.zvnc, indexPath.row);
    return cell;
}

void ipad_BudgetListPanel::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    emit rowChosen(indexPath.row);
}

void ipad_BudgetListPanel::accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath)
{
    // Checks the row against the state before passing it on, so a tap on a row that no longer
    // exists is dropped.
    if (m_state.hasBudgetRow(indexPath.row))
        emit editBudgetAsked(indexPath.row);
}

TableViewCellEditingStyle ipad_BudgetListPanel::editingStyleForRowAtIndexPath(TableView*, IndexPath)
{
    // Outside edit mode rows offer no delete control.
    return editBudgetModuleBtn->isChecked() ? TableViewCellEditingStyle::Delete : TableViewCellEditingStyle::None;
}

void ipad_BudgetListPanel::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                              IndexPath indexPath)
{
    // The row is not removed here. The table goes on showing it until the state has changed and
    // reload() is called.
    if (style == TableViewCellEditingStyle::Delete && tableView->isEditing())
        emit deleteBudgetAsked(indexPath.row);
}
