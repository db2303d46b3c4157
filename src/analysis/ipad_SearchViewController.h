#pragma once

#include "analysis/SearchResultsScreen.h"

// The tablet's search sheet: it searches at every keystroke, and a row opens
// the tablet editor pushed on the sheet. Closing it after records changed (a
// deletion here, a save in the editor) refreshes the module on display.
class ipad_SearchViewController : public SearchResultsScreen
{
    Q_OBJECT
public:
    explicit ipad_SearchViewController(Session& session, QObject* parent = nullptr);

    // YES once records changed while the sheet was open: the sheet notes
    // every save and rollback that changed the store.
    bool hasDeleteRecord = false;
    void setHasDeleteRecord(bool changed) { hasDeleteRecord = changed; }

    // The done button: when records changed here, the module on display
    // (reports aside) is refreshed first; then the sheet closes.
    void cancel();

    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void textDidChange(SearchBar* searchBar, const QString& searchText) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    QWidget* sectionHeader(const QString& title) override;
    void openEditor(Transaction* transaction) override;

private:
    std::unique_ptr<StoreFollower> m_changes;
};
