// Who the backup server answers and how much of it anyone may take: heads of
// requests without end, crowds of slow clients from many addresses, an upload
// that is not the person's, requests for another host name and requests
// while the passcode lock is shown. Every client talks to the program's own
// server over a real socket.
#include "BackupServerFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <cstdlib>
#include <iostream>
#include <optional>

#include <sqlite3.h>

#include "DrawnTexts.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "kit/NavigationController.h"
#include "kit/Window.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/PhoneArt.h"
#include "screens/ScreenSessionFixture.h"
#include "settings/PasscodeForm.h"
#include "settings/passcodeEnterViewController.h"

namespace {

// The process's resident memory now and at its peak since the peak was last
// reset, in KiB, as the kernel counts it.
struct Resident
{
    long now = 0;
    long peak = 0;
};

Resident resident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    Resident memory;
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && fields[0] == "VmRSS:")
            memory.now = fields[1].toLong();
        if (fields.size() >= 2 && fields[0] == "VmHWM:")
            memory.peak = fields[1].toLong();
    }
    return memory;
}

// The peak starts again from what the process holds now.
bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Sends `head`, then `fill` bytes as fast as the server takes them, up to
// `most` bytes or until the server closes, on a thread of its own.
class EndlessSender
{
public:
    EndlessSender(int port, const std::string& head, size_t most)
        : m_client(port)
        , m_thread([this, head, most] {
            m_client.send(head);
            const std::string chunk(64 * 1024, 'a');
            for (size_t sent = 0; sent < most;) {
                const ssize_t now = ::send(m_client.socket(), chunk.data(), chunk.size(), MSG_NOSIGNAL);
                if (now <= 0)
                    return;
                sent += size_t(now);
            }
        })
    {
    }
    ~EndlessSender() { m_thread.join(); }

private:
    RawClient m_client;
    std::thread m_thread;
};

// Takes `bytes` of each client's answer every `every`, on a thread of its
// own, until stopped: readers of a download, slower or faster.
class PacedReading
{
public:
    PacedReading(std::vector<RawClient*> clients, size_t bytes, std::chrono::milliseconds every)
        : m_thread([this, clients, bytes, every] {
            std::string chunk(bytes, '\0');
            while (!m_stop) {
                for (RawClient* client : clients) {
                    const ssize_t read = ::recv(client->socket(), chunk.data(), chunk.size(), MSG_DONTWAIT);
                    if (read > 0)
                        client->counted += size_t(read);
                }
                std::this_thread::sleep_for(every);
            }
        })
    {
    }
    ~PacedReading()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A photo that does not compress, so that the archive is as large.
void writeRandomPhoto(const QString& path, int bytes)
{
    QByteArray photo(bytes, Qt::Uninitialized);
    for (char& byte : photo)
        byte = char(std::rand());
    writeFile(path, photo);
}

// The backup of another device whose transactions are dated `dates` (seconds
// since 1970), or of one without any.
QByteArray archiveWithTransactionsOn(const std::vector<qint64>& dates)
{
    QTemporaryDir other;
    Context otherContext(ZentrovaModel::shared());
    EXPECT_TRUE(otherContext.open(QDir(other.path()).filePath(kStore)));
    {
        UnitOfWork work(otherContext);
        for (const qint64 date : dates)
            otherContext.insert<Transaction>()->setDateTime(QDateTime::fromSecsSinceEpoch(date));
        EXPECT_TRUE(work.save());
    }
    EXPECT_TRUE(BackupArchive::rebuild(otherContext));
    return readFile(BackupArchive::archivePath(otherContext));
}

std::string getRequest(const std::string& path, const std::string& hostLines)
{
    return "GET " + path + " HTTP/1.1\r\n" + hostLines + "Connection: close\r\n\r\n";
}

std::string statusOf(const std::string& answer)
{
    return answer.substr(0, answer.find("\r\n"));
}

// The upload line the window shows, or "" when it shows none.
QString drawnUploadLine(Window& window)
{
    QCoreApplication::processEvents();
    QString drawn;
    for (const DrawnText& text : drawnTexts(&window))
        drawn += text.text + QLatin1Char(' ');
    static const QRegularExpression line(QStringLiteral("Receiving an upload from \\S+: \\S+ \\S+ of \\S+ \\S+\\.(?= )"));
    return line.match(drawn.simplified() + QLatin1Char(' ')).captured();
}

} // namespace

