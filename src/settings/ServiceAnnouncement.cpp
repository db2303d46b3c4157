/*
 * Registers one service with the Avahi daemon through blocking calls on the system bus. The
 * constructor asks for an entry group, adds the service to it and commits; it keeps the group's
 * path only after the commit, and that path is what the destructor uses to free the group.
 */
#include "settings/ServiceAnnouncement.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>

namespace {

const QString kAvahi = QStringLiteral("org.freedesktop.Avahi");
const QString kServerInterface = QStringLiteral("org.freedesktop.Avahi.Server");
const QString kGroupInterface = QStringLiteral("org.freedesktop.Avahi.EntryGroup");
constexpr int kTimeoutMs = 1000;
constexpr qint32 kAnyInterface = -1;
constexpr qint32 kAnyProtocol = -1;

// Holds up the calling thread for at most a second per call. A timeout or a refusal comes back as
// an error message, so callers compare the type with ReplyMessage.
QDBusMessage call(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(kAvahi, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::systemBus().call(message, QDBus::Block, kTimeoutMs);
}

} // namespace

ServiceAnnouncement::ServiceAnnouncement(const QString& name, const QString& type, int port)
{
    qDBusRegisterMetaType<QByteArrayList>(); // the TXT records, "aay"
    QDBusConnection bus = QDBusConnection::systemBus();
    // Asked only of a daemon that runs: the bus is not to start one.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kAvahi).value())
        return;
    const QDBusMessage group = call(QStringLiteral("/"), kServerInterface, QStringLiteral("EntryGroupNew"));
    if (group.type() != QDBusMessage::ReplyMessage || group.arguments().isEmpty())
        return;
    const QString path = group.arguments().constFirst().value<QDBusObjectPath>().path();
    QString avahiType = type;
    // For example, "_http._tcp." becomes "_http._tcp".
    if (avahiType.endsWith(QLatin1Char('.')))
        avahiType.chop(1); // Avahi names the type without the root's dot
    // D-Bus matches arguments by exact type, so 0u has to stay unsigned and the port has to go out
    // as 16 bits; a plain int in either place would not fit the method's signature.
    const QDBusMessage added = call(path, kGroupInterface, QStringLiteral("AddService"),
                                    {kAnyInterface, kAnyProtocol, 0u, name, avahiType, QString(), QString(),
                                     QVariant::fromValue(quint16(port)), QVariant::fromValue(QByteArrayList())});
    // Adding alone does not publish anything; the group goes live with Commit, which is sent only
    // when the service was accepted.
    if (added.type() == QDBusMessage::ReplyMessage
        && call(path, kGroupInterface, QStringLiteral("Commit")).type() == QDBusMessage::ReplyMessage) {
        m_group = path;
        return;
    }
    // m_group stays empty on this path, so the destructor does not free the group a second time.
    call(path, kGroupInterface, QStringLiteral("Free"));
}

ServiceAnnouncement::~ServiceAnnouncement()
{
    if (isPublished())
        call(m_group, kGroupInterface, QStringLiteral("Free"));
}
