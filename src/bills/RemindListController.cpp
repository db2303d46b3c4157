#include "bills/RemindListController.h"

#include "bills/BillMonth.h"
#include "bills/BillsArt.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "model/BillRule.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/ShellActions.h"
#include "services/BillReminderCount.h"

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
    m_session.shell->setScheduleBadge(QString::number(remindList.size()));
    m_follower.start();
}

void RemindListController::openEntry(int row)
{
    if (row < 0 || row >= remindList.size())
        return;
    const BillItemClass& entry = remindList.at(row);
    if (!entry.billRule || entry.billRule->isDeleted())
        return;
    // The pay and history screens close themselves by dismissal, so they come
    // over this screen in a navigation controller of their own; closing them
    // shows this screen again, which reads the list anew.
    const bool tablet = m_device == RemindCell::Device::Tablet;
    ViewController* screen = BillMonth::occurrenceScreen(m_session, entry, tablet ? BillMonth::Device::Tablet
                                                                                 : BillMonth::Device::Phone);
    if (!screen)
        return;
    auto* navigation = new NavigationController(screen);
    if (tablet)
        TabletArt::styleTabletBar(navigation);
    presentModal(navigation);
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
