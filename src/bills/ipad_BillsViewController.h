#pragma once

#include <QList>

#include <memory>

#include "bills/BillSections.h"
#include "bills/DayBillsOpener.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/PopoverDelegate.h"
#include "screens/TabletModuleViewController.h"
#include "widgets/MoxViewDelegate.h"

class ActivityIndicatorView;
class BillsCell;
class ImageButton;
class MoxLogic;
class MoxView;
class QLabel;
class TableView;

// The tablet's Bills module: one month of bill occurrences as a calendar
// marked with their states, beside it (in landscape) the list in an "Unpaid"
// and a "Paid" section and the month's totals. A calendar day opens a popover
// with that day's unpaid bills; a row or a popover row opens the payment, or
// the history once something is paid, as a sheet over the root screen.
class ipad_BillsViewController : public TabletModuleViewController,
                                 public BillSections,
                                 public MoxViewDelegate,
                                 public PopoverDelegate,
                                 public ActionSheetDelegate,
                                 public DayBillsOpener
{
    Q_OBJECT
public:
    // The code of the day popover in the shell's first popover slot.
    static constexpr int kDayPopover = 6;
    static constexpr QSize kDayPopoverSize{320, 300};

    explicit ipad_BillsViewController(Session& session, QObject* parent = nullptr);
    ~ipad_BillsViewController() override;

    bool isV = false; // laid out for portrait
    MoxView* calendarView() const { return iPad_kaiView; }
    MoxLogic& logic() const { return *m_logic; }

    MoxView* iPad_kaiView = nullptr;
    QLabel* titleViewLabel = nullptr;
    TableView* myTableview = nullptr;
    QWidget* accountView = nullptr;
    QWidget* accountInnerView = nullptr;
    QLabel* accountPanelView = nullptr;
    QLabel* totalAmountString = nullptr;
    QLabel* totalPaymentString = nullptr;
    QLabel* totalDueString = nullptr;
    QLabel* expenseBillString = nullptr;
    QLabel* totalExpense = nullptr;
    QLabel* totalExpensePayment = nullptr;
    QLabel* totalExpenseDue = nullptr;
    QLabel* incomeBillString = nullptr;
    QLabel* totalIncome = nullptr;
    QLabel* totalIncomePayment = nullptr;
    QLabel* totalIncomeDue = nullptr;
    ImageButton* addNewBillBtn = nullptr;
    ImageButton* leftBtn = nullptr;
    ImageButton* rightBtn = nullptr;
    QWidget* noRecordView = nullptr;
    ActivityIndicatorView* indicatorView = nullptr;

    // Reads the month in the title, then the panel and the empty note.
    void getDataSouce();
    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    void lastMonthBtnPressed();
    void nextMonthBtnPressed();
    void showPreviousMonth() override;
    void showFollowingMonth() override;
    void didSelectDate(MoxDate date, bool showPanel, const QRect& withFrame) override;
    // The payment, or the history once something is paid, as a sheet.
    void PayBillWithBills(const BillItemClass& occurrence);
    // The editor on an occurrence, as a sheet.
    void showBillEditViewBill(const BillItemClass& occurrence);
    // The add button: "Bill" or "Income Reminder" open the editor on a new one.
    void addBtnPressed();
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;
    // A row of the day popover: the payment, and the popover closes.
    void dayBillChosen(const BillItemClass& occurrence) override;

    // TableViewDataSource / TableViewDelegate
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForHeaderInSection(TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(TableView* tableView, int section) override;

    void popoverControllerDidDismissPopover(Popover* popover) override;

    // Fills a row of the list or of the day popover for `occurrence`.
    void fillRow(BillsCell* cell, const BillItemClass& occurrence) const override;

protected:
    QWidget* loadView() override;
    void reloadFromStore() override;

private:
    void occurrenceChosen(const BillItemClass& occurrence) override { PayBillWithBills(occurrence); }
    void stepMonth(int months);
    void showTotals();
    void presentSheet(ViewController* screen);
    void buildTotalsPanel(QWidget* parent);

    std::unique_ptr<MoxLogic> m_logic;
    QWidget* m_headStrip = nullptr;
};
