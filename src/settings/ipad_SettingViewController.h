#pragma once

#include <QList>
#include <QPointer>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"

class BackUpAndRestoreViewController;
class NavigationController;
class Session;
class TableView;
class VRSplitViewController;
class ipad_CusSettingCell;
class ipad_EmailViewController;
class ipad_SettingGeneralViewController;
class ipad_SettingSupportsViewController;

// The tablet's settings list, the master pane of the settings sheet: six
// rows, each showing its page in the sheet's detail pane. Each page is made
// once per sheet and keeps its state until the sheet closes; coming back to
// the list always lands on General. "Done" closes the sheet and, when a page
// changed something the main screen shows, refreshes the module on display.
class ipad_SettingViewController : public ViewController, private TableViewDataSource, private TableViewDelegate
{
    Q_OBJECT
public:
    enum Row { General, Categories, Payees, EmailExport, Backup, Support, RowCount };

    explicit ipad_SettingViewController(Session& session, QObject* parent = nullptr);
    ~ipad_SettingViewController() override;

    TableView* mytableView = nullptr;
    ipad_CusSettingCell* GeneralCell = nullptr;
    ipad_CusSettingCell* CategoryCell = nullptr;
    ipad_CusSettingCell* PayeesCell = nullptr;
    ipad_CusSettingCell* EmailCell = nullptr;
    ipad_CusSettingCell* BackupCell = nullptr;
    ipad_CusSettingCell* SupportCell = nullptr;

    // The pages, made on first use.
    ipad_SettingGeneralViewController* generalController = nullptr;
    ViewController* categoryViewController = nullptr; // the category list of its subsystem
    ViewController* payeeViewController = nullptr;    // the payee list of its subsystem
    ipad_EmailViewController* emailController = nullptr;
    BackUpAndRestoreViewController* backUpAndRestoreViewController = nullptr;
    ipad_SettingSupportsViewController* supportController = nullptr;

    // The sheet this list is the master of, or null.
    VRSplitViewController* splitViewController() const;
    // Shows row `row`'s page in the detail pane, as a tap on the row does.
    void showPage(int row);
    // Whether a page changed something that the main screen shows.
    bool needsRefresh() const;

    // The done button: closes the whole settings sheet.
    void cancel();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void initTableViewCell();
    ViewController* page(int row);
    NavigationController* navigationFor(int row);

    int numberOfRowsInSection(TableView*, int) override { return RowCount; }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath indexPath) override { return indexPath.row == Support ? 45 : 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    Session& m_session;
    QList<ipad_CusSettingCell*> m_cells;
    // Each page's navigation, made with the page; shown at its root.
    QList<QPointer<NavigationController>> m_navigations;
};
