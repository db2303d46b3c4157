#include "bills/RemindViewController.h"

#include <QLineEdit>

#include "app/AppDelegate_iPhone.h"
#include "app/EmptyListView.h"
#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "services/ZVDataBaseModifyClass.h"
#include "settings/passcodeEnterViewController.h"

RemindViewController::RemindViewController(QObject* parent)
    : ViewController(parent)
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
    if (AppDelegate_iPhone* app = AppDelegate_iPhone::shared())
        app->hasRemindView = false;
    dismissModal(true);
}

void RemindViewController::viewWillAppear(bool)
{
    AppDelegate_iPhone* app = AppDelegate_iPhone::shared();
    if (!app || !app->zvdc)
        return;
    // The bills themselves are listed by the reminder list; the count follows
    // the same rule.
    m_listedReminders = app->zvdc->getNeedRemindCount();
    if (app->hasPWDView && app->enterView)
        app->enterView->txtPasscode->setFocus();
    app->setScheduleBadge(QString::number(m_listedReminders));
}

void RemindViewController::viewDidAppear(bool)
{
    if (m_listedReminders > 0)
        return;
    if (AppDelegate_iPhone* app = AppDelegate_iPhone::shared())
        app->hasRemindView = false;
    dismissModal(false);
}
