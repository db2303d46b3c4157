/*
 * Gives each scheduled notification a timer of its own, which waitOrShow restarts until the fire
 * date has come. show() then sends the notification over the session bus without waiting, and the
 * reply's id goes into m_shownIds. actionInvoked later checks that set to tell this program's
 * notifications from others. All of it runs from the event loop.
 */
#include "kit/LocalNotifications.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");

// A timer waits at most this long before it looks at the clock again, so a
// machine that slept still shows the notification soon after its moment.
constexpr qint64 kLongestWaitMs = 60 * 60 * 1000;

void bringWindowsForward()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Dialogs, popups and tool tips have other window types and are left as they are.
        if (window->windowType() != Qt::Window)
            continue;
        // Only the minimised flag is cleared, so a maximised or full-screen window comes back as
        // it was.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
}

} // namespace

LocalNotifications::LocalNotifications(NowFunction now, QObject* parent)
    : QObject(parent)
    , m_now(std::move(now))
{
    // The service's signal can also concern other programs' notifications, hence the id check in
    // actionInvoked.
    QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                                          SLOT(actionInvoked(uint, QString)));
}

void LocalNotifications::scheduleLocalNotification(const LocalNotification& notification)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, notification] { waitOrShow(timer, notification); });
    // Even an overdue notification goes through the event loop, so nothing is shown before this
    // call returns.
    timer->start(0);
}

void LocalNotifications::waitOrShow(QTimer* timer, const LocalNotification& notification)
{
    const qint64 msLeft = m_now().msecsTo(notification.fireDate);
    if (msLeft > 0) {
        // With two and a half hours left, the waits are 60, 60 and 30 minutes. The limit also
        // keeps the value within int, which a wait of 25 days in milliseconds would overflow.
        timer->start(int(std::min(msLeft, kLongestWaitMs)));
        return;
    }
    // The timer is still emitting timeout, and notification refers to the copy held by its
    // connection. Deleting it at once would destroy that copy before show() reads it.
    timer->deleteLater();
    show(notification);
}

void LocalNotifications::show(const LocalNotification& notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        log(notification, QStringLiteral("no session bus"));
        return;
    }
    // The argument types must match the Notify signature exactly, hence uint(0), which replaces no
    // earlier notification, and int(-1), which leaves the display time to the desktop. Actions go
    // as pairs of key and label.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // No sound hint: the desktop plays its default notification sound.
    call << QApplication::applicationDisplayName() << uint(0) << QString()
         << QApplication::applicationDisplayName() << notification.alertBody
         << QStringList{kDefaultAction, notification.alertAction} << QVariantMap() << int(-1);

    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notification](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        // An error reply, such as when no notification service is there, ends in the log.
        if (reply.isError())
            log(notification, reply.error().message());
        else
            m_shownIds.insert(reply.value());
        w->deleteLater();
    });
}

void LocalNotifications::log(const LocalNotification& notification, const QString& reason)
{
    qInfo().noquote() << "Notification (" + reason + "):" << notification.alertBody;
}

void LocalNotifications::actionInvoked(uint notificationId, const QString& actionKey)
{
    if (actionKey == kDefaultAction && m_shownIds.contains(notificationId))
        bringWindowsForward();
}
