#pragma once

#include <QList>

#include <memory>

#include "analysis/OverviewDay.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/StoreFollower.h"
#include "screens/common/ExpenseCell.h"

class ActivityIndicatorView;
class Context;
class GuideOverlay;
class ImageButton;
class QLabel;
class Session;
class TableView;
class Transaction;

// The phone's overview tab: the transactions of one day (today at first) by
// category, the totals of every account, and one bar over every budget with
// what is still available this period. Arrows step the day; the calendar
// button opens a month to pick a day from. A row opens the transaction editor
// and swipes open Duplicate and Delete.
//
// It also runs the daily recalculation (budget periods and rollover, recurring
// copies, the version migration, the icon count) when it comes into view while
// the shell marks one pending and no passcode lock is up; the passcode lock
// starts it after the right code.
class TodayOverViewController : public ViewController,
                                public TableViewDataSource,
                                public TableViewDelegate,
                                public ExpenseCellOwner
{
    Q_OBJECT
public:
    explicit TodayOverViewController(Session& session, QObject* parent = nullptr);
    ~TodayOverViewController() override;

    // The user-defaults keys of the two guides.
    static const QString kFirstVisitGuideKey; // "firstTobeHere"
    static const QString kBudgetGuideKey;     // "tovc_budgetViewDefaults"

    // The indicator turns and the tab bar is disabled; the work follows on the
    // next turn of the event loop, so the indicator is drawn first.
    void calDataBaseData();
    void handleDate();
    // Pushes the budget list.
    void showBudgetBtnPressed();
    // Presents the report home in a navigation controller of its own.
    void turnToReport();
    // Presents the settings menu in a navigation of its own.
    void turnToSetting();
    bool isCalculating() const { return m_calculationPending; }

    // The shown day; the calendar screen sets it.
    OverviewDay day;
    void setShownDay(const QDate& shown);

    // The day's transactions, split parts inside their parent's row, by
    // category name. Fetched again whenever the store announces a change.
    QList<Transaction*> transactionArray;
    int rowCount() const { return int(transactionArray.size()); }
    Transaction* transactionAt(int row) const { return transactionArray.value(row); }

    void getDateSouce();
    void getAllAccountDataSouce();
    // The budget bar of the style in use.
    void setBudgetSouceAndLayOut();
    void setTitleByButtonIndex();

    void lastMonthBtnPressed(); // the day before
    void nextMonthBtnPressed(); // the day after
    void showCalBtnPressed();

    // The row whose swipe buttons are out, -1 for none.
    int swipCellIndex() const;
    void cellDuplicateBtnPressed(int row) override;
    void cellDeleteBtnPressed(int row) override;

    TableView* mytableview = nullptr;
    QWidget* noRecordView = nullptr;
    QLabel* lblDateRange = nullptr;
    QLabel* lblBudgetDateString = nullptr;
    QLabel* lblExpAmount = nullptr;
    QLabel* lblIncAmount = nullptr;
    QLabel* lblBalanceAmount = nullptr;
    QLabel* lblAvaAmount = nullptr;
    QLabel* leftbg = nullptr;  // the spent part of the bar
    QLabel* rightbg = nullptr; // the whole track under it
    ImageButton* btnLeft = nullptr;
    ImageButton* btnRight = nullptr;
    ImageButton* btnCalendar = nullptr;
    GuideOverlay* tovc_guideView = nullptr;
    GuideOverlay* tovc_budgetView = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void layoutChildViews() override;

private:
    QWidget* makeHeader();
    void showRows();
    void showGuides();
    void followStore();

    Session& m_session;
    std::unique_ptr<StoreFollower> m_storeFollower; // ends with the screen
    bool m_totalsStale = true; // the store changed since the totals were counted
    ActivityIndicatorView* m_activityIndicator = nullptr;
    bool m_calculationPending = false;
};
