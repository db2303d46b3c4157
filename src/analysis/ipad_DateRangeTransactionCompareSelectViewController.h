#pragma once

#include <QString>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/BarChartData.h"

class Session;
class TableView;

// Inside the popover of a bar of the tablet's spending chart: what to compare
// the bar's period with. A header row ("Compare Mar 2024 to"), then the
// choices that the module's range offers (none for a custom range); a choice
// opens the comparison in the same popover.
class ipad_DateRangeTransactionCompareSelectViewController : public ViewController,
                                                             private TableViewDataSource,
                                                             private TableViewDelegate
{
    Q_OBJECT
public:
    ipad_DateRangeTransactionCompareSelectViewController(Session& session, const BarChartData& bcd,
                                                         const QString& dateRangeStr, QObject* parent = nullptr);

    BarChartData bcd;
    bool isExpense = true; // both kinds are always compared
    QString dateRangeStr;  // the module's range name, "" for a custom range
    TableView* myTableView = nullptr;

    // The choice rows after the header row.
    QStringList choiceTitles() const;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    // TableViewDataSource
    int numberOfRowsInSection(TableView*, int) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    // TableViewDelegate
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 43; }
    IndexPath willSelectRowAtIndexPath(TableView*, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    Session& m_session;
};
