#pragma once

#include <QList>
#include <QPointer>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/AccountRegister.h"

class Accounts;
class AccountsViewController;
class BarButton;
class GuideOverlay;
class QLabel;
class Session;
class TableView;
class Transaction;

// The phone's register of one account, or of every account when opened from
// the "All" row: its transactions newest first under a panel of the cleared
// and outstanding totals (for accounts that reconcile). A row toggles its
// cleared state, swipes open Duplicate and Delete, and opens in the
// transaction editor; the bar's edit button opens the account editor.
class AccountTranscationViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit AccountTranscationViewController(Session& session, QObject* parent = nullptr);

    // Set by the list: the register's account is its row's account, read again
    // at every refresh (none: every account).
    QPointer<AccountsViewController> accountsViewController;
    int indexOfAccount = 0;

    QList<Transaction*> transactionArray;
    bool isReconcile = true;
    RegisterPanel panel;

    TableView* mytableview = nullptr;
    QWidget* detailPanelView = nullptr;
    QLabel* clearLabel = nullptr;
    QLabel* outStandingLabel = nullptr;
    QLabel* balanceLabel = nullptr;
    QWidget* noRecordView = nullptr;
    GuideOverlay* atvc_swipView = nullptr;
    GuideOverlay* atvc_tapOverView = nullptr;

    static const QString kSwipeGuide, kTapGuide;

    Accounts* account() const;
    void getDataSouce();
    void setLabelLayoutAndValueByTransactions();

    // Row actions, by row.
    void clearTranAction(int row);
    void cellDuplicateBtnPressed(int row);
    void cellDeleteBtnPresses(int row);

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

public slots:
    void editAccount();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void refresh();
    void swiped();

    Session& m_session;
    BarButton* m_editButton = nullptr;
    QLabel* m_title = nullptr;
};