// A request's line, any one header and the whole head are kept to a few KiB:
// past them the server answers at once and closes, and a head within them is
// served.
TEST_F(BackupServerTest, AHeadPastItsBytesIsAnsweredAndClosedAndOneWithinThemServed)
{
    const std::string host = "Host: 127.0.0.1\r\n";
    std::string manyHeaders;
    for (int i = 0; i < 40; ++i)
        manyHeaders += "X-Pad-" + std::to_string(i) + ": " + std::string(1000, 'a') + "\r\n";
    const struct
    {
        const char* what;
        std::string request;
        const char* status;
    } cases[] = {
        {"a request line past 8 KiB", "GET /" + std::string(9 * 1024, 'a') + " HTTP/1.1\r\n" + host + "\r\n",
         "HTTP/1.1 414 URI Too Long"},
        {"a header line past 8 KiB", "GET / HTTP/1.1\r\n" + host + "X-Pad: " + std::string(9 * 1024, 'a') + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"40 headers of 1 KiB", "GET / HTTP/1.1\r\n" + host + manyHeaders + "\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a header line of 7 KiB", "GET / HTTP/1.1\r\n" + host + "X-Pad: " + std::string(7 * 1024, 'a') + "\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 200 OK"},
    };
    for (const auto& c : cases) {
        const std::string answer = answerTo(port(), nullptr, c.request);
        EXPECT_EQ(statusOf(answer), c.status) << c.what;
    }
}

// Sixteen connections that each send a header line without end, twice over:
// the server keeps a few KiB of each, answers and closes, and the process's
// memory stays where it was (a library that keeps the line whole takes
// hundreds of MB here).
TEST_F(BackupServerTest, EndlessHeaderLinesFromACrowdLeaveTheProcesssMemoryFlat)
{
    openScreen(Http::Limits{}, false); // the program's own limits
    ASSERT_TRUE(get("/")); // the page and the archive made before the peak is measured
    const Resident before = resident();
    ASSERT_TRUE(resetPeakMemory());
    const std::string head = "GET / HTTP/1.1\r\nHost: x\r\nX-Pad: ";
    for (int round = 0; round < 2; ++round) {
        std::vector<std::unique_ptr<EndlessSender>> crowd;
        for (int i = 0; i < 16; ++i)
            crowd.push_back(std::make_unique<EndlessSender>(port(), head, size_t(24) << 20));
    }
    const Resident after = resident();
    const long grewKiB = after.peak - before.now;
    std::cout << "[ memory   ] peak " << after.peak / 1024 << " MiB, " << grewKiB / 1024 << " MiB over the "
              << before.now / 1024 << " MiB held before" << std::endl;
    EXPECT_LT(grewKiB, 32 * 1024) << "peak " << after.peak << " KiB against " << before.now << " KiB before";
    EXPECT_LT(after.now - before.now, 16 * 1024);

    httplib::Result page = get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
}

