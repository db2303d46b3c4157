/*
 * Builds the tablet's account column and the strip that takes its place in portrait, and serves
 * the list as its data source and delegate. Rows, chosen row and net worth are read from the
 * module's state; taps, edits and deletions go out as signals and change nothing in that state
 * here. Both build methods must run before the others, which use the widgets without checking
 * them. After a change of state, reload() renews the rows only: showNetWorth() and showAccounts()
 * are separate calls.
 */
#include "accounts/ipad_AccountListPanel.h"

#include <QLabel>
#include <QPushButton>

#include "accounts/AccountModuleState.h"
#include "accounts/AccountPanelParts.h"
#include "accounts/ipad_AccountCell.h"
#include "kit/ImageButton.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "screens/ShellArt.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "services/ZVNormalClass.h"

namespace {

const QString kListCell = QStringLiteral("Cell");
const QString kEditImage = QStringLiteral("ipad_icon_edit_52_30.png");

} // namespace

const ZVNormalClass& ipad_AccountListPanel::zvnc() const
{
    return *m_session.zvnc;
}

ipad_AccountListPanel::ipad_AccountListPanel(const AccountModuleState& state, const Session& session, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_session(session)
{
}

void ipad_AccountListPanel::buildColumn(QWidget* root)
{
    using namespace AccountPanelParts;
    leftViewBG = filled(root, kDarkPanel, QRect(0, 0, 272, 704));
    leftTitleView = filled(root, ShellArt::kNavBar, QRect(0, 0, 272, 44));
    QLabel* title = AccountsArt::label(leftTitleView, QRect(14, 0, 150, 44), AccountsArt::bold(17), Palette::textOnColour);
    title->setText(QStringLiteral("Accounts"));
    editAccountModuleBtn = new ImageButton(leftTitleView);
    editAccountModuleBtn->setImage(kEditImage);
    editAccountModuleBtn->setGeometry(168, 7, 52, 30);
    addNewAccountBtn = new ImageButton(leftTitleView);
    addNewAccountBtn->setImage(QStringLiteral("ipad_btn_add.png"));
    addNewAccountBtn->setGeometry(228, 8, 34, 28);
    leftLineViewBG = filled(root, Palette::darkListEdge, QRect(0, 44, 272, 1));

    leftTableView = new TableView(TableView::Style::Plain, root);
    leftTableView->setGeometry(1, 45, 270, 412);
    QPalette dark = leftTableView->viewport()->palette();
    dark.setColor(QPalette::Base, Palette::darkList);
    leftTableView->viewport()->setPalette(dark);
    // In edit mode a tap on an account opens its editor.
    leftTableView->setAllowsSelectionDuringEditing(true);
    leftTableView->setDataSource(this);
    leftTableView->setDelegate(this);
    noRecordViewLeft = emptyPanel(root, QStringLiteral("No Accounts"),
                                  QStringLiteral("Add your first account with the + button."), AccountsArt::kPanelText);
    noRecordViewLeft->move(12, 160);

    // Ends at 648 + 56 = 704, the foot of the column. The list stops at 45 + 412 = 457, and the
    // room between is not filled here.
    netWorthPanel = filled(root, Palette::netWorthPanel, QRect(0, 648, 272, 56));
    QLabel* caption = AccountsArt::label(netWorthPanel, QRect(14, 0, 100, 56), AccountsArt::bold(13), Palette::accountDim);
    caption->setText(QStringLiteral("Net Worth"));
    netWorthLabel = AccountsArt::figure(netWorthPanel, QRect(100, 0, 158, 56), AccountsArt::bold(17),
                                       AccountsArt::kPanelText, Qt::AlignRight);

    // The button only reports the tap; the mode changes when toggleEditing() is called.
    connect(editAccountModuleBtn, &ImageButton::clicked, this, &ipad_AccountListPanel::editingToggled);
    // A null account asks for a new one, while a tapped row sends its own account.
    connect(addNewAccountBtn, &ImageButton::clicked, this, [this] { emit editAccountAsked(nullptr); });
}

void ipad_AccountListPanel::buildPortraitStrip(QWidget* root)
{
    addAccountViewPanel_V = new QWidget(root);
    addAccountViewPanel_V->setGeometry(0, 0, 290, 34);
    showAccountList_V = new QPushButton(addAccountViewPanel_V);
    showAccountList_V->setGeometry(10, 2, 230, 30);
    showAccountList_V->setFocusPolicy(Qt::NoFocus);
    showAccountList_V->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; border: 1px solid %2; border-radius: 5px; }")
        .arg(Palette::css(Palette::surface), Palette::css(Palette::divider)));
    accName_V = AccountsArt::label(showAccountList_V, QRect(10, 0, 190, 30), AccountsArt::bold(15),
                                   AccountsArt::kNameText);
    // The name lies over the button as its child; with this attribute a tap on the text still
    // reaches the button.
    accName_V->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel* arrow = AccountsArt::label(showAccountList_V, QRect(200, 0, 24, 30), AccountsArt::bold(12),
                                       AccountsArt::kNameText, Qt::AlignHCenter);
    arrow->setText(QStringLiteral("\u25BE"));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The strip lies on the light page: the add button of the light bars,
    // not the faint one of the dark column.
    addNewAccountBtn_V = new ImageButton(addAccountViewPanel_V);
    addNewAccountBtn_V->setImage(QStringLiteral("btn_add.png"));
    addNewAccountBtn_V->setGeometry(248, 2, 34, 30);
    // Hidden until setPortrait(true) swaps it with the column.
    addAccountViewPanel_V->hide();

    connect(showAccountList_V, &QPushButton::clicked, this, &ipad_AccountListPanel::accountListAsked);
    connect(addNewAccountBtn_V, &ImageButton::clicked, this, [this] { emit editAccountAsked(nullptr); });
}

