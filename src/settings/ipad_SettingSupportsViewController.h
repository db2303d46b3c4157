#pragma once

#include <memory>

#include "kit/ViewController.h"
#include "settings/LazyMailComposer.h"
#include "settings/SupportLinks.h"

class QLabel;
class Session;
class StaticTableDataSource;
class TableView;
class TableViewCell;

// The Support page of the tablet's settings sheet: the feedback mail, the
// review page, the program's version and the user guide, which it opens as a
// sheet of its own once the settings sheet has closed.
class ipad_SettingSupportsViewController : public ViewController
{
    Q_OBJECT
public:
    explicit ipad_SettingSupportsViewController(Session& session, QObject* parent = nullptr);
    ~ipad_SettingSupportsViewController() override;

    SupportLinks links = SupportLinks::built();
    // Where the feedback goes: the desktop's mail program unless a test puts a fake.
    LazyMailComposer mailComposer;

    TableView* tableView = nullptr;
    TableViewCell* feedbackCell = nullptr;
    TableViewCell* reviewCell = nullptr;
    TableViewCell* appVersionCell = nullptr;
    TableViewCell* helpCell = nullptr;
    QLabel* appVerseionLabel = nullptr;

    void didSelectRow(int row);
    void displayComposerSheet();
    void openHelp();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    Session& m_session;
    std::unique_ptr<StaticTableDataSource> m_rows;
};
