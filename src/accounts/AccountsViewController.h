#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "accounts/AccountRegisterOpener.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/SearchBarDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/StoreFollower.h"
#include "services/AccountCount.h"
#include "services/TransactionSearch.h"

class AccountCell;
class ImageButton;
class GuideOverlay;
class SearchBar;
class Session;
class TableView;

// The phone's accounts tab: every account with its balance, the "All" row
// above them from two accounts on, reordering and deleting in edit mode, the
// button to create an account, and a search over the transactions whose
// results replace the list while the search is on. A row opens its register.
// The tab bar's quick-entry button reads its rows and its selection.
//
// The rows and the results follow the store while the tab is on display; a
// hidden tab fills them again when it comes back into view.
class AccountsViewController : public ViewController,
                               public TableViewDataSource,
                               public TableViewDelegate,
                               public SearchBarDelegate,
                               public ActionSheetDelegate,
                               public AccountRegisterOpener
{
    Q_OBJECT
public:
    explicit AccountsViewController(Session& session, QObject* parent = nullptr);

    bool hasBeenViewDidLoad = false;
    QList<AccountCount> accountArray; // rebuilt when the tab comes into view and when the store changes
    int selAccountIndex = -1;         // the row whose register was opened last, -1 for none
    int deleteIndex = -1;             // the row whose deletion is being asked
    bool isShowAccData = true;        // the account rows show, not the search results
    bool isShowTranDetail = false;    // a result's editor is open: the search stays on
    QList<SearchSection> searchResults;

    TableView* mytableview = nullptr;
    TableView* searchResultsTableView = nullptr;
    SearchBar* searchBar = nullptr;
    ImageButton* editBtn = nullptr;
    GuideOverlay* avc_guideView = nullptr;
    GuideOverlay* avc_addTransactionView = nullptr;
    GuideOverlay* avc_seeTransactionsView = nullptr;

    // Shown-once guides, by their keys in the user defaults.
    static const QString kFirstToBeAccountView, kAddTransactionGuide, kSeeTransactionsGuide;

    // Rebuilds the rows with their balances.
    void getDataSouce();
    // Asks before deleting the account of the row (none for the "All" row).
    void askToDeleteRow(int row);
    // The text of that question.
    static QString deleteQuestion(const QString& accountName);

    // TableViewDataSource
    int numberOfSections(TableView* tableView) override;
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canMoveRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void moveRowAtIndexPath(TableView* tableView, IndexPath from, IndexPath to) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

    // TableViewDelegate
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForHeaderInSection(TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    IndexPath targetIndexPathForMoveFromRowAtIndexPath(TableView* tableView, IndexPath source,
                                                       IndexPath proposed) override;

    // SearchBarDelegate
    void textDidBeginEditing(SearchBar* searchBar) override;
    void textDidChange(SearchBar* searchBar, const QString& searchText) override;
    void textDidEndEditing(SearchBar* searchBar) override;
    void cancelButtonClicked(SearchBar* searchBar) override;

    // ActionSheetDelegate
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

    // AccountRegisterOpener: a register's account, by its row.
    Accounts* accountOfRow(int row) const override { return accountArray.value(row).accountsItem; }

public slots:
    void editAction();
    void createAccount();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool hasSummaryRow() const { return accountArray.size() >= 2; }
    void configureAccountCell(AccountCell* cell, int row);
    void configureResultCell(TableViewCell* cell, IndexPath indexPath);
    void showSearchResults(bool show);
    void refreshSearchResults();
    void showGuides();
    void refill();
    void followStore();

    Session& m_session;
    QWidget* m_footer = nullptr;
    std::unique_ptr<StoreFollower> m_follower; // ends with the screen
};
