/*
 * Runs the phone's accounts tab: a list of accounts with their balances and, in the same place, a
 * list of transactions found by the search bar. This object is data source and delegate of both
 * tables, so the shared table methods compare the table with searchResultsTableView. refill()
 * rebuilds the arrays from the store and then reloads; it runs in viewWillAppear and on store
 * changes while the screen is not hidden. isShowAccData tells the two modes apart, and
 * showSearchResults switches between them. Row numbers are positions in accountArray, where the
 * "All" row has no account.
 */
#include "accounts/AccountsViewController.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "accounts/AccountCell.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/AccountForm.h"
#include "accounts/AccountTranscationViewController.h"
#include "kit/ActionSheet.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PromptPresenter.h"
#include "kit/SearchBar.h"
#include "kit/TabBarController.h"
#include "kit/TableView.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/Transaction.h"
#include "screens/PhoneShell.h"
#include "screens/RegisterRowActions.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/GuideOverlay.h"
#include "screens/common/ScreenOpeners.h"
#include "screens/common/SearchCell.h"
#include "services/AccountBalances.h"
#include "services/AccountRegister.h"
#include "services/MaintenanceNotices.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

const QString AccountsViewController::kFirstToBeAccountView = QStringLiteral("firstTobeAccountView");
const QString AccountsViewController::kAddTransactionGuide = QStringLiteral("avc_addTransactionViewDefaults");
const QString AccountsViewController::kSeeTransactionsGuide = QStringLiteral("avc_seeTransactionsDefault");

namespace {

const QString kAccountCell = QStringLiteral("AccountCell");
const QString kResultCell = QStringLiteral("cellIdentifier");

} // namespace

AccountsViewController::AccountsViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Accounts"));
}

QString AccountsViewController::deleteQuestion(const QString& accountName)
{
    return QStringLiteral("Deleting %1 will cause to also delete all its transactions\uFF0Cbills and income reminders. "
                          "Are you sure want to delete %1 with all its transactions and bills?")
        .arg(accountName);
}

QWidget* AccountsViewController::loadView()
{
    auto* root = new QWidget;
    // A plain child widget does not paint its palette's window brush unless this is set. The
    // picture below is used as a brush, so it repeats where the widget is larger.
    root->setAutoFillBackground(true);
    QPalette pattern = root->palette();
    pattern.setBrush(QPalette::Window, Images::named(QStringLiteral("bg_320_460.png")));
    root->setPalette(pattern);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    searchBar = new SearchBar;
    searchBar->setPlaceholder(QStringLiteral("Search transactions"));
    searchBar->setDelegate(this);
    // The search starts when the user taps the field, not when the window
    // hands its first widget the focus.
    searchBar->textField()->setFocusPolicy(Qt::ClickFocus);
    column->addWidget(searchBar);

    auto* area = new QWidget;
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    mytableview = new TableView(TableView::Style::Plain);
    searchResultsTableView = new TableView(TableView::Style::Plain);
    // Below its last row the list goes on in the rows' colour, with no band
    // of another dark under the results.
    QPalette dark = searchResultsTableView->viewport()->palette();
    dark.setColor(QPalette::Base, AccountsArt::kSearchRow);
    searchResultsTableView->viewport()->setPalette(dark);
    searchResultsTableView->hide();
    // Both tables and the three guides go into the same grid cell, so each fills the whole area.
    // What the user sees depends on which are hidden, and the guides, added later, lie above the
    // tables.
    stack->addWidget(mytableview, 0, 0);
    stack->addWidget(searchResultsTableView, 0, 0);
    avc_guideView = new GuideOverlay(QStringLiteral("Welcome! Create your first account: the wallet, bank account or "
                                                    "card your money is in."),
                                     QStringLiteral("Got it"), kFirstToBeAccountView, area);
    avc_addTransactionView = new GuideOverlay(QStringLiteral("Record a transaction with the + button at the bottom."),
                                              QStringLiteral("Got it"), kAddTransactionGuide, area);
    avc_seeTransactionsView = new GuideOverlay(QStringLiteral("Tap an account to see its transactions."),
                                               QStringLiteral("Got it"), kSeeTransactionsGuide, area);
    for (GuideOverlay* overlay : {avc_guideView, avc_addTransactionView, avc_seeTransactionsView})
        stack->addWidget(overlay, 0, 0);
    // The stretch of 1 gives the area all the height the search bar leaves.
    column->addWidget(area, 1);
    return root;
}

