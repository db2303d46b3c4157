/*
 * Puts the shared reminder list into the phone's navigation bar and decides when the screen
 * closes. The list is read in viewWillAppear and tested in viewDidAppear, so the test sees the
 * fresh result. Both ways of closing clear the presenter's reminder mark before dismissing.
 */
#include "bills/RemindViewController.h"

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "screens/PhoneShell.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"

RemindViewController::RemindViewController(Session& session, QObject* parent)
    : RemindListController(session, RemindCell::Device::Phone, parent)
{
}

void RemindViewController::initNavbarStyle()
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    navigationItem()->setTitle(QStringLiteral("Bill Reminder"));
    // A second call keeps the skip button already there.
    if (!navigationItem()->rightBarButton()) {
        BarButton* skip = BarButton::withImage(QStringLiteral("btn_skip.png"));
        connect(skip, &QAbstractButton::clicked, this, &RemindViewController::cancel);
        navigationItem()->setRightBarButton(skip);
    }
}

void RemindViewController::cancel()
{
    m_session.shell->presenter().markReminderShown(false);
    dismissModal(true);
}

void RemindViewController::viewWillAppear(bool)
{
    // Without zvdc nothing is read, so a list that was never filled makes viewDidAppear close the
    // screen.
    if (!m_session.zvdc)
        return;
    refresh();
    // The passcode overlay lies above this screen and keeps the keyboard.
    if (m_session.phoneShell)
        m_session.phoneShell->focusPasscodeEntry();
}

void RemindViewController::viewDidAppear(bool)
{
    if (!remindList.isEmpty())
        return;
    m_session.shell->presenter().markReminderShown(false);
    dismissModal(false);
}
