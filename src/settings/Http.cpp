#include "settings/Http.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

#include <chrono>

#include <httplib.h>

#include "settings/BoundedHttpServer.h"
#include "settings/MyHTTPConnection.h"
#include "settings/ServiceAnnouncement.h"

namespace {

// Room for the form's boundaries and headers around the largest upload.
constexpr size_t kMultipartRoom = 64 * 1024;

} // namespace

Http::Http(Session& session, const Listen& listen, const Limits& limits, QObject* parent)
    : QObject(parent)
    , m_connection(std::make_unique<MyHTTPConnection>(session))
    , m_server(std::make_unique<BoundedHttpServer>(limits))
{
    MyHTTPConnection* connection = m_connection.get();
    m_server->set_payload_max_length(size_t(connection->mostUploadBytes) + kMultipartRoom);
    m_server->Get(".*", [connection](const httplib::Request& request, httplib::Response& response) {
        connection->handleGet(request, response);
    });
    m_server->Post(".*", [connection](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& content) {
        connection->handlePost(request, response, content);
    });

    m_lookup = std::thread([this] {
        const Addresses found = localAddresses();
        QMetaObject::invokeMethod(this, [this, found] { displayInfoUpdate(found); }, Qt::QueuedConnection);
    });

    m_port = m_server->bind(listen.host.toStdString(), listen.port);
    if (m_port > 0) {
        m_serving = std::thread([server = m_server.get()] { server->listen_after_bind(); });
        // A stop before the server runs would not reach it: wait until it does.
        for (int waited = 0; !m_server->is_running() && waited < 2000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_announcement = std::make_unique<ServiceAnnouncement>(QSysInfo::machineHostName(),
                                                               QString::fromLatin1(kServiceType), m_port);
    } else {
        qWarning().noquote() << QStringLiteral("Error starting HTTP Server: %1")
                                    .arg(QStringLiteral("cannot listen on %1:%2").arg(listen.host).arg(listen.port));
    }
    displayInfoUpdate(std::nullopt);
}

Http::~Http()
{
    stop();
}

void Http::stop()
{
    m_announcement.reset();
    if (m_lookup.joinable())
        m_lookup.join();
    if (!m_server)
        return;
    m_connection->stopServing();
    m_server->stopNow();
    if (m_serving.joinable())
        m_serving.join();
    m_server.reset();
    m_port = 0;
}

void Http::displayInfoUpdate(const std::optional<Addresses>& found)
{
    if (!found)
        return;
    addresses = *found;
    display(addressLine(addresses, m_port > 0 ? m_port : kPort));
}

void Http::display(const QString& text)
{
    if (HttpDelegate* d = delegate.get())
        d->displayInfo(text);
}

QString Http::addressLine(const Addresses& found, int port)
{
    if (found.isEmpty())
        return QStringLiteral("Wifi: No Connection!\n");
    return QStringLiteral("http://%1:%2\n").arg(found.constFirst().second).arg(port);
}

Http::Addresses Http::localAddresses()
{
    Addresses found;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback())
                found.append({interface.name(), ip.toString()});
        }
    }
    return found;
}