void AccountsViewController::viewDidLoad()
{
    hasBeenViewDidLoad = true;
    accountArray.clear();
    // Set before the tables get their data source, because numberOfSections reads it.
    isShowAccData = true;
    isShowTranDetail = false;

    navigationItem()->setTitleView(AccountsArt::titleLabel(QStringLiteral("Accounts"), 100));
    editBtn = new ImageButton;
    editBtn->setImage(QStringLiteral("btn_edit.png"));
    // The button's selected state is the edit mode itself: editAction flips it and derives the
    // table's state from it.
    editBtn->setImage(QStringLiteral("btn_done.png"), ImageButton::State::Selected);
    editBtn->setFixedSize(46, 30);
    connect(editBtn, &ImageButton::clicked, this, &AccountsViewController::editAction);
    navigationItem()->setRightBarButton(editBtn);

    // Kept in a member because showSearchResults hides it together with the accounts.
    m_footer = new QWidget;
    m_footer->setFixedSize(320, 60);
    auto* create = new ImageButton(m_footer);
    create->setImage(QStringLiteral("btn_Create_New_Account.png"));
    create->setGeometry(59, 8, 200, 44);
    connect(create, &ImageButton::clicked, this, &AccountsViewController::createAccount);
    mytableview->setTableFooterView(m_footer);

    mytableview->setDataSource(this);
    mytableview->setDelegate(this);
    searchResultsTableView->setDataSource(this);
    searchResultsTableView->setDelegate(this);
    // Comes last because a store change leads to refill(), which uses both tables. The arrays are
    // still empty here; viewWillAppear fills them.
    followStore();
}

void AccountsViewController::viewWillAppear(bool)
{
    // A search left open is cleared when the screen comes back, except after a result was opened:
    // didSelectRowAtIndexPath sets isShowTranDetail for that trip, and the line after this block
    // resets it, so it counts for one return.
    if (!isShowAccData && !isShowTranDetail) {
        searchBar->setText(QString());
        showSearchResults(false);
    }
    isShowTranDetail = false;
    isShowAccData = true;
    refill();
    // No account is open once the list is back; tapping a row sets the index again.
    selAccountIndex = -1;
    if (m_session.phoneShell)
        m_session.phoneShell->showCustomerTabbar();
    showGuides();
}

// The balances and the results are summed over the whole ledger: while
// the tab is out of view (a register pushed, an editor over it) nothing is
// refilled, and viewWillAppear fills it once on the way back.
void AccountsViewController::followStore()
{
    // Without a store there is nothing to follow, and getDataSouce leaves the list empty.
    if (!m_session.context)
        return;
    static const QSet<QString> shown{QStringLiteral("Accounts"), QStringLiteral("AccountType"),
                                     QStringLiteral("Transaction"), QStringLiteral("Category"),
                                     QStringLiteral("Payee"), QStringLiteral("Setting")};
    // The callback ignores what exactly changed and refills everything. It captures this, so the
    // follower is held in a member and not left to live on its own.
    m_follower = std::make_unique<StoreFollower>(*m_session.context, shown, [this](const ContextChanges&) {
        if (appearance() != Appearance::Hidden)
            refill();
    });
}

void AccountsViewController::refill()
{
    // The arrays are rebuilt before either table reloads, because the tables look up every count
    // and cell in them by index.
    getDataSouce();
    // isVisible() is also false while a parent widget is hidden, so the search is run again only
    // for results that are really showing.
    if (searchResultsTableView->isVisible())
        refreshSearchResults();
    mytableview->reloadData();
    searchResultsTableView->reloadData();
}

