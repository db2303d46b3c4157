#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include <httplib.h>
#include <minizip/unzip.h>

#include "TempDocuments.h"
#include "ZipArchive.h"
#include "app/AppScreenOpeners.h"
#include "kit/AlertView.h"
#include "model/Accounts.h"
#include "model/ZentrovaModel.h"
#include "screens/Session.h"
#include "services/BackupArchive.h"
#include "services/ScratchFolder.h"
#include "settings/BackUpAndRestoreViewController.h"
#include "settings/Http.h"
#include "settings/MyHTTPConnection.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

// The backup server's tests: its screen on a store of its own, and clients
// that talk to it over real sockets as browsers and hostile clients do.

const QString kStore = QStringLiteral("Zentrova1.0.0.sqlite");
const QString kConfirmQuestion = QStringLiteral("Do you want to restore Zentrova with the uploaded backup? All current "
                                                "data will be ERASED and REPLACED with the backup, this cannot be "
                                                "undone.");
using Entries = std::map<std::string, QByteArray>;

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every entry of a zip archive's bytes, by name; empty when it is no archive.
inline Entries unzipped(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.zip"));
    writeFile(path, bytes);
    Entries entries;
    unzFile archive = unzOpen64(QFile::encodeName(path).constData());
    for (int rc = archive ? unzGoToFirstFile(archive) : UNZ_END_OF_LIST_OF_FILE; rc == UNZ_OK; rc = unzGoToNextFile(archive)) {
        char name[512] = {};
        unz_file_info64 info{};
        unzGetCurrentFileInfo64(archive, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
        QByteArray content(qsizetype(info.uncompressed_size), '\0');
        unzOpenCurrentFile(archive);
        unzReadCurrentFile(archive, content.data(), unsigned(content.size()));
        unzCloseCurrentFile(archive);
        entries[name] = content;
    }
    if (archive)
        unzClose(archive);
    return entries;
}

// The account names of the store in those bytes.
inline QStringList accountsOfStore(const QByteArray& storeBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kStore);
    writeFile(path, storeBytes);
    Context context(ZentrovaModel::shared());
    if (!context.open(path))
        return {QStringLiteral("<not a store>")};
    QStringList names;
    for (Accounts* account : context.fetch<Accounts>(nullptr, sortBy(&Accounts::accName)))
        names << account->accName();
    return names;
}

inline void addAccount(Context& context, const char* name)
{
    UnitOfWork work(context);
    context.insert<Accounts>()->setAccName(QString::fromLatin1(name));
    ASSERT_TRUE(work.save());
}

