/*
 * Runs the backup server on a thread of its own while a second thread looks up the machine's
 * addresses. The constructor starts the lookup, binds the port, starts serving and then announces
 * the service; stop() withdraws the announcement first and joins both threads before it frees the
 * server. The lookup's result returns through the event loop to displayInfoUpdate(), which gives
 * the address to the connection handler and either the address line or the failure to the
 * delegate.
 */
#include "settings/Http.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "settings/HttpModule.h"
#include "settings/HttpServerLoader.h"
#include "settings/MyHTTPConnection.h"
#include "settings/ServerThread.h"
#include "settings/ServiceAnnouncement.h"

namespace {

// A server from the HTTP module; none, and the reason, when it cannot be loaded.
std::unique_ptr<HttpServer> makeServer(HttpHandler& handler, const HttpLimits& limits, QString* error)
{
    // A null factory gives a null server, with the reason left in error for the constructor to
    // show.
    const HttpServerFactory make = HttpServerLoader::find(error);
    return std::unique_ptr<HttpServer>(make ? make(handler, limits) : nullptr);
}

} // namespace

Http::Http(Session& session, const Listen& listen, const Limits& limits, QObject* parent)
    : QObject(parent)
    , m_connection(std::make_unique<MyHTTPConnection>(session, limits))
{
    m_lookup = std::thread([this] {
        ServerThread::lowerCallingThread();
        const Addresses found = localAddresses();
        // Queued, so the fields are touched only on this object's thread and not before the
        // constructor has returned to the event loop. With this object as context, a call still
        // pending when it is destroyed is dropped.
        QMetaObject::invokeMethod(this, [this, found] { displayInfoUpdate(found); }, Qt::QueuedConnection);
    });

    QString failure;
    m_server = makeServer(*m_connection, limits, &failure);
    // A positive result is the port in use, which matters when port 0 was asked for; a negative
    // one is an error number with its sign turned. So -EADDRINUSE leaves m_port at 0 and hands
    // EADDRINUSE to listenFailure().
    const int bound = m_server ? m_server->bind(listen.host.toStdString(), listen.port) : 0;
    m_port = std::max(bound, 0);
    // Until the machine's addresses are known, only the loopback is answered.
    m_connection->setShownAddress(QString(), m_port);
    if (m_port > 0) {
        // The serving thread and the workers it makes run below the window.
        m_serving = std::thread([server = m_server.get()] {
            ServerThread::lowerCallingThread();
            server->listen();
        });
        // A stop before the server runs would not reach it: wait until it does.
        for (int waited = 0; !m_server->isRunning() && waited < 2000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_announcement = std::make_unique<ServiceAnnouncement>(QSysInfo::machineHostName(),
                                                               QString::fromLatin1(kServiceType), m_port);
    } else {
        if (m_server) {
            failure = QStringLiteral("cannot listen on %1:%2").arg(listen.host).arg(listen.port);
            m_failure = listenFailure(listen.port, -bound);
        } else {
            m_failure = QStringLiteral("The backup server could not start: %1").arg(failure);
        }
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
    // Joined even when there is no server, because the lookup is started in either case and
    // destroying a joinable std::thread ends the program.
    if (m_lookup.joinable())
        m_lookup.join();
    if (!m_server)
        return;
    // The handler is told to stop before the server is, and the join follows both, since listen()
    // has to return before the serving thread can end.
    m_connection->stopServing();
    m_server->stopNow();
    if (m_serving.joinable())
        m_serving.join();
    m_server.reset();
    m_port = 0;
}

void Http::displayInfoUpdate(const std::optional<Addresses>& found)
{
    // No value means the lookup has not answered yet; an empty list means it found no address.
    // Only the second leads to the "No Connection" line.
    if (found) {
        addresses = *found;
        m_connection->setShownAddress(addresses.isEmpty() ? QString() : addresses.constFirst().second, m_port);
    }
    // An address where this server does not listen would lead the browser
    // to whatever else does.
    if (!m_failure.isEmpty()) {
        // The delegate may be unset at this point, as it is during construction. The lookup's
        // later call repeats the failure for one set in the meantime.
        if (HttpDelegate* d = delegate.get())
            d->displayFailure(m_failure);
        return;
    }
    if (!found)
        return;
    display(addressLine(addresses, m_port > 0 ? m_port : kPort));
}

QString Http::listenFailure(int port, int error)
{
    if (error == EADDRINUSE)
        return QStringLiteral("The backup server could not start: port %1 is in use by another program. Close that "
                              "program, then open this screen again.")
            .arg(port);
    return QStringLiteral("The backup server could not start on port %1: %2.")
        .arg(port)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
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
        // Interfaces that are down are skipped; the address test below also drops IPv6 entries.
        // The order is kept because the first address found is the one shown.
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