void AccountsViewController::getDataSouce()
{
    accountArray.clear();
    if (m_session.context)
        accountArray = AccountBalances::accountRows(*m_session.context);
}

void AccountsViewController::showGuides()
{
    // At most one guide is asked for at a time. Without accounts it is the welcome. With accounts
    // the one about adding goes first, and the one about seeing transactions waits for a visit on
    // which the former reports that it was not shown.
    const bool hasRows = !accountArray.isEmpty();
    avc_guideView->showOnce(!hasRows);
    const bool addShown = avc_addTransactionView->showOnce(hasRows);
    avc_seeTransactionsView->showOnce(hasRows && !addShown);
}

// --- The two tables

int AccountsViewController::numberOfSections(TableView* tableView)
{
    if (tableView == searchResultsTableView)
        return int(searchResults.size());
    // While the search is up, and when there are no accounts, the accounts table has no section at
    // all and so asks for no rows.
    return isShowAccData && !accountArray.isEmpty() ? 1 : 0;
}

int AccountsViewController::numberOfRowsInSection(TableView* tableView, int section)
{
    // value() gives an empty section for an index past the end, which makes 0 rows.
    if (tableView == searchResultsTableView)
        return int(searchResults.value(section).rows.size());
    return int(accountArray.size());
}

TableViewCell* AccountsViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (tableView == searchResultsTableView) {
        TableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(kResultCell);
        if (!cell) {
            auto* made = new SearchCell(kResultCell);
            // Set once when the cell is made; a reused cell keeps its font.
            made->amountLabel->setFont(AccountsArt::bold(12));
            cell = made;
        }
        configureResultCell(cell, indexPath);
        return cell;
    }
    auto* cell = static_cast<AccountCell*>(tableView->dequeueReusableCellWithIdentifier(kAccountCell));
    if (!cell) {
        cell = new AccountCell(kAccountCell);
        ImageButton* button = cell->celleditBtn;
        // Connected once per cell, although the cell serves many rows. The row is therefore read
        // from the button's property at the click and not captured: a cell made for row 2 and
        // reused for row 5 asks about row 5, because configureAccountCell has rewritten the
        // property.
        connect(button, &ImageButton::clicked, this, [this, button] { askToDeleteRow(button->property("row").toInt()); });
    }
    configureAccountCell(cell, indexPath.row);
    return cell;
}

void AccountsViewController::configureAccountCell(AccountCell* cell, int row)
{
    const AccountCount& count = accountArray.at(row);
    const Accounts* account = count.accountsItem;
    // An entry without an account is the sum row: it is named "All" and has an empty type.
    const AccountType* type = account ? account->accountType() : nullptr;
    cell->nameLabel->setText(account ? account->accName() : QStringLiteral("All"));
    cell->typeLabel->setText(type ? type->typeName() : QString());
    cell->blanceLabel->setText(m_session.zvnc->formatterString(count.totalIncome - count.totalExpense));
    AccountsArt::setTextColor(cell->blanceLabel, count.totalBalance.isNegative() ? AccountsArt::kExpense : AccountsArt::kNameText);
    cell->celleditBtn->setProperty("row", row);
    // The layout follows the table's edit state, so a change of that state needs a reload to reach
    // the cells. For the "All" row the delete button is then moved to x = -30; being 30 wide it
    // ends at 0, just outside the cell. This has to come after layOutifEdit to have the last word
    // on the button's place.
    const bool editing = mytableview->isEditing();
    cell->layOutifEdit(editing);
    if (!account)
        cell->celleditBtn->setGeometry(-30, 6, 30, 30);
}

void AccountsViewController::configureResultCell(TableViewCell* tableCell, IndexPath indexPath)
{
    // The cast holds because only SearchCell is created under kResultCell.
    auto* cell = static_cast<SearchCell*>(tableCell);
    const Transaction* t = searchResults.at(indexPath.section).rows.at(indexPath.row);
    cell->fill(t, *m_session.zvnc);
    // Stays for a transaction that is neither expense nor income.
    QColor tone = AccountsArt::kPanelText;
    if (AccountRegister::isExpense(t))
        tone = AccountsArt::kExpenseOnDark;
    else if (AccountRegister::isIncome(t))
        tone = AccountsArt::kIncomeOnDark;
    AccountsArt::setTextColor(cell->amountLabel, tone);
}

