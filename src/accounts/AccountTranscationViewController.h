#pragma once

#include <array>

#include <QList>

#include <memory>

#include "accounts/AccountRegisterOpener.h"
#include "kit/DelegatePointer.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/FetchedResultsTable.h"
#include "screens/StoreFollower.h"

class QGridLayout;
#include "screens/common/ExpenseCell.h"
#include "services/AccountRegister.h"

class Accounts;
class BarButton;
class GuideOverlay;
class QGridLayout;
class QLabel;
class Session;
class TableView;
class Transaction;

// The phone's register of one account, or of every account when opened from
// the "All" row: its transactions newest first under a panel of the cleared
// and outstanding totals (for accounts that reconcile). A row toggles its
// cleared state, swipes open Duplicate and Delete, and opens in the
// transaction editor; the bar's edit button opens the account editor.
class AccountTranscationViewController : public ViewController,
                                         public TableViewDataSource,
                                         public TableViewDelegate,
                                         public ExpenseCellOwner
{
    Q_OBJECT
public:
    explicit AccountTranscationViewController(Session& session, QObject* parent = nullptr);

    // Set by the list: the register's account is its row's account, read again
    // at every refresh (none: every account).
    DelegatePointer<AccountRegisterOpener> accountsViewController;
    int indexOfAccount = 0;

    // The register's rows, following the store: an edit, a duplicate or a
    // deletion made anywhere moves, adds or removes its row.
    std::unique_ptr<FetchedResultsTable<Transaction>> transactionRows;
    QList<Transaction*> transactionArray() const;
    bool isReconcile = true;
    RegisterPanel panel;

    TableView* mytableview = nullptr;
    QWidget* detailPanelView = nullptr;
    QLabel* clearLabel = nullptr;
    QLabel* outStandingLabel = nullptr;
    QLabel* balanceLabel = nullptr;
    std::array<QLabel*, 3> m_panelCaptions{};
    QGridLayout* m_panelGrid = nullptr;
    int m_panelInLines = -1; // not yet placed
    QWidget* noRecordView = nullptr;
    GuideOverlay* atvc_swipView = nullptr;
    GuideOverlay* atvc_tapOverView = nullptr;

    Accounts* account() const;
    void getDataSouce();
    void setLabelLayoutAndValueByTransactions();
    void arrangePanel();

    // Row actions, by row.
    void clearTranAction(int row);
    void cellDuplicateBtnPressed(int row) override;
    void cellDeleteBtnPressed(int row) override;

    // ExpenseCellOwner: the register shows the two guides.
    bool showsGuides() const override { return true; }
    void setSwipeGuideShown(bool shown) override;
    void setTapGuideShown(bool shown) override;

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
    void rowsChanged();
    Transaction* transactionAt(int row) const;
    void namesChanged();

    Session& m_session;
    BarButton* m_editButton = nullptr;
    QLabel* m_title = nullptr;
    const Accounts* m_rowsAccount = nullptr; // whose rows transactionRows holds
    std::unique_ptr<StoreFollower> m_names;   // names and flags the rows show
};
