#pragma once

#include <QDateTime>
#include <QString>

#include "accounts/AccountListOpener.h"
#include "accounts/AccountModuleState.h"
#include "accounts/AccountRangeMenu.h"
#include "accounts/ipad_AccountChartPanel.h"
#include "accounts/ipad_AccountListPanel.h"
#include "accounts/ipad_AccountRangePanel.h"
#include "accounts/ipad_AccountRegisterPanel.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/PopoverDelegate.h"
#include "screens/DateRangeChoice.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/PickerOpeners.h"

class Accounts;
class Transaction;

// The tablet's Accounts module. Landscape: the accounts by name with their
// balances, the net worth and the twelve-month chart on the left; on the
// right the register of the chosen row (one account, or every account on the
// "All" row) with its running balance, date-range menu, kind and cleared
// filters and sums. Portrait: the register takes the width and the list
// opens in a popover (ipad_AccountViewController_V).
//
// What it shows is one widget-free state; four panels draw it (the list, the
// register, the range and the chart) and tell the module what the user
// asked; the module runs the actions and refills the state.
//
// It follows the store through the root screen: an announced change to what
// it shows marks it, and the module on display fills itself again at once
// (reFlashTableViewData of the base); a hidden one fills once when it is
// shown again. Its own actions and the editors it opens only save.
class ipad_AccountViewController : public TabletModuleViewController,
                                   public ActionSheetDelegate,
                                   public PopoverDelegate,
                                   public DateRangeModuleOpener,
                                   public AccountListOpener
{
    Q_OBJECT
public:
    explicit ipad_AccountViewController(Session& session, QObject* parent = nullptr);
    ~ipad_AccountViewController() override;

    // Popover codes (ShellPresenter::pvt) of this module.
    static constexpr int kCustomRangePopover = 1;
    static constexpr int kAccountListPopover = 2;
    // The register's action sheet that asks before deleting a recurring row.
    static constexpr int kRecurringDeleteSheet = 201;

    AccountModuleState state;
    ipad_AccountListPanel listPanel;
    ipad_AccountRegisterPanel registerPanel;
    ipad_AccountRangePanel rangePanel;
    ipad_AccountChartPanel chartPanel;

    bool isV = false;              // the portrait layout is in force
    bool isShowAccListPop = false; // the list popover was opened and not yet tapped away

    // The shown row's account; none for the "All" row or without rows.
    Accounts* shownAccount() const { return state.shownAccount(); }

    // Rebuilds the list, the register and the chart's transactions.
    void getDataSouce();
    void getTranscationDateSouce();
    void getChartTranscationDataSource();

    void setDateDurDescByDate();
    // DateRangeModuleOpener: the custom range popover's days.
    void chooseCustomRange(const QDateTime& start, const QDateTime& end) override;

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

    // The list: choosing a row, and deleting or editing its account (shared
    // with the portrait popover's list, as AccountListOpener).
    void SelectAccountAtIndexPath(int row);
    void askToDeleteAccount(int row, QWidget* inView, ActionSheetDelegate* answeredBy) override;
    void deleteAccountAtDeleteIndex() override;
    // Opens the account editor on the account; none adds one.
    void openAccountEditor(Accounts* account) override;
    // AccountListOpener: the rows and the chart as the portrait popover shows them.
    int accountRowCount() const override;
    Accounts* accountAtRow(int row) const override;
    void fillAccountRow(ipad_AccountCell* cell, int row, bool editing) const override;
    IndexPath lastChosenAccountRow() const override;
    void whenAccountsRefilled(QObject* receiver, std::function<void()> refilled) override;
    std::unique_ptr<ChartViewDelegate> makeAccountChartSource() const override;
    void chooseAccountRow(int row) override;

    // The register's rows.
    void SelectTransactinAtIndexPath(int row);
    void clearTranAction(int row);
    void cellDuplicateBtnPressed(int row);
    void cellDeleteBtnPressed(int row);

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
    void connectPanels();
    void showAccounts();
    void showRegister();
    void hideMenu() { rangePanel.hideMenu(); }
    bool sortsAscending() const;
    void scrollRegisterBySortType();
    // Keeps the range (one save) and refills the module once.
    void chooseRange(const AccountRangeMenu::Range& range);
    void presentSheet(ViewController* editor, const QSize& size);
    void showCustomRangePopover();
    QRect customRangeAnchor() const;
    void deleteTransaction(Transaction* t);

    DateRangeChoice m_rangeChoice{m_session, *this, DateRangeChoice::Kept::Accounts};
    bool m_clearing = false; // a row's cleared toggle is being saved: the register stays
    Transaction* m_pendingDelete = nullptr;
    Orientation m_orientation = Orientation::Landscape;
};
