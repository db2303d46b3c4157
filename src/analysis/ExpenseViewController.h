#pragma once

#include <QDateTime>
#include <QList>

#include "analysis/SpendingViews.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/SpendingByCategory.h"
#include "services/SpendingPeriod.h"

class BarButton;
class DatePicker;
class ImageButton;
class PiChartView;
class QLabel;
class QStackedLayout;
class Session;
class TableView;
class Transaction;

// The phone's spending tab: where the money of a week, month, year or custom
// range went, by top-level category, as a pie and a list of slices; a flip
// shows every transaction of the period. A slice opens its category's
// drill-down; a transaction opens the editor and can be deleted.
class ExpenseViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit ExpenseViewController(Session& session, QObject* parent = nullptr);

    SpendingPeriod period;
    int dateType() const { return period.dateType(); }
    QDateTime startDate() const { return period.startDate(); }
    QDateTime endDate() const { return period.endDate(); }
    bool isShowExpenseData = true;
    bool isChartView = true;

    SpendingByCategory figures;                     // the groups, slices and totals
    const QList<SpendingSlice>& piViewDateArray() const { return figures.slices; }
    QList<Transaction*> detailTranArray;            // the list page's rows
    QDateTime evc_CustomStartDate;
    QDateTime evc_CustomEndDate;

    void getDateSouce();
    void setDetailTranscationDateSouce();
    void setTitleByButtonIndex();

    void dateTypeShowPanelAction();
    void dateTypeSelBtn(int tag);
    void lastMonthBtnPressed();
    void nextMonthBtnPressed();
    void evc_CustomDateBtnPressed(int tag);
    void evc_PickerValueChanged(const QDateTime& date);
    void evc_CancleBtnPressed();
    void evc_DoneBtnPress();
    void dataModuleChange(int tag);
    void showTranBtnAction();

    // The pages and their parts.
    QWidget* firstView = nullptr;
    QWidget* secondView = nullptr;
    PiChartView* pieView = nullptr;
    QLabel* lblCateTranString = nullptr;
    QWidget* noRecordView = nullptr;
    TableView* categorytableview = nullptr;
    TableView* tranDetailtableview = nullptr;
    QLabel* detailExpAmount = nullptr;
    QLabel* detailIncAmount = nullptr;
    QLabel* detailExpCount = nullptr;
    QLabel* detailIncCount = nullptr;
    SpendingViews::KindButtons kinds;
    // The bar: period button, caption with arrows, flip button.
    ImageButton* dateTypeSelBtnView = nullptr;
    QWidget* titleView = nullptr;
    QLabel* lblDateRange = nullptr;
    ImageButton* btnLeft = nullptr;
    ImageButton* btnRight = nullptr;
    ImageButton* rightButton = nullptr;
    // The type panel and the custom range panel.
    QWidget* dateTypeSelView = nullptr;
    QWidget* dateSelDisablwView = nullptr;
    QList<ImageButton*> typeButtons; // week, month, year, custom
    QWidget* evc_customSetDateView = nullptr;
    ImageButton* evc_startBtn = nullptr;
    ImageButton* evc_endBtn = nullptr;
    QLabel* evc_startLabel = nullptr;
    QLabel* evc_endLabel = nullptr;
    DatePicker* evc_datePicker = nullptr;

    bool isTypePanelOpen() const;
    bool isCustomPanelShown() const;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QWidget* makeChartPage();
    QWidget* makeListPage();
    void makeBar();
    void makeTypePanel(QWidget* root);
    void makeCustomPanel(QWidget* root);
    void setPanelLayOutByStatus(bool open);
    void restoreBar();
    void rebuildAndReload();
    void showFigures();

    Session& m_session;
    QStackedLayout* m_pages = nullptr;
};
