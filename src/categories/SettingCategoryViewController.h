#pragma once

#include <memory>

#include "categories/CategoryListRows.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"

class SegmentedControl;
class StoreFollower;
class TableView;

// The category tree in the settings, one type at a time: add a category,
// edit one of the user's own from its detail button, and remove a category
// (a parent with its children) with everything filed under it. The tablet's
// twin is the settings sheet's category page.
class SettingCategoryViewController : public ViewController,
                                      private TableViewDataSource,
                                      private TableViewDelegate,
                                      private ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit SettingCategoryViewController(Session& session, QObject* parent = nullptr)
        : SettingCategoryViewController(session, false, parent)
    {
    }

    TableView* myTableView = nullptr;
    SegmentedControl* segType = nullptr;
    CategoryListRows rows;
    int deleteIndex = -1;
    bool& needReflsh = rows.needReflsh;

    void add();
    void segTypeAction();

protected:
    SettingCategoryViewController(Session& session, bool tablet, QObject* parent);
    ~SettingCategoryViewController() override;

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void openEditor(Category* category);

    // TableViewDataSource
    int numberOfRowsInSection(TableView*, int) override { return int(rows.shown().size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    // The default category's row offers no delete.
    bool canEditRowAtIndexPath(TableView*, IndexPath indexPath) override { return rows.canRemove(indexPath.row); }
    void commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath) override;
    // TableViewDelegate
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView*, IndexPath indexPath) override
    {
        return rows.canRemove(indexPath.row) ? TableViewCellEditingStyle::Delete : TableViewCellEditingStyle::None;
    }
    int heightForRowAtIndexPath(TableView*, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath) override;
    // ActionSheetDelegate
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

    Session& m_session;
    const bool m_tablet;
    std::unique_ptr<StoreFollower> m_follower; // rebuilds the rows after every change of a category
};
