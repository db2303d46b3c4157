/*
 * Subscribes one slot to two screen saver signals and turns their boolean argument into a locked
 * or an unlocked signal.
 */
#include "kit/SessionLockWatcher.h"

#include <QDBusConnection>

SessionLockWatcher::SessionLockWatcher(QObject* parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The empty service name matches any sender, so path, interface and signal name alone select
    // the message.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
                QStringLiteral("ActiveChanged"), this, SLOT(activeChanged(bool)));
    bus.connect(QString(), QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"),
                QStringLiteral("ActiveChanged"), this, SLOT(activeChanged(bool)));
}

void SessionLockWatcher::activeChanged(bool active)
{
    if (active)
        emit locked();
    else
        emit unlocked();
}
