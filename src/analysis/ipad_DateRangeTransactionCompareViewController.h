#pragma once

#include <QString>

#include "analysis/ipad_CategoryCmpCell.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/BarChartData.h"
#include "services/CategoryComparison.h"

class Session;
class TableView;

// The comparison of a bar's period with the chosen earlier period, per
// category: the expense rows, then the income rows, each section headed by
// the two periods and closed by its totals. Computed once, when it loads.
class ipad_DateRangeTransactionCompareViewController : public ViewController,
                                                       private TableViewDataSource,
                                                       private TableViewDelegate
{
    Q_OBJECT
public:
    // `typeSelIndex` is the chosen row of the choice screen: 1, 2 or 3.
    ipad_DateRangeTransactionCompareViewController(Session& session, const BarChartData& bcd,
                                                   const QString& dateRangeStr, int typeSelIndex,
                                                   QObject* parent = nullptr);

    BarChartData bcd;
    bool isExpense = true; // both kinds are always compared
    QString dateRangeStr;
    int typeSelIndex;
    // The rows and totals (cateExpCmpDataArray, cateIncCmpDataArray,
    // expTotalAmount1, ...), filled by getDataSource.
    CategoryComparison comparison;
    // Where the columns stand for these figures, set with them.
    CompareColumns columns;
    TableView* myTableView = nullptr;

    void getDataSource();
    // The kinds with rows, expenses first: one section each.
    int numberOfSections() const;
    bool isExpenseSection(int section) const;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    const QList<CategoryCmp>& rowsOf(int section) const;
    QWidget* sectionStrip(int section, bool footer) const;

    // TableViewDataSource
    int numberOfSections(TableView*) override { return numberOfSections(); }
    int numberOfRowsInSection(TableView*, int section) override { return int(rowsOf(section).size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    // TableViewDelegate
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return columns.rowHeight; }
    int heightForHeaderInSection(TableView*, int) override { return columns.nameOnOwnLine ? 38 : 20; }
    int heightForFooterInSection(TableView*, int) override { return columns.nameOnOwnLine ? 56 : 40; }
    QWidget* viewForHeaderInSection(TableView*, int section) override { return sectionStrip(section, false); }
    QWidget* viewForFooterInSection(TableView*, int section) override { return sectionStrip(section, true); }

    Session& m_session;
};
