#pragma once

#include <QDateTime>
#include <QList>

#include <memory>

#include "analysis/SpendingViews.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/StoreFollower.h"
#include "services/CategorySpending.h"

class Category;
class PiChartView;
class QLabel;
class QScrollArea;
class Session;
class TableView;

// The spending tab's drill-down: one top-level category in the tab's period,
// a slice for its own transactions and one per child, a legend, and the
// transactions behind them. A row opens the editor and can be deleted; the
// figures and rows on display follow the store, and are counted again each
// time the screen shows. When the category was deleted meanwhile the screen
// leaves as soon as it shows.
class CategoryExpenseViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit CategoryExpenseViewController(Session& session, QObject* parent = nullptr);

    // Set by the opener.
    Category* c = nullptr;
    QDateTime startDate;
    QDateTime endDate;
    bool isShowExpenseData = true;

    CategorySpending figures;
    const QList<SpendingSlice>& piViewDateArray() const { return figures.slices; }
    const QList<Transaction*>& transactionArray() const { return figures.transactionArray; }
    bool thisCategoryisBeenDelete = false;

    void getDateSouce();
    void dataModuleChange(int tag);
    void back();

    SpendingViews::KindButtons kinds;
    PiChartView* pieView = nullptr;
    QScrollArea* childCateCountView = nullptr;
    QLabel* lblCateTranString = nullptr;
    TableView* trantableview = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void layOutPieAndLegend();
    void storeChanged();

    Session& m_session;
    std::unique_ptr<StoreFollower> m_follower;
};
