#pragma once

#include <QList>
#include <QPointer>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"

class Category;
class Session;
class TableView;
class ipad_BudgetEditViewController;

// "Choose Category" of the tablet's old-style budget editor: the categories
// without a budget, by name, the editor's current choice on the chosen
// background. A tap chooses (the editor's category row shows it at once) and
// goes back.
class ipad_CategoryTableListSelectViewController : public ViewController,
                                                   public TableViewDataSource,
                                                   public TableViewDelegate
{
    Q_OBJECT
public:
    explicit ipad_CategoryTableListSelectViewController(Session& session, QObject* parent = nullptr);
    ~ipad_CategoryTableListSelectViewController() override;

    QPointer<ipad_BudgetEditViewController> iBudgetEditView;
    QList<Category*> categoryList;
    QPointer<TableView> myTableView; // deleted first: it may ask this screen while it goes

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