void ipad_AccountListPanel::showNetWorth()
{
    const Money worth = m_state.netWorth();
    netWorthLabel->setText(zvnc().formatterString(worth));
    // Set on each call, so the colour also turns back once the worth is no longer negative.
    AccountsArt::setTextColor(netWorthLabel, worth.isNegative() ? AccountPanelParts::kNegativeOnDark : AccountsArt::kPanelText);
}

// Matches the empty notice and the edit button to the rows and the orientation. Without rows the
// notice shows in landscape only; with rows the edit button does.
void ipad_AccountListPanel::showAccounts(bool portrait)
{
    const bool rows = !m_state.accountArray.isEmpty();
    noRecordViewLeft->setVisible(rows ? false : !portrait);
    editAccountModuleBtn->setVisible(rows && !portrait);
    // When the last row goes during editing, the button that ends the mode has just been hidden,
    // so the mode is ended here. Button and table must change together, because toggleEditing()
    // takes the button's state for the current mode.
    if (!rows && leftTableView->isEditing()) {
        editAccountModuleBtn->setSelected(false);
        editAccountModuleBtn->setImage(kEditImage);
        leftTableView->setEditing(false, true);
    }
}

void ipad_AccountListPanel::reload()
{
    // The order matters: the row is selected among the new rows, and reloaded() goes out when both
    // rows and selection are in place.
    leftTableView->reloadData();
    reselect();
    emit reloaded();
}

void ipad_AccountListPanel::reselect()
{
    const int row = m_state.lastSelectRow;
    // The remembered row can lie past the end after a deletion: with row 3 and three entries left,
    // nothing is selected. The remembered number itself stays as it is.
    if (row >= 0 && row < m_state.accountArray.size() && !leftTableView->isEditing())
        leftTableView->selectRowAtIndexPath(IndexPath::forRow(row, m_state.lastSelectSection), true);
}

void ipad_AccountListPanel::setPortrait(bool portrait)
{
    // The cast gives the brace list a single element type, which the loop needs. The empty notice
    // is not among these widgets; showAccounts() decides on it.
    for (QWidget* landscapeOnly : {static_cast<QWidget*>(leftTableView), leftTitleView, leftViewBG, leftLineViewBG,
                                   netWorthPanel})
        landscapeOnly->setVisible(!portrait);
    addAccountViewPanel_V->setVisible(portrait);
}