// A download must be taken at the least rate as a body must come: a reader
// that takes less over a window is let go after its grace time, and one that
// keeps above it takes the archive whole.
TEST_F(BackupServerTest, ADownloadTakenBelowTheLeastRateIsLetGoAndOneAboveItIsWhole)
{
    Http::Limits limits = smallLimits();
    limits.answerGraceTime = limits.answerRateWindow = std::chrono::milliseconds(1000);
    openScreen(limits);
    writeRandomPhoto(documentsFile(QStringLiteral("A1B2.jpg")), 12 << 20);
    const int p = port();
    httplib::Result whole = whileServing([p] {
        httplib::Client client("127.0.0.1", p);
        client.set_read_timeout(120, 0);
        return client.Get("/ZentrovaBak.zip");
    });
    ASSERT_TRUE(whole);
    const size_t archiveBytes = whole->body.size();

    const std::string request = "GET /ZentrovaBak.zip HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    RawClient slow(port(), nullptr, 64 * 1024);
    RawClient fair(port(), nullptr, 64 * 1024);
    slow.send(request);
    fair.send(request);
    {
        const PacedReading slowReading({&slow}, 8 * 1024, std::chrono::milliseconds(250)); // 32 KiB a second
        const PacedReading fairReading({&fair}, 256 * 1024, std::chrono::milliseconds(100)); // 2.5 MiB a second
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (fair.counted < archiveBytes && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The slow one's end has come by now: the fair one took several windows.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_GT(fair.counted, archiveBytes) << "the fair reader took the archive and its head";
        EXPECT_LT(slow.counted, archiveBytes / 2);
    }
    EXPECT_TRUE(allClosedByServer({&slow}, std::chrono::seconds(5))) << "the slow reader was let go";
}

// Crowds from one, sixteen and forty addresses, each address with as many
// connections as it may hold: readers that take the download slowly,
// uploads that trickle and connections that say nothing. Meanwhile the
// person's browser, from an address of its own, gets the page within a few
// seconds, its upload is taken as soon as the trickling one is let go, and
// the slow readers are let go.
TEST_F(BackupServerTest, CrowdsFromManyAddressesOfSlowReadersWritersAndSilentOnesLeaveThePersonServed)
{
    writeRandomPhoto(documentsFile(QStringLiteral("A1B2.jpg")), 16 << 20);
    const QByteArray archive = zipOf({{"A1.jpg.p", "photo"}});
    const std::string twoGiB = std::to_string(qint64(2) << 30);
    const std::string download = "GET /ZentrovaBak.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    for (const int addresses : {1, 16, 40}) {
        SCOPED_TRACE(std::to_string(addresses) + " addresses");
        Http::Limits limits; // the program's own, on shorter clocks
        limits.headerTime = limits.quietTime = std::chrono::milliseconds(2000);
        limits.bodyGraceTime = limits.bodyRateWindow = std::chrono::milliseconds(1000);
        limits.answerGraceTime = limits.answerRateWindow = std::chrono::milliseconds(1000);
        ASSERT_NO_FATAL_FAILURE(openScreenWithArchiveBuilt(limits));
        const int p = port();

        Clients readers;
        Clients writers;
        Clients silent;
        for (int a = 0; a < addresses; ++a) {
            const std::string from = "127.0.0." + std::to_string(2 + a);
            for (int i = 0; i < 2; ++i) {
                readers.push_back(std::make_unique<RawClient>(port(), from.c_str(), 64 * 1024));
                readers.back()->send(download);
                writers.push_back(std::make_unique<RawClient>(port(), from.c_str()));
                writers.back()->send(requestHead("POST", twoGiB));
                silent.push_back(std::make_unique<RawClient>(port(), from.c_str()));
            }
        }
        const Trickle trickle(pointers(writers));
        const PacedReading reading(pointers(readers), 8 * 1024, std::chrono::milliseconds(250));

        const httplib::Result page = whileServing([p] {
            httplib::Client browser("127.0.0.1", p);
            browser.set_read_timeout(5, 0);
            browser.set_connection_timeout(5, 0);
            return browser.Get("/");
        });
        ASSERT_TRUE(page) << "answered within five seconds";
        EXPECT_EQ(page->status, 200);

        std::string uploaded;
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);;) {
            uploaded = answerTo(port(), "127.0.0.200", uploadRequest(archive));
            if (uploaded.rfind("HTTP/1.1 409", 0) != 0 || std::chrono::steady_clock::now() > end)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        EXPECT_EQ(statusOf(uploaded), "HTTP/1.1 200 OK") << uploaded.substr(0, 200);
        awaitQuestions();
        EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
        if (AlertView* confirm = AlertView::topAlert())
            confirm->tapButton(QStringLiteral("Cancel"));
        EXPECT_TRUE(allClosedByServer(pointers(readers), std::chrono::seconds(15))) << "the slow readers were let go";
    }
}

