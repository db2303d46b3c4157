#pragma once

#include <QPointer>
#include <memory>

#include "accounts/AccountListOpener.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/DelegatePointer.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"

class BarButton;
class ChartView;
class ChartViewDelegate;
class Session;
class TableView;

// The portrait popover of the tablet's Accounts module: the module's account
// list with its balances, edit mode with deleting and editing accounts, and
// the twelve-month chart below it. It keeps no rows of its own: it reads and
// changes the module's.
class ipad_AccountViewController_V : public ViewController,
                                     public TableViewDataSource,
                                     public TableViewDelegate,
                                     public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit ipad_AccountViewController_V(Session& session, QObject* parent = nullptr);
    ~ipad_AccountViewController_V() override;

    DelegatePointer<AccountListOpener> iAccountViewController;
    TableView* myTableView = nullptr;
    QPointer<ChartView> chart; // the view may go before the screen
    QWidget* topView = nullptr;
    QWidget* bottomView = nullptr;

    void setEditing(bool editing);

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath) override;
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void reselect();
    void closePopover();

    Session& m_session;
    std::unique_ptr<ChartViewDelegate> m_chartSource;
    BarButton* m_editButton = nullptr;
};
