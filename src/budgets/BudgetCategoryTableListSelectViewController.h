#pragma once

#include <QList>
#include <QPointer>

#include "budgets/BudgetEditForm.h"
#include "kit/DelegatePointer.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"

class BudgetCategoryOpener;
class Category;
class Session;
class TableView;

// "Choose Category" of the old-style budget editor: the categories without a
// budget, by name, the editor's current choice marked (a tick on the phone,
// the chosen background on the tablet's dark rows). A tap chooses (the
// editor's category row shows it at once) and goes back.
class BudgetCategoryTableListSelectViewController : public ViewController,
                                                    public TableViewDataSource,
                                                    public TableViewDelegate
{
    Q_OBJECT
public:
    explicit BudgetCategoryTableListSelectViewController(Session& session, QObject* parent = nullptr)
        : BudgetCategoryTableListSelectViewController(session, BudgetEditForm::Device::Phone, parent)
    {
    }
    ~BudgetCategoryTableListSelectViewController() override;

    DelegatePointer<BudgetCategoryOpener> budgetEditView;
    QList<Category*> categoryList;
    QPointer<TableView> mytableView;

    int numberOfRowsInSection(TableView*, int) override { return int(categoryList.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    BudgetCategoryTableListSelectViewController(Session& session, BudgetEditForm::Device device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool onPhone() const { return m_device == BudgetEditForm::Device::Phone; }
    bool isChosen(const Category* category) const;

    Session& m_session;
    BudgetEditForm::Device m_device;
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};