// Serves the main thread until every whole upload has asked its question
// (it is read after the upload is answered), for at most ten seconds.
inline void awaitQuestions()
{
    QDeadlineTimer deadline(std::chrono::seconds(10));
    while (MyHTTPConnection::questionsBeingPrepared() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

// Waits for a request made on another thread while the main thread serves
// what the server asks of it, and for the question an upload asks.
template <class Request>
inline auto whileServing(Request request)
{
    auto result = std::async(std::launch::async, request);
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    awaitQuestions();
    return result.get();
}

// A TCP connection to the server made byte by byte, as a slow or idle client
// makes one.
class RawClient
{
public:
    // From the loopback address `from` (127.0.0.1 by default), with a receive
    // buffer of `receiveBuffer` bytes when one is given.
    explicit RawClient(int port, const char* from = nullptr, int receiveBuffer = 0)
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        if (receiveBuffer > 0)
            ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (from) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            ::inet_pton(AF_INET, from, &source.sin_addr);
            EXPECT_EQ(::bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawClient() { ::close(m_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void send(const std::string& bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Takes at most `most` bytes of what has come, without waiting.
    void take(size_t most)
    {
        std::string chunk(most, '\0');
        const ssize_t read = ::recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (read > 0 && m_received.size() < 1024)
            m_received.append(chunk.data(), size_t(read));
    }
    int socket() const { return m_socket; }

    // Whether the server has closed the connection; what it answered is in received().
    bool closedByServer()
    {
        char chunk[1024];
        for (;;) {
            const ssize_t read = ::recv(m_socket, chunk, sizeof chunk, MSG_DONTWAIT);
            if (read > 0)
                m_received.append(chunk, size_t(read));
            else
                return read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
        }
    }
    const std::string& received() const { return m_received; }

    // The bytes of its answer a paced reader took so far.
    std::atomic<size_t> counted{0};

private:
    int m_socket;
    std::string m_received;
};

using Clients = std::vector<std::unique_ptr<RawClient>>;

inline Clients connectClients(int port, int count, const std::string& firstBytes = {}, const char* from = nullptr)
{
    Clients clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<RawClient>(port, from));
        clients.back()->send(firstBytes);
    }
    return clients;
}

// Sends a few more bytes (one by default) to each client every tenth of a
// second, on a thread of its own, for at most fifteen seconds: clients that
// never finish a request.
class Trickle
{
public:
    explicit Trickle(std::vector<RawClient*> clients, size_t bytesEachTime = 1)
        : m_thread([this, clients, bytesEachTime] {
            const std::string bytes(bytesEachTime, 'a');
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (!m_stop && std::chrono::steady_clock::now() < end) {
                for (RawClient* client : clients)
                    client->send(bytes);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        })
    {
    }
    ~Trickle()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

inline std::vector<RawClient*> pointers(const Clients& clients)
{
    std::vector<RawClient*> raw;
    for (const auto& client : clients)
        raw.push_back(client.get());
    return raw;
}

// Waits, serving the main thread, until every client was closed by the
// server; false when one is still open after `most` (ten seconds).
inline bool allClosedByServer(const std::vector<RawClient*>& clients, std::chrono::seconds most = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + most;
    for (;;) {
        bool allClosed = true;
        for (RawClient* client : clients)
            allClosed = client->closedByServer() && allClosed;
        if (allClosed)
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

const std::string kSlowRequest = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
const std::string kSlowUpload = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 100000\r\n\r\n"
                                "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"ZentrovaBak.zip\"\r\n\r\n";

// The head of a request of `method` on "/" that declares a body of `length`
// bytes; for a POST, also the start of a form's part that carries a backup.
inline std::string requestHead(const std::string& method, const std::string& length)
{
    std::string head = method + " / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (method == "POST")
        head += "Content-Type: multipart/form-data; boundary=b\r\n";
    head += "Content-Length: " + length + "\r\n\r\n";
    if (method == "POST")
        head += "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"ZentrovaBak.zip\"\r\n\r\n";
    return head;
}

inline bool answeredWith(const RawClient& client, const char* status)
{
    return client.received().rfind(std::string("HTTP/1.1 ") + status, 0) == 0;
}


inline QString topAlertTitle()
{
    AlertView* alert = AlertView::topAlert();
    return alert ? alert->title() : QString();
}

// The title of the alert that ends a restore, once the window has stopped
// saying that one is under way (it runs off the window's thread).
inline QString restoreOutcomeTitle()
{
    QDeadlineTimer deadline(std::chrono::seconds(120));
    while (topAlertTitle() == QLatin1String("Restoring") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return topAlertTitle();
}

// The screen on a store of its own, its server on a free loopback port, with
// small limits and the end of the program recorded.
class BackupServerTest : public TempDocumentsTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.open(documentsFile(kStore)));
        session.context = &context;
        session.documentsPath = documents();
        session.openers = &openers;
        addAccount(context, "Checking");
        addAccount(context, "Savings");
        savedEnd = MyHTTPConnection::endProcess;
        MyHTTPConnection::endProcess = [this](int status) { endStatus = status; };
        openScreen(smallLimits());
    }

    // Clients are let go within a second or two, so that tests of slow ones
    // are quick. These tests' clients share one address: the crowd test
    // below holds the server to its own count per address.
    static Http::Limits smallLimits()
    {
        Http::Limits limits;
        limits.headerTime = std::chrono::milliseconds(1000);
        limits.bodyGraceTime = std::chrono::milliseconds(500);
        limits.bodyRateWindow = std::chrono::milliseconds(500);
        limits.leastBodyBytesPerSecond = 64 * 1024;
        limits.quietTime = std::chrono::milliseconds(1000);
        limits.sendTime = std::chrono::milliseconds(1500);
        limits.mostConnectionsPerAddress = limits.mostConnections;
        return limits;
    }

    // With `smallCaps`, uploads and restores are held to a few hundred KiB.
    void openScreen(Http::Limits limits, bool smallCaps = true)
    {
        screen.reset();
        screen = std::make_unique<BackUpAndRestoreViewController>(session);
        screen->listen = {QStringLiteral("127.0.0.1"), 0};
        if (smallCaps)
            limits.mostUploadBytes = 256 * 1024;
        screen->limits = limits;
        screen->view();
        ASSERT_TRUE(screen->http->isRunning());
        if (smallCaps)
            connection().restoreLimits = {20, 1024 * 1024};
    }

    // For the crowd tests: uploads of any size fit on the disk, and the
    // first archive is built before the crowd comes (a loaded machine takes
    // its time).
    void openScreenWithArchiveBuilt(Http::Limits limits)
    {
        openScreen(limits, false);
        connection().freeBytesOn = [](const QString&) { return qint64(1) << 40; };
        const int p = port();
        ASSERT_TRUE(whileServing([p] {
            httplib::Client client("127.0.0.1", p);
            client.set_read_timeout(120, 0);
            return client.Get("/ZentrovaBak.zip");
        }));
    }

    void TearDown() override
    {
        screen.reset();
        for (AlertView* alert : AlertView::openAlerts())
            alert->dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyHTTPConnection::endProcess = savedEnd;
        TempDocumentsTest::TearDown();
    }

    MyHTTPConnection& connection() { return screen->http->connection(); }
    int port() const { return screen->http->port(); }

    httplib::Result get(const std::string& path)
    {
        const int p = port();
        return whileServing([p, path] { return httplib::Client("127.0.0.1", p).Get(path); });
    }

    httplib::Result upload(const QByteArray& bytes, const std::string& fileName = "ZentrovaBak.zip")
    {
        const int p = port();
        const httplib::MultipartFormDataItems items{
            {"file", bytes.toStdString(), fileName, "application/zip"}};
        return whileServing([p, items] { return httplib::Client("127.0.0.1", p).Post("/", items); });
    }

    // The live store's files as they are on disk.
    QByteArray liveBytes() const
    {
        return readFile(documentsFile(kStore)) + "|" + readFile(documentsFile(kStore + QStringLiteral("-wal")));
    }
    QStringList documentFiles() const { return QDir(documents()).entryList(QDir::Files | QDir::Hidden); }
    bool scratchFolderExists() const { return QFileInfo::exists(ScratchFolder::pathIn(documents())); }

    // The backup of another device's data: its own accounts and two photos.
    static QByteArray anotherStoresArchive()
    {
        QTemporaryDir other;
        Context otherContext(ZentrovaModel::shared());
        EXPECT_TRUE(otherContext.open(QDir(other.path()).filePath(kStore)));
        addAccount(otherContext, "Brokerage");
        writeFile(QDir(other.path()).filePath(QStringLiteral("P1.jpg")), "other photo 1");
        writeFile(QDir(other.path()).filePath(QStringLiteral("P2.jpg")), "other photo 2");
        EXPECT_TRUE(BackupArchive::rebuild(otherContext));
        return readFile(BackupArchive::archivePath(otherContext));
    }

    // Uploads the bytes as upload() does, again while another upload is
    // being received, for at most thirty seconds.
    httplib::Result uploadWhenFree(const QByteArray& bytes, const std::string& fileName = "ZentrovaBak.zip")
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            httplib::Result response = upload(bytes, fileName);
            if (!response || response->status != 409 || response->body.rfind("Another upload", 0) != 0
                || std::chrono::steady_clock::now() > end)
                return response;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    // Uploads the bytes, answers "Restore" and returns the alert that follows.
    QString restoreFrom(const QByteArray& bytes, const std::string& fileName = "ZentrovaBak.zip")
    {
        httplib::Result response = uploadWhenFree(bytes, fileName);
        EXPECT_TRUE(response && response->status == 200);
        EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
        AlertView* confirm = AlertView::topAlert();
        if (!confirm)
            return QString();
        // The fixed question, then who sent what.
        EXPECT_TRUE(confirm->message().startsWith(kConfirmQuestion + QStringLiteral("\n\nSent from 127.0.0.1")))
            << confirm->message().toStdString();
        EXPECT_TRUE(confirm->tapButton(QStringLiteral("Restore")));
        return restoreOutcomeTitle();
    }

    Context context{ZentrovaModel::shared()};
    Session session;
    AppScreenOpeners openers{session};
    std::unique_ptr<BackUpAndRestoreViewController> screen;
    std::function<void(int)> savedEnd;
    int endStatus = -1;
};


// What the server answers a request sent whole from the loopback address
// `from`; empty when no answer ended within twenty seconds.
inline std::string answerTo(int port, const char* from, const std::string& request)
{
    RawClient client(port, from);
    client.send(request);
    return allClosedByServer({&client}, std::chrono::seconds(20)) ? client.received() : std::string();
}

// A browser's upload of `archive` as "ZentrovaBak.zip", on a connection that closes after it.
inline std::string uploadRequest(const QByteArray& archive)
{
    const std::string body = "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"ZentrovaBak.zip\"\r\n"
                             "Content-Type: application/zip\r\n\r\n"
                             + archive.toStdString() + "\r\n--b--\r\n";
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: "
           + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Takes a little of each download (64 KiB) ten times a second, on a thread
// of its own, for at most a minute: readers that keep reading, never
// finish and are never still for long.
class SlowReading
{
public:
    explicit SlowReading(std::vector<RawClient*> clients)
        : m_thread([this, clients] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!m_stop && std::chrono::steady_clock::now() < end) {
                for (RawClient* client : clients)
                    client->take(64 * 1024);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        })
    {
    }
    ~SlowReading()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
