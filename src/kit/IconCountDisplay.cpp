/*
 * Shows the shared count in a window's title and, over the D-Bus session bus, to launchers that
 * listen. Both are renewed at each countChanged signal, and once on construction.
 */
#include "kit/IconCountDisplay.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariantMap>
#include <QWidget>

#include "kit/IconCount.h"

namespace {

QString desktopEntryName()
{
    QString name = QGuiApplication::desktopFileName();
    if (name.isEmpty())
        name = QCoreApplication::applicationName().toLower();
    return name.endsWith(QLatin1String(".desktop")) ? name : name + QLatin1String(".desktop");
}

} // namespace

IconCountDisplay::IconCountDisplay(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_title(window ? window->windowTitle() : QString())
{
    connect(&IconCount::shared(), &IconCount::countChanged, this, &IconCountDisplay::show);
    // The signal reports changes only, so a count set earlier is shown here.
    show(IconCount::shared().count());
}

QString IconCountDisplay::titleWithCount(const QString& title, int count)
{
    return count > 0 ? QStringLiteral("%1 (%2)").arg(title).arg(count) : title;
}

QDBusMessage IconCountDisplay::launcherUpdate(const QString& desktopEntry, int count)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/"), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    // The count goes as a 64-bit integer, the D-Bus type that launchers expect for it; at zero the
    // badge is marked as not visible.
    const QVariantMap properties{
        {QStringLiteral("count"), qint64(count)},
        {QStringLiteral("count-visible"), count > 0},
    };
    signal << QStringLiteral("application://") + desktopEntry << properties;
    return signal;
}

void IconCountDisplay::show(int count)
{
    // Built each time from the title read at construction, so counts do not pile up: 3 and then 4
    // end as "Title (4)".
    if (m_window)
        m_window->setWindowTitle(titleWithCount(m_title, count));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        bus.send(launcherUpdate(desktopEntryName(), count));
}
