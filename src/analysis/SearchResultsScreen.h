#pragma once

#include <QList>

#include "kit/SearchBarDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/TransactionSearch.h"

class SearchBar;
class Session;
class TableView;

// The search screens of both devices: the transactions whose notes, account
// names, category or payee hold the typed text, by month, newest first. A row
// opens the editor; a swipe deletes it at once, with its split parts, bill
// payment and budget figures. Each twin says how its rows look and when it
// searches.
class SearchResultsScreen : public ViewController,
                            public TableViewDataSource,
                            public TableViewDelegate,
                            public SearchBarDelegate
{
    Q_OBJECT
public:
    SearchBar* searchBar = nullptr;
    TableView* tableView = nullptr;
    QList<SearchSection> sections;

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
    static QString sectionTitle(const SearchSection& section);

    virtual QWidget* sectionHeader(const QString& title) = 0;
    virtual void openEditor(Transaction* transaction) = 0;
    virtual void deleted() {}

    Session& m_session;
};