void ipad_AccountListPanel::toggleEditing()
{
    const bool editing = !editAccountModuleBtn->isSelected();
    editAccountModuleBtn->setSelected(editing);
    editAccountModuleBtn->setImage(editing ? QStringLiteral("ipad_btn_done_sel_52_30.png") : kEditImage);
    leftTableView->setEditing(editing, true);
    // The rows are filled according to the table's mode, so they are reloaded after it has
    // changed. On leaving the mode this also selects the chosen row again, which reselect() skips
    // during editing.
    reload();
}

void ipad_AccountListPanel::showAccountName(const QString& name)
{
    accName_V->setText(name);
}

// Works from its arguments alone, so another list of the same cells can use it. The row must be
// within the array, as at() does not allow for one outside it. Cells are reused, so each property
// is set both ways, never only switched on.
void ipad_AccountListPanel::configureAccountCell(ipad_AccountCell* cell, const AccountModuleState& state,
                                                 const ZVNormalClass& zvnc, int row, bool editing)
{
    const AccountCount& count = state.accountArray.at(row);
    const Accounts* account = count.accountsItem;
    const AccountType* type = account ? account->accountType() : nullptr;
    // Elided as it paints, in the room the balance leaves it then.
    cell->nameLabel->setText(RowText::drawable(account ? account->accName() : QStringLiteral("All")));
    // An entry without an account is the "All" row; an account without a type gets an empty second
    // line.
    cell->titleLabel->setText(account ? (type ? type->typeName() : QString()) : QStringLiteral("All Accounts"));
    cell->blanceLabel->setText(zvnc.formatterString(count.totalBalance));
    const bool light = cell->isVModule();
    const QColor positive = light ? Palette::plainText : AccountsArt::kPanelText;
    const QColor negative = light ? AccountPanelParts::kNegative : AccountPanelParts::kNegativeOnDark;
    AccountsArt::setTextColor(cell->blanceLabel, count.totalBalance.isNegative() ? negative : positive);
    // On the dark cell the balance gives its room to the name during editing; the light cell keeps
    // it.
    cell->blanceLabel->setVisible(cell->isVModule() || !editing);
    // The "All" row gets no disclosure button, having no account to edit.
    const bool editable = editing && account;
    cell->setAccessoryType(editable ? TableViewCell::AccessoryType::DetailDisclosureButton
                                    : TableViewCell::AccessoryType::None);
}

// --- The table

int ipad_AccountListPanel::numberOfRowsInSection(TableView*, int)
{
    // The "All" row is an entry of the array itself, so a row number is an array index with no
    // offset.
    return int(m_state.accountArray.size());
}

TableViewCell* ipad_AccountListPanel::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast relies on this identifier being used for ipad_AccountCell rows alone.
    auto* cell = static_cast<ipad_AccountCell*>(tableView->dequeueReusableCellWithIdentifier(kListCell));
    if (!cell)
        cell = new ipad_AccountCell(kListCell, false);
    configureAccountCell(cell, m_state, zvnc(), indexPath.row, tableView->isEditing());
    return cell;
}

bool ipad_AccountListPanel::canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // Outside edit mode no row can be edited, and the "All" row cannot be in either mode.
    return tableView->isEditing() && m_state.accountArray.value(indexPath.row).accountsItem;
}

TableViewCellEditingStyle ipad_AccountListPanel::editingStyleForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return m_state.accountArray.value(indexPath.row).accountsItem ? TableViewCellEditingStyle::Delete
                                                                  : TableViewCellEditingStyle::None;
}

void ipad_AccountListPanel::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    // Only asks, by row number; the row stays in the list until the state has changed and reload()
    // is called.
    if (style == TableViewCellEditingStyle::Delete)
        emit deleteAccountAsked(indexPath.row);
}

void ipad_AccountListPanel::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (tableView->isEditing()) {
        // The tap opens an editor instead of choosing the row, so its highlight is taken off
        // first. The "All" row is deselected too, but then nothing opens.
        tableView->deselectRowAtIndexPath(indexPath);
        accessoryButtonTappedForRowWithIndexPath(tableView, indexPath);
        return;
    }
    emit rowChosen(indexPath.row);
}

void ipad_AccountListPanel::accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath)
{
    if (Accounts* account = m_state.accountArray.value(indexPath.row).accountsItem)
        emit editAccountAsked(account);
}
