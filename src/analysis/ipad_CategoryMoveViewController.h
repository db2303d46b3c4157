#pragma once

#include <QList>
#include <QPointer>
#include <memory>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/common/PickerScreen.h"
#include "services/TransactionSelect.h"
#include "store/FetchedResults.h"

class Category;
class TableView;
class ipad_CategoryViewController;

// "Move To": the user picks one category, and every marked transaction of
// the opener's list is filed under it as one unit of work, with the budgets
// concerned recounted; the spending module then refreshes. Shown modally in a
// navigation controller by whoever holds the candidate rows.
class ipad_CategoryMoveViewController : public PickerScreen,
                                       private TableViewDataSource,
                                       private TableViewDelegate
{
    Q_OBJECT
public:
    explicit ipad_CategoryMoveViewController(Session& session, QObject* parent = nullptr);
    ~ipad_CategoryMoveViewController() override;

    QPointer<TableView> mytableView;
    // Every category by name, in sections by first letter; built anew each
    // time the screen comes on.
    std::unique_ptr<FetchedResultsController<Category>> fetchedResultsController;
    QPointer<ipad_CategoryViewController> iCategoryViewController;
    QList<TransactionSelect> transactionSelectArray; // the candidates, as the opener marked them
    int selectIndex = -1;
    int selectSeciont = -1;

    // The chosen category, or none.
    Category* chosenCategory() const;

public slots:
    void cancel();
    // "Select a category!" while none is chosen; otherwise moves, saves and
    // closes. A failed save is reported, rolled back, and the screen stays.
    void save();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void buildFetchedResultsController();
    Category* categoryAt(IndexPath indexPath) const;

    // TableViewDataSource
    int numberOfSections(TableView*) override;
    int numberOfRowsInSection(TableView*, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    QStringList sectionIndexTitlesForTableView(TableView*) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    // TableViewDelegate
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
};
