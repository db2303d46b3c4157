#pragma once

#include <QList>

#include <memory>

#include "bills/BillListFollower.h"
#include "bills/BillSections.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/ViewController.h"
#include "widgets/MoxViewDelegate.h"

class ActivityIndicatorView;
class ImageButton;
class MoxLogic;
class MoxView;
class QLabel;
class Session;
class TableView;

// The phone's bills tab: one month of bill occurrences, as a list in an
// "Unpaid" and a "Paid" section or as a month calendar marked with the bills'
// states, flipped with the bar's left button. The month shown is the one in
// the title; the arrows beside it move the list and the calendar together.
// A row (or the calendar's day panel) opens the pay screen, or the payment
// history once something is paid; a row's detail button opens the editor.
// Everything is read afresh each time the screen comes into view, and the
// icon count is then set to the bills whose reminder day has come; while on
// display the month follows the store.
class BillsViewController : public ViewController,
                            public BillSections,
                            public MoxViewDelegate,
                            public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit BillsViewController(Session& session, QObject* parent = nullptr);
    ~BillsViewController() override;

    bool isMoxView = true; // the list is in front
    MoxView* calendarView = nullptr;
    MoxLogic& logic() const { return *m_logic; }
    QWidget* payView = nullptr;
    QLabel* titleViewLabel = nullptr;
    QList<BillItemClass> currentSelBillList; // the chosen day's unpaid bills
    int indexOfBill = -1;                    // the one the day panel shows
    QLabel* billName = nullptr;
    QLabel* billAmount = nullptr;
    QLabel* billCateName = nullptr;
    QLabel* billNotes = nullptr;
    QWidget* billTableView = nullptr;
    TableView* mytableview = nullptr;
    QWidget* noRecordView = nullptr;
    ImageButton* flipButton = nullptr;
    ActivityIndicatorView* indicatorView = nullptr;

    // Reads the month in the title.
    void getDataSouce();
    // The "Unpaid" header's amount: the month's expenses due less paid, when above nothing.
    QString unpaidHeaderAmount() const;

    void lastMonthBtnPressed();
    void nextMonthBtnPressed();
    void showPreviousMonth() override;
    void showFollowingMonth() override;
    void showAndSelectToday();
    void didSelectDate(MoxDate date, bool showPanel) override;
    void flip();
    void addBtnPressed();
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

    // The day panel's buttons.
    void nextBtnPressed();
    void payBtnPressed();
    void closeBtnPressed();

    // The editor for the occurrence of a row.
    void editBillAction(int section, int row);
    // The pay screen, or the payment history once something is paid.
    void openOccurrence(const BillItemClass& occurrence);

    // TableViewDataSource / TableViewDelegate
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForHeaderInSection(TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(TableView* tableView, int section) override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void occurrenceChosen(const BillItemClass& occurrence) override { openOccurrence(occurrence); }
    // The title moves one month; the list and the calendar follow.
    void stepMonth(int months);
    void markCalendar();
    // The month read again into the list and the calendar's marks.
    void refillMonth();
    void showBillInPanel();
    // A new bill (0) or income reminder (1), or the occurrence given.
    void openEditor(int kind, const BillItemClass* occurrence);

    Session& m_session;
    std::unique_ptr<MoxLogic> m_logic;
    QWidget* m_calendarFace = nullptr;
    BillListFollower m_follower;
};
