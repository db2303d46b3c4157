#pragma once

#include <QList>
#include <memory>

#include "kit/ActionSheetDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/common/ipad_PayeeCell.h"

class Payee;
class PayeeRows;
class QLabel;
class Session;
class TableView;

// The settings list row of a payee: name and memo on the left, the
// remembered amount (signed and coloured by type) and category on the right.
class ipad_PayeeSettingCell : public ipad_PayeeCell
{
    Q_OBJECT
public:
    explicit ipad_PayeeSettingCell(const QString& reuseIdentifier, QWidget* parent = nullptr);
};

// Every payee in the settings, by name: add one, open one in its editor, and
// remove one by a swipe (its transactions and bills stay, without payee). The
// tablet's twin is the settings sheet's payee page.
class SettingPayeeViewController : public ViewController,
                                   private TableViewDataSource,
                                   private TableViewDelegate,
                                   private ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit SettingPayeeViewController(Session& session, QObject* parent = nullptr)
        : SettingPayeeViewController(session, false, parent)
    {
    }
    ~SettingPayeeViewController() override;

    // Every payee by name; the rows follow the store.
    QList<Payee*> payeesArray() const;
    TableView* mytableview = nullptr;
    QLabel* noRecordView = nullptr;
    int deleteIndex = -1;
    // Tablet: a payee was opened or removed since the page was loaded; the
    // settings sheet refreshes the module behind it when it closes.
    bool needReflsh = false;

    // Shows the rows, or the empty view when there are none.
    void getDataSouce();
    void add();

protected:
    SettingPayeeViewController(Session& session, bool tablet, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void openEditor(Payee* payee);
    Payee* payeeAt(int row) const;

    // TableViewDataSource
    int numberOfRowsInSection(TableView*, int) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath) override;
    void commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath) override;
    // TableViewDelegate
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    // ActionSheetDelegate
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

    Session& m_session;
    const bool m_tablet;
    std::unique_ptr<PayeeRows> m_rows;
};

class ipad_SettingPayeeViewController : public SettingPayeeViewController
{
    Q_OBJECT
public:
    explicit ipad_SettingPayeeViewController(Session& session, QObject* parent = nullptr)
        : SettingPayeeViewController(session, true, parent)
    {
    }
};
