#pragma once

#include <QList>
#include <QPointer>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"

class BudgetEditViewController;
class Category;
class Session;
class TableView;

// "Choose Category" of the old-style budget editor: the categories without a
// budget, by name, the editor's current choice ticked. A tap chooses and
// goes back.
class BudgetCategoryTableListSelectViewController : public ViewController,
                                                    public TableViewDataSource,
                                                    public TableViewDelegate
{
    Q_OBJECT
public:
    explicit BudgetCategoryTableListSelectViewController(Session& session, QObject* parent = nullptr);
    ~BudgetCategoryTableListSelectViewController() override;

    QPointer<BudgetEditViewController> budgetEditView;
    QList<Category*> categoryList;
    QPointer<TableView> mytableView; // deleted first: it may ask this screen while it goes

    int numberOfRowsInSection(TableView*, int) override { return int(categoryList.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    Session& m_session;
};
