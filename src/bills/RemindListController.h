#pragma once

#include <QList>

#include "bills/BillListFollower.h"
#include "bills/RemindCell.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/BillItemClass.h"

class Session;
class TableView;

// What the phone's and the tablet's reminder screens share: the list of bills
// whose reminder day has come, read by the one reminder rule each time the
// screen is shown (the icon count is set to its length then), one row per
// bill, and a tap opening the pay screen, or the payment history once
// something is paid. When that screen closes, this one is shown again and
// reads the list anew; while on display the list follows the store.
class RemindListController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    QList<BillItemClass> remindList;
    TableView* myTableView = nullptr;

    // Fills remindList by the reminder rule.
    void getUnpaidBillsByRemind();
    // The pay screen, or the payment history of a bill with payments.
    void openEntry(int row);

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    RemindListController(Session& session, RemindCell::Device device, QObject* parent);

    QWidget* loadView() override;
    // Reads the list, shows it and sets the icon count; each showing calls it.
    void refresh();

    Session& m_session;

private:
    RemindCell::Device m_device;
    BillListFollower m_follower;
};
