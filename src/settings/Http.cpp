#include "settings/Http.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

#include <chrono>

#include "settings/HttpModule.h"
#include "settings/HttpServerLoader.h"
#include "settings/MyHTTPConnection.h"
#include "settings/ServiceAnnouncement.h"

namespace {

// Room for the form's boundaries and headers around the largest upload.
constexpr std::uint64_t kMultipartRoom = 64 * 1024;

// A server from the HTTP module; none, and the reason, when it cannot be loaded.
std::unique_ptr<HttpServer> makeServer(HttpHandler& handler, const HttpLimits& limits, std::uint64_t mostBodyBytes,
                                       QString* error)
{
    const HttpServerFactory make = HttpServerLoader::find(error);
    return std::unique_ptr<HttpServer>(make ? make(handler, limits, mostBodyBytes) : nullptr);
}

} // namespace

Http::Http(Session& session, const Listen& listen, const Limits& limits, QObject* parent)
    : QObject(parent)
    , m_connection(std::make_unique<MyHTTPConnection>(session))
{
    m_lookup = std::thread([this] {
        const Addresses found = localAddresses();
        QMetaObject::invokeMethod(this, [this, found] { displayInfoUpdate(found); }, Qt::QueuedConnection);
    });

    QString failure;
    m_server = makeServer(*m_connection, limits, std::uint64_t(m_connection->mostUploadBytes) + kMultipartRoom, &failure);
    m_port = m_server ? m_server->bind(listen.host.toStdString(), listen.port) : 0;
    if (m_port > 0) {
        m_serving = std::thread([server = m_server.get()] { server->listen(); });
        // A stop before the server runs would not reach it: wait until it does.
        for (int waited = 0; !m_server->isRunning() && waited < 2000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_announcement = std::make_unique<ServiceAnnouncement>(QSysInfo::machineHostName(),
                                                               QString::fromLatin1(kServiceType), m_port);
    } else {
        if (m_server)
            failure = QStringLiteral("cannot listen on %1:%2").arg(listen.host).arg(listen.port);
        qWarning().noquote() << QStringLiteral("Error starting HTTP Server: %1").arg(failure);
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
