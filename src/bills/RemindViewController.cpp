#include "bills/RemindViewController.h"

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "screens/EmptyListView.h"
#include "screens/PhoneShell.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "services/ZVDataBaseModifyClass.h"

RemindViewController::RemindViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Bill Reminder"));
}

QWidget* RemindViewController::loadView()
{
    return new EmptyListView;
}

void RemindViewController::initNavbarStyle()
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    navigationItem()->setTitle(QStringLiteral("Bill Reminder"));
    if (!navigationItem()->rightBarButton()) {
        BarButton* skip = BarButton::withImage(QStringLiteral("btn_skip.png"));
        connect(skip, &QAbstractButton::clicked, this, &RemindViewController::cancel);
        navigationItem()->setRightBarButton(skip);
    }
}

void RemindViewController::cancel()
{
    m_session.shell->hasRemindView = false;
    dismissModal(true);
}

void RemindViewController::viewWillAppear(bool)
{
    if (!m_session.zvdc)
        return;
    // The bills themselves are listed by the reminder list; the count follows
    // the same rule.
    m_listedReminders = m_session.zvdc->getNeedRemindCount();
    m_session.phoneShell->focusPasscodeEntry();
    m_session.shell->setScheduleBadge(QString::number(m_listedReminders));
}

void RemindViewController::viewDidAppear(bool)
{
    if (m_listedReminders > 0)
        return;
    m_session.shell->hasRemindView = false;
    dismissModal(false);
}
