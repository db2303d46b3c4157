#pragma once

#include <memory>

#include "kit/SearchBarDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"
#include "screens/FetchedResultsTable.h"
#include "screens/StoreFollower.h"

class SearchBar;
class Session;
class TableView;
class Transaction;

// The search screens of both devices: the transactions whose notes, account
// names, category or payee hold the typed text, by month, newest first. A row
// opens the editor; a swipe deletes it at once, with its split parts, bill
// payment and budget figures. The results follow the store: a transaction
// edited, added or deleted anywhere comes, goes or moves without a new
// search. Each twin says how its rows look and when it searches.
class SearchResultsScreen : public ViewController,
                            public TableViewDataSource,
                            public TableViewDelegate,
                            public SearchBarDelegate
{
    Q_OBJECT
public:
    ~SearchResultsScreen() override;

    SearchBar* searchBar = nullptr;
    TableView* tableView = nullptr;
    // The last search's results (none before the first).
    std::unique_ptr<FetchedResultsTable<Transaction>> results;

    // Searches afresh for the bar's text and reloads the table.
    void fetchedResultsController();
    Transaction* transactionAt(IndexPath indexPath) const;

    int numberOfSections(TableView* tableView) override;
    int numberOfRowsInSection(TableView* tableView, int section) override;
    int heightForHeaderInSection(TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

    void searchButtonClicked(SearchBar* searchBar) override;
    void cancelButtonClicked(SearchBar* searchBar) override;

protected:
    SearchResultsScreen(Session& session, QObject* parent);

    QWidget* loadView() override;
    // "MMMM yyyy" of the section's first row.
    QString sectionTitle(int section) const;

    virtual QWidget* sectionHeader(const QString& title) = 0;
    virtual void openEditor(Transaction* transaction) = 0;

    Session& m_session;

private:
    // An account, category or payee added, renamed or removed: which rows
    // match may change, and the rows show their names, so the screen on
    // display searches again.
    std::unique_ptr<StoreFollower> m_names;
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};
