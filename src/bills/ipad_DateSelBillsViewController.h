#pragma once

#include <QDate>
#include <QList>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/BillItemClass.h"

class DayBillsOpener;
class TableView;

// The tablet bills module's day popover: the unpaid bills due on the tapped
// day; a row opens the payment (or the history) and closes the popover.
class ipad_DateSelBillsViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    ipad_DateSelBillsViewController(DayBillsOpener& bills, const QDate& selDate,
                                    const QList<BillItemClass>& selDateBillsArray, QObject* parent = nullptr);

    QDate selDate;
    QList<BillItemClass> selDateBillsArray;
    TableView* myTableView = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    QWidget* loadView() override;

private:
    DayBillsOpener& m_bills;
};
