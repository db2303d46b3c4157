#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "screens/TabletModuleViewController.h"
#include "services/BarChartData.h"
#include "services/TabletSpendingRange.h"
#include "services/TabletSpendingTotals.h"

class PiChartView;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

// The tablet's Spending module: what a period spent and received by category
// or payee as two pies with their lists, and a bar chart of the period beside
// the periods before it.
class ipad_CategoryViewController : public TabletModuleViewController
{
    Q_OBJECT
public:
    explicit ipad_CategoryViewController(Session& session, QObject* parent = nullptr);

    // Closes the popover of a chosen category (code 3) or of a bar of the bar
    // chart (code 4), and lays the page out for the orientation.
    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    // A range of the range menu; "Monthly", "Quarterly" and "Yearly" take
    // their current period and are kept in the settings row with it.
    void dataRangeBtnAction(const QString& name);
    // A sub-period by its index in `subDateRangeArray`; not kept.
    void subdataRangeBtnAction(int index);
    void setCategoryMode(bool byCategory);
    void setExpenseShown(bool expenses);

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

protected:
    QWidget* loadView() override;
    void reloadFromStore() override;

private:
    void initMemoryDefine();
    void placeControls();
    void setAllCategoryPiViewData();
    void drawPanels();
    void drawBars();
    void fillList(QWidget* list, const QList<SpendingSlice>& slices, bool expenses);
    void rebuildSubPeriodMenu();
    void storeRange();

    bool m_byCategory = true;
    bool m_showExpenses = true;
    int m_subPeriod = 0;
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
    QWidget* ExpTableView = nullptr;
    QWidget* IncTableView = nullptr;
    QWidget* chartLineView = nullptr;
    QLabel* lblMaxNum = nullptr;
    QLabel* lblMidNum = nullptr;
};