int AccountsViewController::heightForRowAtIndexPath(TableView* tableView, IndexPath)
{
    return tableView == searchResultsTableView ? SearchCell::kHeight : AccountCell::kHeight;
}

int AccountsViewController::heightForHeaderInSection(TableView* tableView, int)
{
    return tableView == searchResultsTableView ? 20 : 0;
}

QWidget* AccountsViewController::viewForHeaderInSection(TableView* tableView, int section)
{
    // The test for rows also guards the title below, which takes its month and year from the
    // section's first row.
    if (tableView != searchResultsTableView || searchResults.value(section).rows.isEmpty())
        return nullptr;
    auto* header = new QLabel;
    header->setPixmap(Images::named(QStringLiteral("section_bg.png")));
    QLabel* title = AccountsArt::label(header, QRect(10, 0, 300, 20), AccountsArt::bold(12), Palette::secondaryText);
    title->setText(
        QLocale().toString(searchResults.at(section).rows.first()->dateTime(), QStringLiteral("MMMM yyyy")));
    return header;
}

void AccountsViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (tableView == searchResultsTableView) {
        // Back from the editor the search is still on.
        isShowTranDetail = true;
        m_session.openers->openTransactionEditor(*this, searchResults.at(indexPath.section).rows.at(indexPath.row),
                                                 ScreenOpeners::Device::Phone);
        return;
    }
    // The register is told the row number, not the account, and gets a pointer to this screen. The
    // number counts the "All" row when there is one, so row 0 need not be an account.
    selAccountIndex = indexPath.row;
    auto* reg = new AccountTranscationViewController(m_session);
    reg->indexOfAccount = indexPath.row;
    reg->accountsViewController = this;
    navigationController()->push(reg);
}

TableViewCellEditingStyle AccountsViewController::editingStyleForRowAtIndexPath(TableView* tableView,
                                                                                 IndexPath indexPath)
{
    // Rows go by their own buttons in edit mode and by a swipe outside it;
    // the "All" row never goes.
    if (mytableview->isEditing())
        return TableViewCellEditingStyle::None;
    // The table is tested first, so a row number from the results is never looked up among the
    // accounts.
    if (tableView == searchResultsTableView || accountArray.value(indexPath.row).accountsItem)
        return TableViewCellEditingStyle::Delete;
    return TableViewCellEditingStyle::None;
}

void AccountsViewController::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                                IndexPath indexPath)
{
    if (style != TableViewCellEditingStyle::Delete)
        return;
    if (tableView == mytableview) {
        askToDeleteRow(indexPath.row);
        return;
    }
    // A result goes at once, without a question.
    RegisterRowActions::remove(m_session, searchResults.at(indexPath.section).rows.at(indexPath.row));
}

// --- Reordering

bool AccountsViewController::canMoveRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // Only accounts in edit mode can be dragged, and the summary row stays at the top.
    return tableView == mytableview && tableView->isEditing() && !(hasSummaryRow() && indexPath.row == 0);
}

IndexPath AccountsViewController::targetIndexPathForMoveFromRowAtIndexPath(TableView*, IndexPath source,
                                                                           IndexPath proposed)
{
    // A row dragged to the very top is sent back to where it started, which keeps place 0 for the
    // summary row.
    return proposed.row == 0 ? source : proposed;
}

