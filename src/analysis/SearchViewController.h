#pragma once

#include "analysis/SearchResultsScreen.h"

// The phone's stand-alone search, presented in a navigation controller of
// its own: it searches when the search or cancel button is pressed, and its
// back button dismisses it.
class SearchViewController : public SearchResultsScreen
{
    Q_OBJECT
public:
    explicit SearchViewController(Session& session, QObject* parent = nullptr);

    void back();

    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    QWidget* sectionHeader(const QString& title) override;
    void openEditor(Transaction* transaction) override;
};
