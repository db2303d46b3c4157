#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>
#include <thread>

#include "kit/DelegatePointer.h"
#include "settings/HttpDelegate.h"
#include "settings/HttpLimits.h"

class HttpServer;
class MyHTTPConnection;
class ServiceAnnouncement;
class Session;

// Where the backup server listens: every local address, port 50001. Tests
// take a free port on the loopback address.
struct HttpListen
{
    static constexpr int kBackupPort = 50001;
    QString host = QStringLiteral("0.0.0.0");
    int port = kBackupPort; // 0: any free port
};

// The backup server: from its making until stop() it serves the backup
// archive and takes uploads on TCP port 50001 of every local address, and is
// announced for service discovery. It finds the machine's addresses on a
// thread of its own and tells its delegate the address line to show.
class Http : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPort = HttpListen::kBackupPort;
    static constexpr const char* kServiceType = "_http._tcp.";

    // Network interface name and dotted IPv4 address, in the system's order.
    using Addresses = QList<QPair<QString, QString>>;

    using Listen = HttpListen;
    using Limits = HttpLimits;

    // Makes, configures and starts the server (initWithServer), loading the
    // HTTP module on first use. A server that cannot start (no module, or no
    // port to listen on) logs "Error starting HTTP Server: ..." and the
    // object goes on, showing why in place of the address.
    explicit Http(Session& session, const Listen& listen = {}, const Limits& limits = {}, QObject* parent = nullptr);
    ~Http() override;

    DelegatePointer<HttpDelegate> delegate;
    Addresses addresses; // the last addresses found

    // Stops serving: the listening socket and the open connections close and the
    // announcement is withdrawn, at once, whatever the clients are doing. Later
    // calls do nothing.
    void stop();
    // Shows the address line for the addresses found; nothing while none
    // were looked up. A server that could not start shows why instead.
    void displayInfoUpdate(const std::optional<Addresses>& found);
    void display(const QString& text);
    // Why the server could not start, as the screen shows it; empty while it runs.
    QString failure() const { return m_failure; }

    bool isRunning() const { return m_server != nullptr && m_port > 0; }
    // The port the server listens on; 0 when it does not.
    int port() const { return m_port; }
    MyHTTPConnection& connection() { return *m_connection; }

    // "http://<address>:<port>\n" with the first address, or "Wifi: No Connection!\n".
    static QString addressLine(const Addresses& found, int port);
    // The IPv4 address of every interface that is up, loopback left out.
    static Addresses localAddresses();
    // What the screen says when the server could not listen on `port`, the
    // system's error number `error` telling why.
    static QString listenFailure(int port, int error);

private:
    std::unique_ptr<MyHTTPConnection> m_connection;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<ServiceAnnouncement> m_announcement;
    std::thread m_serving;
    std::thread m_lookup;
    int m_port = 0;
    QString m_failure;
};
