#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

#include "kit/PopoverDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/DateRangeChoice.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/PickerOpeners.h"
#include "services/BarChartData.h"
#include "services/TabletSpendingRange.h"
#include "services/TabletSpendingTotals.h"

class PiChartView;
class Popover;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class TableView;

// The tablet's Spending module: what a period spent and received by category
// or payee as two pies with their lists, and a bar chart of the period beside
// the periods before it. A list row opens its transactions in a popover, so
// does a bar with transactions.
class ipad_CategoryViewController : public TabletModuleViewController,
                                    public TableViewDataSource,
                                    public TableViewDelegate,
                                    public PopoverDelegate,
                                    public DateRangeModuleOpener
{
    Q_OBJECT
public:
    explicit ipad_CategoryViewController(Session& session, QObject* parent = nullptr);
    ~ipad_CategoryViewController() override;

    // Popover codes (ShellPresenter::pvt) of this module.
    static constexpr int kCustomRangePopover = 1;
    static constexpr int kCategoryPopover = 3;
    static constexpr int kBarPopover = 4;

    // Closes the popover of a list row or of a bar, lays the page out for
    // the orientation and moves an open custom range popover along.
    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    // A range of the range menu; "Monthly", "Quarterly" and "Yearly" take
    // their current period. A range is kept in the settings row with its
    // period; "Custom" opens the custom range popover, which keeps it.
    void dataRangeBtnAction(const QString& name);
    // A sub-period by its index in `subDateRangeArray`; not kept.
    void subdataRangeBtnAction(int index);
    void setCategoryMode(bool byCategory);
    void setExpenseShown(bool expenses);
    // A bar of the chart by its index in `bars` (0 the period in force): its
    // transactions in a popover; nothing for a period without any.
    void tanRectBtnAction(int column);

    // Refreshes the module whole and rewrites the caption: the module's own
    // call recounts whether or not the store changed, where the root
    // screen's call through the module base recounts only after the store
    // announced changes.
    void reFlashTableViewData();
    void setDateDurDescByDate();
    // DateRangeModuleOpener: the custom range popover's days become the
    // period, kept as "Custom".
    void chooseCustomRange(const QDateTime& start, const QDateTime& end) override;

    // The two lists: one row per slice of their pie.
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 25; }
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    bool popoverControllerShouldDismissPopover(Popover* popover) override;

    QString dateRangeString; // the page's named range ("Monthly", "Custom", ...)
    QDateTime startDate;
    QDateTime endDate;
    QList<DateRangeCount> subDateRangeArray;
    TabletSpendingTotals totals;
    BarChartColumns bars;
    QList<SpendingSlice> piViewExpDateArray;
    QList<SpendingSlice> piViewIncDateArray;
    Money totalExpAmount;
    Money totalIncAmount;
    bool isV = false;

    TableView* ExpTableView = nullptr;
    TableView* IncTableView = nullptr;
    // The bar chart: its columns and its scale's labels at the top, middle
    // and base.
    QWidget* chartLineView = nullptr;
    QLabel* lblMaxNum = nullptr;
    QLabel* lblMidNum = nullptr;
    QLabel* lblMinNum = nullptr;

protected:
    QWidget* loadView() override;
    void reloadFromStore() override;

private:
    void initMemoryDefine();
    void placeControls();
    void setAllCategoryPiViewData();
    void drawPanels();
    void drawBars();
    QWidget* makeListFooter(QWidget* list, bool expenses);
    void rebuildSubPeriodMenu();
    void markMenus();
    void showCustomRangePopover();
    // The shell's first slot takes the module's new popover (the one before
    // goes) with the code of its kind.
    void presentPopover(ViewController* content, int code, const QSize& size, const QRect& anchor,
                        int arrowDirections);
    QRect barTop(int column) const;

    DateRangeChoice m_rangeChoice{m_session, *this, DateRangeChoice::Kept::Spending};
    bool m_byCategory = true;
    bool m_showExpenses = true;
    int m_subPeriod = 0;
    std::unique_ptr<Popover> m_popover;
    QPushButton* dateDurBtn = nullptr;
    QPushButton* subdateDurBtn = nullptr;
    QLabel* dateDurDesc = nullptr;
    QMenu* dateRangeSelView = nullptr;
    QMenu* subdateRangeSelView = nullptr;
    QPushButton* cateTypeSelBtn = nullptr;
    QPushButton* payeeTypeSelBtn = nullptr;
    QPushButton* expTypeSelBtn = nullptr;
    QPushButton* incTypeSelBtn = nullptr;
    QWidget* expDataView = nullptr;
    QWidget* incDataView = nullptr;
    PiChartView* piExpchartView = nullptr;
    PiChartView* piIncchartView = nullptr;
    QLabel* lblTotalExp = nullptr;
    QLabel* lblTotalInc = nullptr;
    QWidget* chartLineX = nullptr;
    QWidget* chartLineY = nullptr;
    QLabel* noBarsNote = nullptr;
};
