/*
 * Keeps a list of reminded bills and shows it as a table. refresh() reads the list, reloads the
 * table, sets the badge and starts the follower, which calls refresh() again on a change. A tap
 * goes through openEntry(), which checks that the entry can still be opened, asks BillMonth for
 * the fitting screen and pushes it.
 */
#include "bills/RemindListController.h"

#include "bills/BillMonth.h"
#include "bills/BillPayViewController.h"
#include "bills/PaymentViewController.h"
#include "bills/BillsArt.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "model/BillRule.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "services/BillReminderCount.h"

// The follower is handed refresh() as its callback, but reading begins only when a subclass first
// calls refresh().
RemindListController::RemindListController(Session& session, RemindCell::Device device, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_device(device)
    , m_follower(session, *this, [this] { refresh(); })
{
    setTitle(QStringLiteral("Bill Reminder"));
}

QWidget* RemindListController::loadView()
{
    myTableView = new TableView(TableView::Style::Plain);
    BillsArt::fillBackground(myTableView->viewport(), BillsArt::kPaper);
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
    return myTableView;
}

// The list is emptied first, so without a context or formatter it stays empty instead of keeping
// old entries.
void RemindListController::getUnpaidBillsByRemind()
{
    remindList.clear();
    if (m_session.context && m_session.zvnc)
        remindList = BillReminderCount::reminded(*m_session.context, *m_session.zvnc);
}

void RemindListController::refresh()
{
    getUnpaidBillsByRemind();
    if (myTableView)
        myTableView->reloadData();
    // The badge is the length of the list just read; an empty list sends "0".
    m_session.shell->setScheduleBadge(QString::number(remindList.size()));
    m_follower.start();
}

void RemindListController::openEntry(int row)
{
    if (row < 0 || row >= remindList.size())
        return;
    const BillItemClass& entry = remindList.at(row);
    // The rule may have been deleted since the list was read.
    if (!entry.billRule || entry.billRule->isDeleted())
        return;
    // The pay and history screens are pushed onto this screen's own stack
    // (on the tablet, inside the reminder's sheet) and close by going back to
    // it, which shows this screen again and reads the list anew.
    NavigationController* navigation = navigationController();
    // Checked before the screen is created, so none is made that could not be pushed.
    if (!navigation)
        return;
    const bool tablet = m_device == RemindCell::Device::Tablet;
    ViewController* screen = BillMonth::occurrenceScreen(m_session, entry, tablet ? BillMonth::Device::Tablet
                                                                                 : BillMonth::Device::Phone);
    if (!screen)
        return;
    // Both kinds of screen need to know this list so that they go back to it on closing; at most
    // one of the casts succeeds.
    if (auto* pay = qobject_cast<BillPayViewController*>(screen))
        pay->iRemindViewController = this;
    else if (auto* history = qobject_cast<PaymentViewController*>(screen))
        history->iRemindViewController = this;
    navigation->push(screen, true);
}

int RemindListController::numberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(remindList.size());
}

TableViewCell* RemindListController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const QString identifier = m_device == RemindCell::Device::Phone ? QStringLiteral("BillCell") : QStringLiteral("Cell");
    auto* cell = static_cast<RemindCell*>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new RemindCell(m_device, identifier);
    // There are rows only if the list was read, and that required m_session.zvnc.
    cell->fill(remindList.at(indexPath.row), indexPath.row, *m_session.zvnc);
    return cell;
}

int RemindListController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return RemindCell::heightFor(m_device);
}

void RemindListController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    openEntry(indexPath.row);
}
