#pragma once

#include <memory>

#include "kit/IndexPath.h"
#include "kit/ViewController.h"
#include "settings/LazyMailComposer.h"
#include "settings/SupportLinks.h"

class NavigationController;
class QLabel;
class Session;
class StaticTableDataSource;
class TableView;
class TableViewCell;

// The phone's settings menu, presented from the overview in a navigation of
// its own: eight rows in three sections that open the General page, the
// payee and category lists, backup and restore and the e-mail export, send
// feedback, open the review page and show the version; "Help" opens the
// user guide and "Done" closes the whole menu.
class SettingViewController : public ViewController
{
    Q_OBJECT
public:
    explicit SettingViewController(Session& session, QObject* parent = nullptr);
    ~SettingViewController() override;

    // The menu in the navigation it is presented in, with the phone's bar.
    static NavigationController* inNavigation(Session& session);

    SupportLinks links = SupportLinks::built();
    // Where the feedback goes: the desktop's mail program unless a test puts a fake.
    LazyMailComposer mailComposer;

    TableView* tableView = nullptr;
    TableViewCell* generalCell = nullptr;
    TableViewCell* payeeCell = nullptr;
    TableViewCell* categoryCell = nullptr;
    TableViewCell* backUpCell = nullptr;
    TableViewCell* exportCell = nullptr;
    TableViewCell* feedbackCell = nullptr;
    TableViewCell* reviewCell = nullptr;
    TableViewCell* appVersionCell = nullptr;
    QLabel* appVerseionLabel = nullptr;

    void didSelectRowAtIndexPath(IndexPath indexPath);
    // "Done": closes the menu; nothing is refreshed, the screens underneath
    // pick changes up when they next appear.
    void back() override;
    void showhHelp();
    void displayComposerSheet();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void push(ViewController* screen);

    Session& m_session;
    std::unique_ptr<StaticTableDataSource> m_rows;
};