void AccountsViewController::moveRowAtIndexPath(TableView* tableView, IndexPath from, IndexPath to)
{
    // The array was not changed, so the reload puts the table back in line with it.
    if (to.row == 0 || from.row == to.row) {
        tableView->reloadData();
        return;
    }
    // The array moves first, as the order numbers are then read off it. With A, B and C in rows 1
    // to 3, moving row 3 to row 1 gives C, A, B, stored as 0, 1, 2: the summary row takes no
    // number, hence row - 1. The loop starts at 1 because row 0 has no account to write to.
    accountArray.move(from.row, to.row);
    if (!hasSummaryRow())
        return;
    // A failed save rolls the order back, and the list follows.
    m_session.actions.perform([&] {
        for (int row = 1; row < accountArray.size(); ++row)
            accountArray.at(row).accountsItem->setOrderIndex(row - 1);
    });
}

// --- Deleting an account

void AccountsViewController::askToDeleteRow(int row)
{
    // The "All" row has no account, so no question is asked for it.
    const Accounts* account = accountArray.value(row).accountsItem;
    if (!account)
        return;
    // The answer arrives later, in clickedButtonAtIndex, which only learns the button; the row has
    // to be remembered here.
    deleteIndex = row;
    // Shown over the tab bar controller's view when there is one, so that the sheet is not
    // confined to this screen's part of it.
    PromptPresenter::actionSheet(tabBarController() ? tabBarController()->view() : view(),
                                 deleteQuestion(account->accName()), this, QStringLiteral("Cancel"),
                                 QStringLiteral("Delete"));
}

void AccountsViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    // Every button but Delete leaves the account alone.
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    // Nothing is reloaded here; the follower set up in followStore refills the list when the store
    // changes.
    AccountForm::deleteAccount(m_session, accountArray.value(deleteIndex).accountsItem);
}

// --- Edit mode and the create button

void AccountsViewController::editAction()
{
    editBtn->setSelected(!editBtn->isSelected());
    mytableview->setEditing(editBtn->isSelected(), true);
    // Needed after setEditing, because configureAccountCell lays each cell out by the table's edit
    // state.
    mytableview->reloadData();
}

void AccountsViewController::createAccount()
{
    auto* editor = new AccountEditViewController(m_session);
    // The mode is set before the editor is presented, so it is in place when the screen appears.
    editor->form.typeOftodo = AccountForm::kAdd;
    presentModal(new NavigationController(editor));
}

// --- The search

void AccountsViewController::showSearchResults(bool show)
{
    // The flag changes before the reloads below, since numberOfSections reads it. Showing runs the
    // search for the current text, hiding drops the results, and both tables reload so that the
    // hidden one holds no stale rows.
    isShowAccData = !show;
    m_footer->setVisible(!show);
    searchResultsTableView->setVisible(show);
    mytableview->setVisible(!show);
    if (show)
        refreshSearchResults();
    else
        searchResults.clear();
    mytableview->reloadData();
    searchResultsTableView->reloadData();
}

void AccountsViewController::refreshSearchResults()
{
    // Without a store the result is an empty list.
    searchResults = m_session.context ? TransactionSearch::search(*m_session.context, searchBar->text())
                                      : QList<SearchSection>();
}

void AccountsViewController::textDidBeginEditing(SearchBar*)
{
    searchBar->setShowsCancelButton(true);
    showSearchResults(true);
}

void AccountsViewController::textDidChange(SearchBar*, const QString&)
{
    // Text can change while the results are out of view, so they are brought forward first.
    if (!searchResultsTableView->isVisible())
        showSearchResults(true);
    refreshSearchResults();
    searchResultsTableView->reloadData();
}

void AccountsViewController::textDidEndEditing(SearchBar* bar)
{
    // Leaving the field with text in it keeps the results and the Cancel button, so a result can
    // still be tapped after the field has lost the focus. Only an empty field brings the accounts
    // back.
    if (bar->text().isEmpty()) {
        bar->setShowsCancelButton(false);
        showSearchResults(false);
    }
}

void AccountsViewController::cancelButtonClicked(SearchBar* bar)
{
    bar->setText(QString());
    bar->setShowsCancelButton(false);
    // Comes last: should clearing the text report a change, textDidChange could bring the results
    // forward, and this call still leaves the accounts in view.
    showSearchResults(false);
}
