#pragma once

#include <QPointer>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

#include "kit/ActionSheetDelegate.h"
#include "kit/PopoverDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/DateRangeChoice.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/ExpenseCell.h"
#include "screens/common/PickerOpeners.h"
#include "services/AccountCount.h"
#include "services/RunningBalanceRegister.h"

class AccountChartSource;
class Accounts;
class ChartView;
class ImageButton;
class QLabel;
class QPushButton;
class TableView;
class Transaction;
class ipad_AccountCell;

// The tablet's Accounts module. Landscape: the accounts by name with their
// balances, the net worth and the twelve-month chart on the left; on the
// right the register of the chosen row (one account, or every account on the
// "All" row) with its running balance, date-range menu, kind and cleared
// filters and sums. Portrait: the register takes the width and the list
// opens in a popover (ipad_AccountViewController_V).
//
// It fills itself from the store when the store announced changes (the root
// screen's reFlashTableViewData through the base); a call on the module itself
// (an editor after its save, the custom range) always refreshes it whole.
class ipad_AccountViewController : public TabletModuleViewController,
                                   public TableViewDataSource,
                                   public TableViewDelegate,
                                   public ActionSheetDelegate,
                                   public PopoverDelegate,
                                   public DateRangeModuleOwner,
                                   public ExpenseCellOwner
{
    Q_OBJECT
public:
    explicit ipad_AccountViewController(Session& session, QObject* parent = nullptr);
    ~ipad_AccountViewController() override;

    // Popover codes (ShellActions::pvt) of this module.
    static constexpr int kCustomRangePopover = 1;
    static constexpr int kAccountListPopover = 2;
    // The register's action sheet that asks before deleting a recurring row.
    static constexpr int kRecurringDeleteSheet = 201;

    // --- The list
    QList<AccountCount> accountArray;
    int indexOfAccount = -1;   // the row whose register shows; -1 without rows
    int lastSelectRow = 0;     // the row the user chose last
    int lastSelectSection = 0;
    int deleteIndex = -1;      // the row whose deletion is asked
    Money totalIncome;         // every opening and income side, while the list is built
    Money totalSpend;

    // --- The register
    int EIBtnType = 1;    // 1 all, 2 expenses, 3 incomes
    int CLEARBtnType = 1; // 1 all, 2 cleared, 3 uncleared
    QString dateRangeString;
    QDateTime startDate;
    QDateTime endDate;
    QList<TransactionCount> transactionArray;
    QList<Money> runningBalanceArray;
    Money totalExpenseSum;
    Money totalIncomeSum;
    Money accClear;
    Money accUnClear;

    // --- The chart
    QDateTime chartStartDate;
    QDateTime chartEndDate;
    QList<Transaction*> chartTransactionArray;

    bool isV = false;             // the portrait layout is in force
    bool isShowAccListPop = false; // the list popover was opened and not yet tapped away

    // --- Widgets, made with the view
    TableView* leftTableView = nullptr;
    TableView* rightTableView = nullptr;
    QPointer<ChartView> chart; // the view may go before the screen
    QLabel* netWorthLabel = nullptr;
    ImageButton* editAccountModuleBtn = nullptr;
    ImageButton* addNewAccountBtn = nullptr;
    ImageButton* addNewTranscationBtn = nullptr;
    QPushButton* dateDurBtn = nullptr;
    QLabel* dateDurBtnEx = nullptr;
    QLabel* dateDurDesc = nullptr;
    QWidget* dateRangeSelView = nullptr;
    QList<QPushButton*> dataSelBtns; // dataSelBtn, dataSelBtn1 ... dataSelBtn8
    ImageButton* transcationTypeBtn = nullptr;
    ImageButton* clearBtn = nullptr;
    QLabel* totalExpenseLabel = nullptr;
    QLabel* totalIncomeLabel = nullptr;
    QLabel* totalCleared = nullptr;
    QLabel* totalUnCleared = nullptr;
    QLabel* transcationCount = nullptr;
    QWidget* noRecordViewLeft = nullptr;
    QWidget* noRecordViewRight = nullptr;
    QWidget* titlePanelWithAccount = nullptr;
    QWidget* titlePanelNoAccount = nullptr;
    QWidget* rightAmountView = nullptr;
    QWidget* addAccountViewPanel_V = nullptr;
    ImageButton* addNewAccountBtn_V = nullptr;
    QPushButton* showAccountList_V = nullptr;
    QLabel* accName_V = nullptr;
    QWidget* leftViewBG = nullptr;
    QWidget* leftLineViewBG = nullptr;
    QWidget* rightViewBG = nullptr;
    QWidget* rightLineViewBG = nullptr;
    QWidget* leftTitleView = nullptr;

    // The row showing its swipe buttons, -1 for none.
    int swipCellIndex() const;
    // The shown row's account; none for the "All" row or without rows.
    Accounts* shownAccount() const;
    // The account whose "Start Balance" row ends the table: the register's
    // shown account while the register has rows.
    Accounts* startBalanceAccount(TableView* tableView) const;

    // Rebuilds the list, the register and the chart's transactions.
    void getDataSouce();
    void getTranscationDateSouce();
    void getChartTranscationDataSource();

    // DateRangeModuleOwner: the custom range popover sets the range, then
    // refreshes the module and its caption.
    void setStartDate(const QDateTime& date) override { startDate = date; }
    void setEndDate(const QDateTime& date) override { endDate = date; }
    void reFlashTableViewData() override;
    void setDateDurDescByDate() override;

    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    // The buttons.
    void editAccountModuleBtnAction();
    void addNewAccountBtnAction();
    void addNewTranscationBtnAction();
    void dateDurBtnAction();
    void dataRangeBtnAction(int button);
    void transcationTypeBtnAction();
    void clearBtnAction();
    void showAccountList_VAction();
    void editAccountFromRightTableViewFotter();

    // The list: choosing a row, its cell, and deleting or editing its account
    // (shared with the portrait popover's list).
    void SelectAccountAtIndexPath(int row);
    void configureAccountCell(ipad_AccountCell* cell, int row, bool editing);
    void askToDeleteAccount(int row, QWidget* inView, ActionSheetDelegate* answeredBy);
    void deleteAccountAtDeleteIndex();
    // Opens the account editor on the account; none adds one.
    void openAccountEditor(Accounts* account);

    // The register's rows.
    void SelectTransactinAtIndexPath(int row);
    void clearTranAction(int row);
    void cellDuplicateBtnPressed(int row) override;
    void cellDeleteBtnPressed(int row) override;

    // TableViewDataSource / TableViewDelegate of both tables.
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForFooterInSection(TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath) override;
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    // ActionSheetDelegate: the account deletion and the recurring row's.
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;
    // PopoverDelegate: a tap outside closes only the list popover.
    bool popoverControllerShouldDismissPopover(Popover* popover) override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void reloadFromStore() override;

private:
    void initMemoryDefine();
    void buildLeftColumn(QWidget* root);
    void buildRegister(QWidget* root);
    void buildRangeMenu(QWidget* root);
    void buildPortraitPanel(QWidget* root);
    void markRangeButton(const QString& name);
    void showListState();
    void showRegisterFigures();
    void reselectListRow();
    void scrollRegisterBySortType();
    void scrollRegisterToLastRow();
    void hideMenu();
    void refreshNow();
    bool hasSummaryRow() const { return accountArray.size() >= 2; }
    void configureTransactionCell(TableViewCell* cell, int row);
    void presentSheet(ViewController* editor, const QSize& size);
    void showCustomRangePopover();
    QRect customRangeAnchor() const;
    void deleteTransaction(Transaction* t);

    std::unique_ptr<AccountChartSource> m_chartSource;
    DateRangeChoice m_rangeChoice{m_session, *this, DateRangeChoice::Kept::Accounts};
    bool m_clearing = false;   // a row's cleared toggle is being saved: the register stays
    Transaction* m_pendingDelete = nullptr;
    Orientation m_orientation = Orientation::Landscape;
};