// Crowds of connections that say nothing, one from each of 66 or 100
// addresses, or 30 from each of 100 (3,000), with the program's own limits
// and silent ones kept for a minute: a request that arrives whole takes the
// place of the one silent longest and is served within a few seconds, from
// an address of its own or from one of the crowd's.
TEST_F(BackupServerTest, CrowdsOfSilentConnectionsLeaveARequestThatArrivesWholeServed)
{
    const std::string page = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    for (const auto& [addresses, each] : {std::pair{66, 1}, std::pair{100, 1}, std::pair{100, 30}}) {
        SCOPED_TRACE(std::to_string(addresses) + " addresses, " + std::to_string(each) + " each");
        Http::Limits limits;
        limits.headerTime = limits.quietTime = std::chrono::seconds(60);
        ASSERT_NO_FATAL_FAILURE(openScreenWithArchiveBuilt(limits));
        const int p = port();
        Clients silent;
        for (int a = 0; a < addresses; ++a) {
            const std::string from = "127.0.0." + std::to_string(2 + a);
            for (int i = 0; i < each; ++i)
                silent.push_back(std::make_unique<RawClient>(p, from.c_str()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the crowd is taken in first
        for (const char* from : {"127.0.0.1", "127.0.0.2"}) {
            const auto start = std::chrono::steady_clock::now();
            const std::string answer = whileServing([p, from, &page] { return answerTo(p, from, page); });
            EXPECT_EQ(statusOf(answer), "HTTP/1.1 200 OK") << from;
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << from;
        }
    }
}

namespace {

// The phone's backup screen on show in a window of its own, as the person
// sees it, serving on the loopback.
struct ShownBackupScreen
{
    explicit ShownBackupScreen(Session& session)
        : window(Window::phoneSize())
    {
        PhoneArt::registerImages();
        screen = new BackUpAndRestoreViewController(session);
        screen->listen = {QStringLiteral("127.0.0.1"), 0};
        window.setRootViewController(new NavigationController(screen));
        window.show();
    }

    Window window;
    BackUpAndRestoreViewController* screen = nullptr; // owned by the window's navigation
};

} // namespace

// An upload that is not the person's shows on the screen while it comes,
// with its address and how much of it came; "Refuse" cuts it off, that
// address sends no more, and the person's own upload is taken.
TEST_F(BackupServerTest, AnUploadBeingReceivedShowsOnTheScreenAndRefuseCutsItOff)
{
    ShownBackupScreen onShow(session);
    Window& window = onShow.window;
    BackUpAndRestoreViewController* shown = onShow.screen;
    const int p = shown->http->port();
    shown->http->connection().freeBytesOn = [](const QString&) { return qint64(1) << 40; };
    EXPECT_EQ(drawnUploadLine(window), QString());

    // 128 KiB a second, above the least rate, of an upload that declares 32 MiB.
    RawClient other(p, "127.0.0.7");
    std::atomic<bool> sending{true};
    std::thread sender([&] {
        other.send(requestHead("POST", std::to_string(32 << 20)));
        const std::string chunk(16 * 1024, 'x');
        for (int i = 0; i < 400 && sending; ++i) {
            if (::send(other.socket(), chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(125));
        }
    });
    QString line;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !line.contains(QStringLiteral(" KB of ")) && std::chrono::steady_clock::now() < end;)
        line = drawnUploadLine(window);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Receiving an upload from 127.0.0.7: "))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" of 32.0 MB."))) << line.toStdString();

    clickThroughTheWindow(shown->refuseButton);
    EXPECT_TRUE(allClosedByServer({&other}, std::chrono::seconds(5)));
    sending = false;
    sender.join();
    EXPECT_TRUE(answeredWith(other, "403")) << other.received();
    EXPECT_NE(other.received().find("The upload was refused on the device."), std::string::npos);
    for (int i = 0; i < 20 && !drawnUploadLine(window).isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(drawnUploadLine(window), QString());
    EXPECT_FALSE(scratchFolderExists());

    // That address is refused before its body is read; the person's upload is taken.
    const QByteArray backup = anotherStoresArchive();
    EXPECT_EQ(statusOf(answerTo(p, "127.0.0.7", uploadRequest(backup))), "HTTP/1.1 403 Forbidden");
    const std::string mine = whileServing([p, &backup] { return answerTo(p, "127.0.0.1", uploadRequest(backup)); });
    EXPECT_EQ(statusOf(mine), "HTTP/1.1 200 OK");
    QCoreApplication::processEvents();
    ASSERT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    EXPECT_TRUE(AlertView::topAlert()->message().contains(QStringLiteral("Sent from 127.0.0.1: ")));
    AlertView::topAlert()->tapButton(QStringLiteral("Cancel"));
}

// "Confirm restore" keeps its question and adds a line that tells one backup
// from another: the sender's address, the archive's size and the date of the
// newest transaction of its store.
TEST_F(BackupServerTest, TheConfirmationNamesTheSenderTheSizeAndTheNewestTransactionsDate)
{
    openScreen(smallLimits(), false);
    const qint64 dec14 = QDateTime(QDate(2026, 12, 14), QTime(9, 30)).toSecsSinceEpoch();
    const qint64 mar2 = QDateTime(QDate(2025, 3, 2), QTime(18, 0)).toSecsSinceEpoch();
    const struct
    {
        const char* from;
        QByteArray archive;
        QString says;
    } cases[] = {
        {"127.0.0.9", archiveWithTransactionsOn({mar2, dec14, mar2}), QStringLiteral("newest transaction Dec 14, 2026.")},
        {"127.0.0.10", archiveWithTransactionsOn({mar2}), QStringLiteral("newest transaction Mar 02, 2025.")},
        {"127.0.0.12", archiveWithTransactionsOn({}), QStringLiteral("no transactions.")},
        {"127.0.0.11", QByteArray("this is not a zip archive"), QStringLiteral("no store that can be read.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        const int p = port();
        const std::string from = c.from;
        const std::string answer = whileServing([p, from, &c] { return answerTo(p, from.c_str(), uploadRequest(c.archive)); });
        ASSERT_EQ(statusOf(answer), "HTTP/1.1 200 OK");
        QCoreApplication::processEvents();
        AlertView* confirm = AlertView::topAlert();
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->title(), QStringLiteral("Confirm restore"));
        const QString size = QLocale().formattedDataSize(c.archive.size(), 1, QLocale::DataSizeTraditionalFormat);
        EXPECT_EQ(confirm->message(), QStringLiteral("%1\n\nSent from %2: %3, %4")
                                          .arg(kConfirmQuestion, QString::fromLatin1(c.from), size, c.says));
        confirm->tapButton(QStringLiteral("Cancel"));
    }
}

// Only a request that names this machine as the screen shows it, or the
// loopback, is answered: a page whose own name was pointed at this machine
// reads nothing of the data through the person's browser.
TEST_F(BackupServerTest, OnlyRequestsNamingTheShownAddressOrTheLoopbackAreAnswered)
{
    // The machine's own addresses first, then the test's.
    for (int i = 0; i < 200 && screen->displayUrlLabel->text().isEmpty(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    screen->http->displayInfoUpdate(Http::Addresses{{"en0", "192.168.7.7"}});
    const std::string p = std::to_string(port());
    const struct
    {
        std::string hostLines;
        const char* status;
    } cases[] = {
        {"Host: 127.0.0.1\r\n", "HTTP/1.1 200 OK"},
        {"Host: 127.0.0.1:" + p + "\r\n", "HTTP/1.1 200 OK"},
        {"Host: localhost:" + p + "\r\n", "HTTP/1.1 200 OK"},
        {"Host: LocalHost\r\n", "HTTP/1.1 200 OK"},
        {"Host: [::1]:" + p + "\r\n", "HTTP/1.1 200 OK"},
        {"Host: 192.168.7.7:" + p + "\r\n", "HTTP/1.1 200 OK"},
        {"Host: 192.168.7.7\r\n", "HTTP/1.1 200 OK"},
        {"Host: rebind.evil.example\r\n", "HTTP/1.1 403 Forbidden"},
        {"Host: rebind.evil.example:" + p + "\r\n", "HTTP/1.1 403 Forbidden"},
        {"Host: 127.0.0.1.evil.example\r\n", "HTTP/1.1 403 Forbidden"},
        {"Host: 192.168.7.8:" + p + "\r\n", "HTTP/1.1 403 Forbidden"},
        {"Host: 127.0.0.1:1" + p + "\r\n", "HTTP/1.1 403 Forbidden"},
        {"Host: [::1]x\r\n", "HTTP/1.1 403 Forbidden"},
        {"", "HTTP/1.1 403 Forbidden"},
        {"Host: 127.0.0.1\r\nHost: rebind.evil.example\r\n", "HTTP/1.1 403 Forbidden"},
    };
    for (const auto& c : cases) {
        const std::string answer = answerTo(port(), nullptr, getRequest("/ZentrovaBak.zip", c.hostLines));
        EXPECT_EQ(statusOf(answer), c.status) << c.hostLines;
        if (statusOf(answer) == "HTTP/1.1 403 Forbidden") {
            EXPECT_EQ(answer.find("PK"), std::string::npos) << "nothing of the archive";
        }
    }
    // An upload for another name is refused before its body is read.
    const Clients rebound = connectClients(port(), 1, "POST / HTTP/1.1\r\nHost: rebind.evil.example\r\n"
                                                      "Content-Type: multipart/form-data; boundary=b\r\n"
                                                      "Content-Length: 100000\r\n\r\n");
    const Trickle flood(pointers(rebound), 4096);
    EXPECT_TRUE(allClosedByServer(pointers(rebound), std::chrono::seconds(5)));
    EXPECT_TRUE(answeredWith(*rebound.front(), "403")) << rebound.front()->received();
    EXPECT_FALSE(scratchFolderExists());
}

// While the passcode lock is shown, as the phone lays it over the window,
// the server hands out no archive and takes no upload; the right passcode,
// typed at the window, lets both through again.
TEST_F(BackupServerTest, WhileThePasscodeLockIsShownNoDownloadOrUploadIsServed)
{
    RecordingShell shell;
    RecordingPhoneShell phone;
    session.shell = &shell;
    session.phoneShell = &phone;
    {
        UnitOfWork work(context);
        session.settings = context.insert<Setting>();
        ASSERT_TRUE(work.save());
    }
    ASSERT_TRUE(PasscodeForm(session).savePasscode(QStringLiteral("2468")));
    ShownBackupScreen onShow(session);
    Window& window = onShow.window;
    BackUpAndRestoreViewController* shown = onShow.screen;
    const int p = shown->http->port();
    const auto status = [p](const std::string& request) {
        return statusOf(whileServing([p, request] { return answerTo(p, nullptr, request); }));
    };
    const std::string download = getRequest("/ZentrovaBak.zip", "Host: 127.0.0.1\r\n");
    const std::string upload = uploadRequest(zipOf({{"A1.jpg.p", "photo"}}));
    ASSERT_EQ(status(download), "HTTP/1.1 200 OK");

    passcodeEnterViewController lock(session);
    window.setLockView(lock.view());
    window.addOverlay(lock.view());
    ASSERT_TRUE(window.isLocked());
    const std::string refused = whileServing([p, &download] { return answerTo(p, nullptr, download); });
    EXPECT_EQ(statusOf(refused), "HTTP/1.1 403 Forbidden");
    EXPECT_NE(refused.find("Zentrova is locked."), std::string::npos) << refused;
    EXPECT_EQ(status(upload), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(status(getRequest("/", "Host: 127.0.0.1\r\n")), "HTTP/1.1 200 OK") << "the page alone";
    EXPECT_EQ(shown->http->connection().archiveBuilds(), 1) << "no archive made while locked";

    WindowKeyboard keyboard(&window);
    keyboard.type(QStringLiteral("1357"));
    EXPECT_EQ(status(download), "HTTP/1.1 403 Forbidden") << "a wrong passcode";
    keyboard.type(QStringLiteral("2468"));
    ASSERT_FALSE(window.isLocked());
    EXPECT_EQ(status(download), "HTTP/1.1 200 OK");
    EXPECT_EQ(status(upload), "HTTP/1.1 200 OK");
    QCoreApplication::processEvents();
    if (AlertView* confirm = AlertView::topAlert())
        confirm->tapButton(QStringLiteral("Cancel"));
}
