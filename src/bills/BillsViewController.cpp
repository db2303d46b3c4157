#include "bills/BillsViewController.h"

#include "screens/EmptyListView.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "services/ZVDataBaseModifyClass.h"

BillsViewController::BillsViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Bills"));
}

QWidget* BillsViewController::loadView()
{
    return new EmptyListView;
}

void BillsViewController::viewDidAppear(bool)
{
    if (m_session.zvdc)
        m_session.shell->setScheduleBadge(QString::number(m_session.zvdc->getNeedRemindCount()));
}
