#include "BackupServerFixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <sys/stat.h>

#include <optional>

#include <sqlite3.h>

#include "DrawnTexts.h"
#include "FileSizeLimit.h"
#include "ScreenshotPage.h"
#include "WindowClicks.h"
#include "kit/NavigationController.h"
#include "kit/Window.h"
#include "model/Transaction.h"
#include "services/BackupNewestDate.h"
#include "screens/PhoneArt.h"

namespace {

mode_t modeOf(const QString& path)
{
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

ino_t inodeOf(const QString& path)
{
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QStringList g_log;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log << message;
}

TEST_F(BackupServerTest, TheDownloadHoldsEveryPlainFileAndAStoreEqualToTheLiveOne)
{
    writeFile(documentsFile(QStringLiteral("A1B2.jpg")), "photo");
    writeFile(documentsFile(QStringLiteral("export.csv")), "a,b");
    QDir(documents()).mkdir(QStringLiteral("folder"));
    QFile::link(documentsFile(QStringLiteral("export.csv")), documentsFile(QStringLiteral("link.csv")));
    addAccount(context, "Visa"); // still in the "-wal"

    httplib::Result page = get("/");
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("href=\"ZentrovaBak.zip\""), std::string::npos);
    EXPECT_NE(page->body.find("multipart/form-data"), std::string::npos);
    addAccount(context, "Cash"); // the download is built again from the live data

    httplib::Result download = get("/ZentrovaBak.zip");
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 200);
    const Entries entries = unzipped(QByteArray::fromStdString(download->body));
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"A1B2.jpg.p", "Zentrova1.0.0.sqlite.p", "export.csv.p"}));
    EXPECT_EQ(entries.at("A1B2.jpg.p"), QByteArray("photo"));
    EXPECT_EQ(accountsOfStore(entries.at("Zentrova1.0.0.sqlite.p")),
              QStringList({"Cash", "Checking", "Savings", "Visa"}));
}

TEST_F(BackupServerTest, AnyOtherPathGetsTheStartPage)
{
    const std::string startPage = MyHTTPConnection::startPage().toStdString();
    ASSERT_FALSE(startPage.empty());
    for (const char* path : {"/", "/index.html", "/Zentrova1.0.0.sqlite", "/../Zentrova1.0.0.sqlite",
                             "/%2e%2e/etc/passwd", "/.backup-scratch/", "/ZentrovaBak.zip/x"}) {
        httplib::Result response = get(path);
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(response->status, 200) << path;
        EXPECT_EQ(response->body, startPage) << path;
    }
}

TEST_F(BackupServerTest, ARestoreReplacesTheStoreAddsPhotosKeepsLiveOnesAndEndsTheProgramWithStatusOne)
{
    const QByteArray archive = anotherStoresArchive();
    writeFile(documentsFile(QStringLiteral("P1.jpg")), "live photo 1");
    const QByteArray before = readFile(documentsFile(kStore));

    EXPECT_EQ(restoreFrom(archive), QStringLiteral("Zentrova data restore complete"));
    EXPECT_EQ(AlertView::topAlert()->message(),
              QStringLiteral("You must now quit Zentrova and re-launch for the new changes to take effect."));
    EXPECT_EQ(endStatus, -1) << "the program ends only once the user read the alert";
    AlertView::topAlert()->tapButton(QStringLiteral("OK"));
    EXPECT_EQ(endStatus, 1);

    EXPECT_EQ(accountsOfStore(readFile(documentsFile(kStore))), QStringList({"Brokerage"}));
    EXPECT_EQ(accountsOfStore(readFile(documentsFile(kStore + QStringLiteral(".pre-restore")))),
              QStringList({"Checking", "Savings"}));
    EXPECT_EQ(readFile(documentsFile(QStringLiteral("P1.jpg"))), QByteArray("live photo 1"));
    EXPECT_EQ(readFile(documentsFile(QStringLiteral("P2.jpg"))), QByteArray("other photo 2"));
    EXPECT_FALSE(QFileInfo::exists(documentsFile(QStringLiteral("ZentrovaBak.zip"))));
    EXPECT_FALSE(QFileInfo::exists(connection().uploadPath()));

    // The live context's records are the old data: they never reach the new file.
    {
        UnitOfWork work(context);
        context.insert<Accounts>()->setAccName(QStringLiteral("Late"));
        EXPECT_FALSE(work.save());
    }
    EXPECT_EQ(accountsOfStore(readFile(documentsFile(kStore))), QStringList({"Brokerage"}));
    EXPECT_NE(readFile(documentsFile(kStore)), before);
    // Nothing more is taken in.
    httplib::Result again = upload(archive);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 409);
}

TEST_F(BackupServerTest, AHostileOrBrokenUploadIsCancelledAndLeavesTheLiveStoreByteForByte)
{
    httplib::Result download = get("/ZentrovaBak.zip");
    ASSERT_TRUE(download);
    const QByteArray good = QByteArray::fromStdString(download->body);
    const QByteArray store = unzipped(good).at("Zentrova1.0.0.sqlite.p");
    QByteArray damaged = store;
    damaged.replace(4096, 4096 * 2, QByteArray(4096 * 2, 'x'));

    // Each says why after the fixed text, in words the person can act on.
    const struct
    {
        const char* what;
        QByteArray upload;
        const char* reason;
        std::string fileName = "ZentrovaBak.zip";
    } cases[] = {
        {"an entry path with ..", zipOf({{"../Zentrova1.0.0.sqlite.p", store}}), "holds an entry that is not a plain backup file"},
        {"an entry path in a folder", zipOf({{"sub/Zentrova1.0.0.sqlite.p", store}}), "not a plain backup file: sub/"},
        {"an absolute entry path", zipOf({{"/tmp/Zentrova1.0.0.sqlite.p", store}}), "not a plain backup file: /tmp/"},
        {"a Windows entry path", zipOf({{"..\\Zentrova1.0.0.sqlite.p", store}}), "not a plain backup file"},
        {"an entry without .p", zipOf({{"Zentrova1.0.0.sqlite", store}}), "not a plain backup file"},
        {"an entry that unpacks too large", zipOf({{"Zentrova1.0.0.sqlite.p", store}, {"big.jpg.p", QByteArray(2 << 20, '\0')}}),
         "would unpack to more than"},
        {"too many entries", [] {
             ZipEntries many;
             for (int i = 0; i < 30; ++i)
                 many.push_back({"n" + QByteArray::number(i) + ".jpg.p", "x"});
             return zipOf(many);
         }(), "too many entries"},
        {"the same entry twice", zipOf({{"Zentrova1.0.0.sqlite.p", store}, {"Zentrova1.0.0.sqlite.p", store}}),
         "holds the entry Zentrova1.0.0.sqlite.p twice"},
        {"a truncated archive", good.left(good.size() / 2), "not a zip archive"},
        {"a file that is no zip", QByteArray("this is not a zip archive"), "not a zip archive"},
        {"no store in the archive", zipOf({{"A1.jpg.p", "photo"}}), "holds no store"},
        {"a damaged store", zipOf({{"Zentrova1.0.0.sqlite.p", damaged}}), "store is damaged"},
        {"an empty store", zipOf({{"Zentrova1.0.0.sqlite.p", QByteArray()}}), "has no table"},
        {"a good archive under another name", good, "not named ZentrovaBak.zip", "Other.zip"},
    };
    const QString partsText = QStringLiteral("The current database and the backup should be the same file. Modifying "
                                             "data is always risky so the restore process has been cancelled as a "
                                             "safety measure.\n\n");
    const QByteArray live = liveBytes();
    const QStringList files = documentFiles();
    for (const auto& c : cases) {
        EXPECT_EQ(restoreFrom(c.upload, c.fileName), QStringLiteral("Restore Cancelled")) << c.what;
        AlertView* cancelled = AlertView::topAlert();
        ASSERT_TRUE(cancelled) << c.what;
        EXPECT_TRUE(cancelled->message().startsWith(partsText)) << c.what << ": " << cancelled->message().toStdString();
        EXPECT_TRUE(cancelled->message().mid(partsText.size()).contains(QLatin1String(c.reason)))
            << c.what << ": " << cancelled->message().toStdString();
        cancelled->tapButton(QStringLiteral("OK"));
        EXPECT_EQ(liveBytes(), live) << c.what;
        EXPECT_EQ(documentFiles(), files) << c.what;
        EXPECT_FALSE(QDir(ScratchFolder::pathIn(documents())).exists(QStringLiteral("restore"))) << c.what;
    }
    EXPECT_EQ(endStatus, -1);
    addAccount(context, "Still saving"); // the live store stays open
}

TEST_F(BackupServerTest, AnUploadOverTheCapGets413ASecondDuringARestore409AndCancelRefusesItsSender)
{
    const QByteArray live = liveBytes();
    httplib::Result tooLarge = upload(QByteArray(300 * 1024, 'z'));
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
    EXPECT_EQ(AlertView::topAlert(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(connection().uploadPath()));
    EXPECT_FALSE(scratchFolderExists());

    httplib::Result first = upload(zipOf({{"A1.jpg.p", "photo"}}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    httplib::Result second = upload(zipOf({{"A2.jpg.p", "photo"}}));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 409);
    {
        // Refused at once, and not read on however fast it comes.
        const Clients late = connectClients(port(), 1, requestHead("POST", "100000"));
        const Trickle flood(pointers(late), 4096);
        EXPECT_TRUE(allClosedByServer(pointers(late), std::chrono::seconds(5)));
        EXPECT_TRUE(answeredWith(*late.front(), "409")) << late.front()->received();
    }

    // "Cancel" ends that restore and refuses its sender, as "Refuse" does:
    // the next upload from elsewhere is taken, its sender's is not.
    AlertView::topAlert()->tapButton(QStringLiteral("Cancel"));
    EXPECT_EQ(AlertView::topAlert(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(connection().uploadPath()));
    EXPECT_FALSE(scratchFolderExists());
    const int p = port();
    const std::string next = uploadRequest(zipOf({{"A3.jpg.p", "photo"}}));
    const std::string again = whileServing([p, &next] { return answerTo(p, "127.0.0.1", next); });
    EXPECT_EQ(again.substr(0, again.find("\r\n")), "HTTP/1.1 403 Forbidden");
    EXPECT_NE(again.find("Uploads from this address were refused on the device."), std::string::npos) << again;
    EXPECT_EQ(AlertView::topAlert(), nullptr);
    const std::string third = whileServing([p, &next] { return answerTo(p, "127.0.0.3", next); });
    EXPECT_EQ(third.substr(0, third.find("\r\n")), "HTTP/1.1 200 OK");
    EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    AlertView::topAlert()->tapButton(QStringLiteral("Cancel"));
    EXPECT_EQ(liveBytes(), live);
}

// One upload is received at a time: a second, while the first still comes,
// is refused before its body is read, however fast it sends; once the first
// is let go, the next is taken.
TEST_F(BackupServerTest, WhileAnUploadIsReceivedASecondGets409BeforeItsBodyIsRead)
{
    Http::Limits limits = smallLimits();
    limits.bodyGraceTime = limits.bodyRateWindow = std::chrono::milliseconds(3000);
    openScreen(limits);
    const Clients first = connectClients(port(), 1, kSlowUpload);
    const Trickle trickle(pointers(first));
    for (int i = 0; i < 500 && !scratchFolderExists(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(scratchFolderExists()) << "the first upload is being received";

    {
        const Clients second = connectClients(port(), 1, requestHead("POST", "100000"));
        const Trickle flood(pointers(second), 4096);
        EXPECT_TRUE(allClosedByServer(pointers(second), std::chrono::seconds(2)));
        EXPECT_TRUE(answeredWith(*second.front(), "409")) << second.front()->received();
        EXPECT_NE(second.front()->received().find("Another upload is being received."), std::string::npos);
    }
    EXPECT_FALSE(first.front()->closedByServer()) << "the first is still received";

    httplib::Result next = uploadWhenFree(zipOf({{"A1.jpg.p", "photo"}}));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
    EXPECT_TRUE(first.front()->closedByServer());
    EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    AlertView::topAlert()->tapButton(QStringLiteral("Cancel"));
}

TEST_F(BackupServerTest, SlowAndIdleClientsKeepNoOneWaitingAndAreLetGo)
{
    const Clients idle = connectClients(port(), 25);
    const Clients slow = connectClients(port(), 25, kSlowRequest);
    const Trickle trickle(pointers(slow));

    httplib::Result page = get("/");
    ASSERT_TRUE(page) << "served while fifty clients hold connections";
    EXPECT_EQ(page->status, 200);

    std::vector<RawClient*> all = pointers(idle);
    for (RawClient* client : pointers(slow))
        all.push_back(client);
    EXPECT_TRUE(allClosedByServer(all));
    for (RawClient* client : pointers(slow))
        EXPECT_EQ(client->received().rfind("HTTP/1.1 400", 0), 0u) << client->received();
}

TEST_F(BackupServerTest, AnUploadThatTricklesIsCutOffAndTheNextUploadIsTaken)
{
    {
        const Clients uploading = connectClients(port(), 1, kSlowUpload);
        const Trickle trickle(pointers(uploading));
        EXPECT_TRUE(allClosedByServer(pointers(uploading)));
        EXPECT_EQ(uploading.front()->received().rfind("HTTP/1.1 400", 0), 0u) << uploading.front()->received();
    }
    EXPECT_FALSE(QFileInfo::exists(connection().uploadPath()));
    EXPECT_FALSE(scratchFolderExists());

    httplib::Result next = upload(zipOf({{"A1.jpg.p", "photo"}}));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
    EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    AlertView::topAlert()->tapButton(QStringLiteral("Cancel"));
}

TEST_F(BackupServerTest, LeavingTheScreenStopsTheServerAtOnceWhateverItsClientsDo)
{
    // Limits far beyond the test: only the stop may end these clients.
    Http::Limits patient;
    patient.headerTime = patient.bodyGraceTime = patient.bodyRateWindow = patient.quietTime = std::chrono::hours(1);
    patient.leastBodyBytesPerSecond = 1;
    patient.mostConnectionsPerAddress = patient.mostConnections;
    openScreen(patient);
    const Clients uploading = connectClients(port(), 1, kSlowUpload);
    for (int i = 0; i < 500 && !scratchFolderExists(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(scratchFolderExists()) << "the upload is being received";
    const Clients idle = connectClients(port(), 8);
    const Clients slow = connectClients(port(), 8, kSlowRequest);
    std::vector<RawClient*> all = pointers(slow);
    all.push_back(uploading.front().get());
    const Trickle trickle(all);
    for (RawClient* client : pointers(idle))
        all.push_back(client);

    const auto before = std::chrono::steady_clock::now();
    screen.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_TRUE(allClosedByServer(all));
    EXPECT_FALSE(scratchFolderExists()) << "the upload goes with the server";
}

TEST_F(BackupServerTest, HostileClientsOfEveryKindLeaveTheUsersOwnUploadAndPageWorking)
{
    openScreen(Http::Limits{}, false); // the program's own limits and caps
    const QByteArray archive = anotherStoresArchive();

    // Each is refused before its body is read, however fast it keeps sending.
    const char* hostile = "127.0.0.2";
    Clients refused;
    for (const std::string& head : {requestHead("POST", "1000000000000000"), requestHead("PUT", "1073741824"),
                                    requestHead("DELETE", "1073741824"), requestHead("GET", "1073741824")}) {
        refused.push_back(std::make_unique<RawClient>(port(), hostile));
        refused.back()->send(head);
    }
    const Trickle flood(pointers(refused), 4096);
    const Clients slowUpload = connectClients(port(), 1, requestHead("POST", "1048576"), hostile);
    const Trickle trickle(pointers(slowUpload));
    const Clients idleAfterOneMiB =
        connectClients(port(), 1, requestHead("POST", "2097152") + std::string(1 << 20, 'x'), hostile);

    // Meanwhile the user's browser gets the page, and its upload is taken
    // (once the slow ones are let go) and restores.
    const int p = port();
    const httplib::Result page = whileServing([p] {
        httplib::Client browser("127.0.0.1", p);
        browser.set_read_timeout(5, 0);
        return browser.Get("/");
    });
    ASSERT_TRUE(page) << "answered within five seconds";
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(restoreFrom(archive), QStringLiteral("Zentrova data restore complete"));
    EXPECT_EQ(accountsOfStore(readFile(documentsFile(kStore))), QStringList({"Brokerage"}));

    EXPECT_TRUE(allClosedByServer(pointers(refused), std::chrono::seconds(5)));
    for (RawClient* client : pointers(refused))
        EXPECT_TRUE(answeredWith(*client, "413")) << client->received();
    // Let go once its bytes fell below the least rate, whatever its declared length.
    EXPECT_TRUE(allClosedByServer(pointers(idleAfterOneMiB), std::chrono::seconds(20)));
}

// With the program's own limits, a body keeps to the least rate on the bytes
// that arrive: one that slows to a trickle is ended soon after its grace
// time and a window, whatever length it declared and however often a byte
// comes, and one that keeps coming above the rate is taken whole, however
// much longer than that it takes.
TEST_F(BackupServerTest, ABodyMustKeepToTheLeastRateOfTheBytesThatArrive)
{
    openScreen(Http::Limits{}, false);
    connection().freeBytesOn = [](const QString&) { return qint64(1) << 40; };
    const std::string twoGiB = std::to_string(qint64(2) << 30);
    const std::pair<const char*, std::string> trickles[] = {
        {"a trickle from the start", requestHead("POST", twoGiB)},
        {"a trickle after a fast first MiB", requestHead("POST", twoGiB) + std::string(1 << 20, 'x')},
    };
    for (const auto& [what, first] : trickles) {
        SCOPED_TRACE(what);
        const Clients uploading = connectClients(port(), 1, first);
        const Trickle trickle(pointers(uploading)); // ten bytes a second: never quiet for long
        EXPECT_TRUE(allClosedByServer(pointers(uploading), std::chrono::seconds(14)));
        EXPECT_TRUE(answeredWith(*uploading.front(), "400")) << uploading.front()->received();
        EXPECT_FALSE(scratchFolderExists());
    }

    // 1.25 MiB at 160 KiB a second: eight seconds.
    const std::string part = "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"ZentrovaBak.zip\"\r\n\r\n";
    const std::string data(1280 * 1024, 'z');
    const std::string trailer = "\r\n--b--\r\n";
    RawClient client(port());
    std::thread sender([&] {
        client.send(requestHead("POST", std::to_string(part.size() + data.size() + trailer.size())));
        for (size_t sent = 0; sent < data.size(); sent += 16 * 1024) {
            client.send(data.substr(sent, 16 * 1024));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        client.send(trailer);
    });
    const bool closed = allClosedByServer({&client}, std::chrono::seconds(30));
    sender.join();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(answeredWith(client, "200")) << client.received().substr(0, 200);
    awaitQuestions();
    EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    if (AlertView* confirm = AlertView::topAlert())
        confirm->tapButton(QStringLiteral("Cancel"));
}


// 64 hostile connections, slow uploads that declare 2 GiB and slow readers
// of the download or readers only, from one address and from sixteen, with
// the program's own limits: meanwhile the person's browser gets the page at
// once, and an upload from another client is taken as soon as the upload
// being received is let go.
TEST_F(BackupServerTest, ACrowdOfHostileConnectionsLeavesThePersonsPageAndUploadWorking)
{
    // It does not compress: a download that takes the readers below half a minute.
    QByteArray photo(24 << 20, Qt::Uninitialized);
    for (char& byte : photo)
        byte = char(std::rand());
    writeFile(documentsFile(QStringLiteral("A1B2.jpg")), photo);
    const QByteArray archive = zipOf({{"A1.jpg.p", "photo"}});
    const std::string twoGiB = std::to_string(qint64(2) << 30);

    // Every fourth a reader, or all of them.
    for (const auto& [addresses, readerEvery] : {std::pair{1, 4}, std::pair{16, 4}, std::pair{1, 1}, std::pair{16, 1}}) {
        SCOPED_TRACE(std::to_string(addresses) + " addresses, a reader in " + std::to_string(readerEvery));
        ASSERT_NO_FATAL_FAILURE(openScreenWithArchiveBuilt(Http::Limits{}));

        std::vector<std::string> from;
        for (int i = 0; i < addresses; ++i)
            from.push_back("127.0.0." + std::to_string(2 + i));
        Clients uploads;
        Clients readers;
        for (int i = 0; i < 64; ++i) {
            const char* address = from[size_t(i) % from.size()].c_str();
            if (i % readerEvery == readerEvery - 1) {
                readers.push_back(std::make_unique<RawClient>(port(), address, 64 * 1024));
                readers.back()->send("GET /ZentrovaBak.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            } else {
                uploads.push_back(std::make_unique<RawClient>(port(), address));
                uploads.back()->send(requestHead("POST", twoGiB));
            }
        }
        const Trickle trickle(pointers(uploads));
        const SlowReading reading(pointers(readers));

        const std::string page = answerTo(port(), "127.0.0.100",
                                          "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(page.rfind("HTTP/1.1 200", 0), 0u) << page.substr(0, 200);

        std::string uploaded;
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);;) {
            uploaded = answerTo(port(), "127.0.0.101", uploadRequest(archive));
            if (uploaded.rfind("HTTP/1.1 409", 0) != 0 || std::chrono::steady_clock::now() > end)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        EXPECT_EQ(uploaded.rfind("HTTP/1.1 200", 0), 0u) << uploaded.substr(0, 200);
        awaitQuestions(); // the question the upload asks
        EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
        if (AlertView* confirm = AlertView::topAlert())
            confirm->tapButton(QStringLiteral("Cancel"));
    }
}

// An upload that would leave less than the least free space on the store's
// disk: refused before its body is read when its declared length would, and
// ended while it is received when something else takes the disk meanwhile.
// Nothing of it stays, and a later upload with room is taken.
TEST_F(BackupServerTest, AnUploadThatWouldLeaveTooLittleFreeSpaceIsRefusedBeforeAndWhileItIsReceived)
{
    openScreen(Http::Limits{}, false);
    const qint64 reserve = RestoreLimits{}.freeSpaceReserve;
    // A disk with `room` bytes above the reserve, less what the upload has
    // written so far and, once it has written a MiB, six MiB that another
    // program takes.
    std::atomic<qint64> room{0};
    const QString scratch = ScratchFolder::pathIn(documents());
    connection().freeBytesOn = [&room, reserve, scratch](const QString&) {
        qint64 written = 0;
        for (const QFileInfo& file : QDir(scratch).entryInfoList({QStringLiteral("upload-*")}, QDir::Files))
            written += file.size();
        return reserve + room - written - (written >= (1 << 20) ? (6 << 20) : 0);
    };

    room = 100 * 1024;
    {
        const Clients refused = connectClients(port(), 1, requestHead("POST", std::to_string(300 * 1024)));
        const Trickle flood(pointers(refused), 4096);
        EXPECT_TRUE(allClosedByServer(pointers(refused), std::chrono::seconds(5)));
        EXPECT_TRUE(answeredWith(*refused.front(), "507")) << refused.front()->received();
    }
    EXPECT_FALSE(scratchFolderExists());

    room = 8 << 20;
    {
        QByteArray upload(4 << 20, 'u');
        RawClient client(port());
        std::thread sender([&client, request = uploadRequest(upload)] { client.send(request); });
        const bool closed = allClosedByServer({&client}, std::chrono::seconds(20));
        ::shutdown(client.socket(), SHUT_RDWR);
        sender.join();
        EXPECT_TRUE(closed);
        EXPECT_TRUE(answeredWith(client, "507")) << client.received().substr(0, 200);
    }
    EXPECT_FALSE(scratchFolderExists());
    EXPECT_EQ(AlertView::topAlert(), nullptr);

    httplib::Result withRoom = upload(zipOf({{"A1.jpg.p", "photo"}}));
    ASSERT_TRUE(withRoom);
    EXPECT_EQ(withRoom->status, 200);
    EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    AlertView::topAlert()->tapButton(QStringLiteral("Cancel"));
}

// The nice value of a thread of this process; that of its main thread, the
// window's, by default.
int niceOf(pid_t thread = ::getpid())
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // After the name in parentheses: the state, then the fields up to the nice value.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 16 ? fields.at(16).toInt() : 0;
}

// The threads of this process named `name`.
QList<pid_t> threadsNamed(const QByteArray& name)
{
    QList<pid_t> found;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            found << pid_t(task.toInt());
    }
    return found;
}

// Counts the calls queued to objects of the main thread while it lives.
class MainThreadCalls : public QObject
{
public:
    MainThreadCalls() { QCoreApplication::instance()->installEventFilter(this); }
    ~MainThreadCalls() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++count;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

// The server's threads run below the window's priority, and what they do
// for a request never runs on the window's thread.
TEST_F(BackupServerTest, TheServersThreadsRunBelowTheWindowAndItsRequestsLeaveTheWindowsThreadAlone)
{
    const int window = niceOf();
    for (int i = 0; i < 100 && screen->displayUrlLabel->text().isEmpty(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    writeFile(documentsFile(QStringLiteral("A1B2.jpg")), QByteArray(256 * 1024, 'p'));
    std::optional<MainThreadCalls> calls(std::in_place);
    for (const char* path : {"/", "/ZentrovaBak.zip", "/favicon.ico", "/ZentrovaBak.zip"}) {
        httplib::Result answer = get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 200) << path;
    }
    EXPECT_EQ(calls->count, 0) << "calls queued to the window's thread for requests";
    calls.reset();

    const QList<pid_t> server = threadsNamed("zentrova-http");
    EXPECT_GE(server.size(), Http::Limits{}.mostConnections) << "the server's workers are named";
    for (const pid_t thread : server)
        EXPECT_GT(niceOf(thread), window) << "thread " << thread;
    EXPECT_EQ(niceOf(), window) << "the window's thread keeps its priority";
}

TEST_F(BackupServerTest, AnotherProgramCannotListenOnTheSamePortAndSaysSo)
{
    QTemporaryDir otherDocuments;
    Context otherContext(ZentrovaModel::shared());
    ASSERT_TRUE(otherContext.open(QDir(otherDocuments.path()).filePath(kStore)));
    addAccount(otherContext, "Brokerage");
    Session otherSession;
    otherSession.context = &otherContext;
    otherSession.documentsPath = otherDocuments.path();
    auto other = std::make_unique<BackUpAndRestoreViewController>(otherSession);
    other->listen = {QStringLiteral("127.0.0.1"), port()};

    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    other->view();
    qInstallMessageHandler(previous);
    EXPECT_FALSE(other->http->isRunning());
    EXPECT_EQ(g_log, QStringList(QStringLiteral("Error starting HTTP Server: cannot listen on 127.0.0.1:%1").arg(port())));
    // Its screen says why, and never shows an address that leads to this one.
    EXPECT_TRUE(other->failureLabel->text().contains(QStringLiteral("is in use by another program")));
    EXPECT_TRUE(other->displayUrlLabel->text().isEmpty());

    // Every connection still reaches this program's data.
    for (int i = 0; i < 5; ++i) {
        httplib::Result download = get("/ZentrovaBak.zip");
        ASSERT_TRUE(download);
        EXPECT_EQ(accountsOfStore(unzipped(QByteArray::fromStdString(download->body)).at("Zentrova1.0.0.sqlite.p")),
                  QStringList({"Checking", "Savings"}));
    }
    other.reset();
}

// A loopback port held by a listening socket of the test's own, as another
// program would hold it; 0 as its port when none could be had.
struct HeldPort
{
    HeldPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(socket, 1) == 0
            && ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    ~HeldPort() { ::close(socket); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

// The port is held by another program: the screen of either device says
// that the server could not start and why, in place of the address, also
// once the machine's addresses are known.
TEST_F(BackupServerTest, APortInUseIsSaidOnTheScreenInPlaceOfTheAddress)
{
    const HeldPort held;
    ASSERT_GT(held.port, 0);
    const int heldPort = held.port;
    const QString says = QStringLiteral("The backup server could not start: port %1 is in use by another program. "
                                        "Close that program, then open this screen again.")
                             .arg(heldPort);

    PhoneArt::registerImages();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        auto* shown = new BackUpAndRestoreViewController(session);
        shown->isIpad = tablet;
        shown->listen = {QStringLiteral("127.0.0.1"), heldPort};
        Window window(tablet ? QSize(540, 620) : Window::phoneSize());
        window.setRootViewController(new NavigationController(shown));
        window.show();
        ASSERT_FALSE(shown->http->isRunning());
        // The machine's addresses come in meanwhile.
        shown->http->displayInfoUpdate(Http::Addresses{{"en0", "192.168.1.20"}});
        QCoreApplication::processEvents();

        QString drawn;
        for (const DrawnText& text : drawnTexts(&window))
            drawn += text.text + QLatin1Char(' ');
        EXPECT_TRUE(drawn.simplified().contains(says)) << drawn.toStdString();
        EXPECT_FALSE(drawn.contains(QStringLiteral("http://"))) << drawn.toStdString();
    }
    qInstallMessageHandler(previous);
}

// The backup page of either device, with the address or with the longer
// word that the port is in use, turned by the wheel to its end as a person
// would: its last line shows whole, and no line of it is cut at its top or
// foot.
TEST_F(BackupServerTest, EveryLineOfTheBackupPageShowsWholeScrolledToItsEnd)
{
    const HeldPort held;
    ASSERT_GT(held.port, 0);
    PhoneArt::registerImages();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    for (const bool tablet : {false, true}) {
        for (const bool portHeld : {false, true}) {
            SCOPED_TRACE(std::string(tablet ? "tablet" : "phone") + (portHeld ? ", the port held" : ", the address"));
            auto* shown = new BackUpAndRestoreViewController(session);
            shown->isIpad = tablet;
            shown->listen = {QStringLiteral("127.0.0.1"), portHeld ? held.port : 0};
            // The tablet's page is the settings sheet's detail pane.
            Window window(tablet ? QSize(329, 620) : Window::phoneSize());
            window.setRootViewController(new NavigationController(shown));
            window.show();
            shown->http->displayInfoUpdate(Http::Addresses{{"en0", "192.168.1.20"}});
            QCoreApplication::processEvents();

            // The wheel turns over the page, wherever its texts lie in it.
            auto* scrolling = qobject_cast<QScrollArea*>(shown->view());
            QWidget* under = scrolling ? scrolling->viewport() : shown->view();
            const QPointF at = under->rect().center();
            QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, -120 * 20), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(under, &wheel);
            QCoreApplication::processEvents();
            if (scrolling) {
                EXPECT_EQ(scrolling->verticalScrollBar()->value(), scrolling->verticalScrollBar()->maximum());
            }

            QStringList cut;
            QString whole; // the lines that show whole, in order
            const QRectF seen(under->mapTo(&window, QPoint()), under->size());
            for (const DrawnText& drawn : drawnTexts(&window)) {
                const QRectF shows = drawn.shown & seen;
                if (drawn.text.trimmed().isEmpty() || !drawn.line.intersects(seen))
                    continue;
                if (drawn.line.top() < shows.top() - 0.5 || drawn.line.bottom() > shows.bottom() + 0.5)
                    cut << drawn.text;
                else
                    whole += drawn.text + QLatin1Char(' ');
            }
            EXPECT_TRUE(cut.isEmpty()) << "cut: " << cut.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(whole.simplified().contains(QStringLiteral("then quits so that you can start it again.")))
                << whole.toStdString();
        }
    }
    qInstallMessageHandler(previous);
}

TEST_F(BackupServerTest, ClientsAreServedWithoutTheWindowsThreadFromOneArchiveUntilTheStoreChanges)
{
    writeFile(documentsFile(QStringLiteral("A1B2.jpg")), QByteArray(512 * 1024, 'p'));
    const int p = port();
    std::vector<std::future<httplib::Result>> requests;
    for (const char* path : {"/", "/ZentrovaBak.zip", "/", "/ZentrovaBak.zip", "/ZentrovaBak.zip", "/"})
        requests.push_back(std::async(std::launch::async, [p, path] { return httplib::Client("127.0.0.1", p).Get(path); }));
    // The window's thread takes no part: it waits here and runs nothing.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool answered = true;
    for (auto& request : requests)
        answered = request.wait_until(end) == std::future_status::ready && answered;
    EXPECT_TRUE(answered) << "the clients waited for the window's thread";
    for (auto& request : requests) {
        while (request.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        const httplib::Result response = request.get();
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200);
    }
    EXPECT_EQ(connection().archiveBuilds(), 1) << "one archive for every request before a change";

    const QString archive = documentsFile(QStringLiteral("ZentrovaBak.zip"));
    const ino_t built = inodeOf(archive);
    ASSERT_TRUE(get("/ZentrovaBak.zip"));
    EXPECT_EQ(inodeOf(archive), built);
    EXPECT_EQ(connection().archiveBuilds(), 1);

    addAccount(context, "Visa");
    httplib::Result changed = get("/ZentrovaBak.zip");
    ASSERT_TRUE(changed);
    EXPECT_EQ(connection().archiveBuilds(), 2);
    EXPECT_EQ(accountsOfStore(unzipped(QByteArray::fromStdString(changed->body)).at("Zentrova1.0.0.sqlite.p")),
              QStringList({"Checking", "Savings", "Visa"}));
}

TEST_F(BackupServerTest, OnAFullDiskADownloadIsAnErrorWithItsReasonNotTheStartPage)
{
    httplib::Result first = get("/ZentrovaBak.zip");
    ASSERT_TRUE(first);
    const qint64 storeBytes = unzipped(QByteArray::fromStdString(first->body)).at("Zentrova1.0.0.sqlite.p").size();
    QByteArray photo(2 << 20, Qt::Uninitialized);
    for (char& byte : photo)
        byte = char(std::rand()); // does not compress
    writeFile(documentsFile(QStringLiteral("A1B2.jpg")), photo);
    addAccount(context, "Visa");

    // Room for the store's copy, not for the photo.
    httplib::Result download = [&] {
        const FileSizeLimit full(rlim_t(storeBytes + 64 * 1024));
        return get("/ZentrovaBak.zip");
    }();

    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 500);
    EXPECT_EQ(download->body.rfind("The backup could not be made. The archive cannot be written", 0), 0u)
        << download->body;

    httplib::Result later = get("/ZentrovaBak.zip");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->status, 200);
    EXPECT_EQ(unzipped(QByteArray::fromStdString(later->body)).at("A1B2.jpg.p"), photo);
}

TEST_F(BackupServerTest, TheArchiveAndAnUploadAreTheUsersAlone)
{
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(get("/ZentrovaBak.zip"));
    EXPECT_EQ(modeOf(documentsFile(QStringLiteral("ZentrovaBak.zip"))), mode_t(0600));
    httplib::Result uploaded = upload(zipOf({{"A1.jpg.p", "photo"}}));
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    EXPECT_EQ(modeOf(connection().uploadPath()), mode_t(0600));
    AlertView::topAlert()->tapButton(QStringLiteral("Cancel"));
    ::umask(mask);
}

TEST_F(BackupServerTest, TheLibrarysWriteTimeoutIsTheSendTime)
{
    RawClient client(port());
    sockaddr_in own{};
    socklen_t length = sizeof own;
    ASSERT_EQ(::getsockname(client.socket(), reinterpret_cast<sockaddr*>(&own), &length), 0);
    // The server's end of the connection, in this same process.
    int serverEnd = -1;
    for (int attempt = 0; attempt < 200 && serverEnd < 0; ++attempt) {
        for (int fd = 3; fd < 4096 && serverEnd < 0; ++fd) {
            sockaddr_in local{};
            sockaddr_in peer{};
            socklen_t localLength = sizeof local;
            socklen_t peerLength = sizeof peer;
            if (fd != client.socket() && ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) == 0
                && ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0
                && local.sin_family == AF_INET && ntohs(local.sin_port) == port() && peer.sin_port == own.sin_port)
                serverEnd = fd;
        }
        if (serverEnd < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(serverEnd, 0);
    // The server's thread sets the timeout just after it accepts: read it
    // once it is set, or after two seconds.
    timeval wait{};
    for (int attempt = 0; attempt < 200 && wait.tv_sec == 0 && wait.tv_usec == 0; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        socklen_t waitLength = sizeof wait;
        ASSERT_EQ(::getsockopt(serverEnd, SOL_SOCKET, SO_SNDTIMEO, &wait, &waitLength), 0);
    }
    EXPECT_EQ(wait.tv_sec, 1);
    EXPECT_EQ(wait.tv_usec, 500000);
}

TEST_F(BackupServerTest, TheAddressLineShowsTheFirstAddressOrNoConnection)
{
    EXPECT_EQ(Http::addressLine({}, 50001), QStringLiteral("Wifi: No Connection!\n"));
    EXPECT_EQ(Http::addressLine({{"eth0", "192.168.1.20"}, {"wlan0", "10.0.0.7"}}, 50001),
              QStringLiteral("http://192.168.1.20:50001\n"));

    // The lookup's answer reaches the label.
    for (int i = 0; i < 100 && screen->displayUrlLabel->text().isEmpty(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(screen->displayUrlLabel->text(), Http::addressLine(Http::localAddresses(), port()));
    screen->http->displayInfoUpdate(Http::Addresses{});
    EXPECT_EQ(screen->displayUrlLabel->text(), QStringLiteral("Wifi: No Connection!\n"));
    screen->http->displayInfoUpdate(Http::Addresses{{"en1", "192.168.0.9"}});
    EXPECT_EQ(screen->displayUrlLabel->text(), QStringLiteral("http://192.168.0.9:%1\n").arg(port()));
}

// The address is drawn on one line, whole, on the phone's page and in the
// tablet's settings pane, which is narrower than the address in its face.
TEST_F(BackupServerTest, TheAddressStaysOnOneLineWhole)
{
    PhoneArt::registerImages();
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        auto* shown = new BackUpAndRestoreViewController(session);
        shown->isIpad = tablet;
        shown->listen = {QStringLiteral("127.0.0.1"), 0};
        Window window(tablet ? QSize(329, 620) : Window::phoneSize());
        window.setRootViewController(new NavigationController(shown));
        window.show();
        // The machine's own addresses first, then the test's.
        for (int i = 0; i < 100 && shown->displayUrlLabel->text().isEmpty(); ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        shown->http->displayInfoUpdate(Http::Addresses{{"en0", "192.168.100.200"}});
        QCoreApplication::processEvents();
        QLabel* address = shown->displayUrlLabel;
        ASSERT_TRUE(address->text().startsWith(QStringLiteral("http://192.168.100.200:")));

        // The rows and columns of the label's picture that hold ink.
        const QImage picture = address->grab().toImage();
        const QRgb ground = picture.pixel(0, 0);
        int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (std::abs(qGray(picture.pixel(x, y)) - qGray(ground)) > 60) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(bottom, top) << "the address is drawn";
        EXPECT_LE(bottom - top + 1, QFontMetrics(address->font()).height()) << "one line";
        EXPECT_GT(left, 0) << "not cut at the left";
        EXPECT_LT(right, picture.width() - 1) << "not cut at the right";
    }
}

TEST_F(BackupServerTest, TheServerRunsWhileTheScreenLives)
{
    const int p = port();
    EXPECT_TRUE(get("/"));
    screen.reset();
    httplib::Result after = whileServing([p] { return httplib::Client("127.0.0.1", p).Get("/"); });
    EXPECT_FALSE(after);
}

TEST_F(BackupServerTest, PicturesOfBothLayouts)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
    QDir().mkpath(screenshotDir());
    PhoneArt::registerImages();
    for (const bool tablet : {false, true}) {
        auto* shown = new BackUpAndRestoreViewController(session);
        shown->isIpad = tablet;
        shown->listen = {QStringLiteral("127.0.0.1"), 0};
        Window window(tablet ? QSize(540, 620) : Window::phoneSize());
        window.setRootViewController(new NavigationController(shown));
        window.show();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QCoreApplication::processEvents(); // the machine's own addresses first, then the picture's
        shown->http->displayInfoUpdate(Http::Addresses{{"eth0", "192.168.1.20"}});
        const QString name = tablet ? QStringLiteral("backup-tablet.png") : QStringLiteral("backup-phone.png");
        ASSERT_TRUE(window.grab().save(QDir(screenshotDir()).filePath(name)));
    }
}

// Records whether a mouse button was pressed anywhere in the program.
class PressRecorder : public QObject
{
public:
    PressRecorder() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            pressed = true;
        return QObject::eventFilter(watched, event);
    }
    std::atomic<bool> pressed{false};
};

// The restore's checks and its launch rehearsal run off the window's thread:
// while a ledger of 100,000 transactions is checked and opened, the window
// says that the restore is under way and takes a person's click at once.
TEST_F(BackupServerTest, TheWindowTakesClicksWhileARestoreIsChecked)
{
    openScreen(smallLimits(), false); // the program's own caps on uploads and restores
    QTemporaryDir other;
    const QString ledger = QDir(other.path()).filePath(kStore);
    {
        Context made(ZentrovaModel::shared());
        ASSERT_TRUE(made.open(ledger));
        addAccount(made, "Brokerage");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(ledger).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                               "INSERT INTO \"Transaction\" (\"id\", \"amount\") SELECT i, i / 100.0 FROM n;"
                               "PRAGMA wal_checkpoint(TRUNCATE);",
                           nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    const QByteArray archive = zipOf({{"Zentrova1.0.0.sqlite.p", readFile(ledger)}});

    // The launch rehearsal waits for the click before it opens the ledger.
    const PressRecorder clicks;
    std::atomic<int> rehearsal{0}; // 1: waiting for the click; 2: done
    std::atomic<bool> clickedWhileRehearsing{false};
    const struct Kept
    {
        BackupRestore::LaunchRehearsal saved = BackupRestore::launchRehearsal;
        ~Kept() { BackupRestore::launchRehearsal = saved; }
    } kept;
    BackupRestore::launchRehearsal = [&](const QString& path, StoreError* error) {
        rehearsal = 1;
        QDeadlineTimer cap(std::chrono::seconds(20));
        while (!clicks.pressed && !cap.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        clickedWhileRehearsing = clicks.pressed.load();
        Context launched(ZentrovaModel::shared());
        const bool opened = launched.open(path, error);
        rehearsal = 2;
        return opened;
    };

    httplib::Result response = upload(archive);
    ASSERT_TRUE(response && response->status == 200);
    ASSERT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    EXPECT_TRUE(AlertView::topAlert()->tapButton(QStringLiteral("Restore")));
    AlertView* working = AlertView::topAlert();
    ASSERT_TRUE(working);
    ASSERT_EQ(working->title(), QStringLiteral("Restoring"));
    QDeadlineTimer deadline(std::chrono::seconds(60));
    while (rehearsal == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(rehearsal, 1);
    clickThroughTheWindow(working);

    EXPECT_EQ(restoreOutcomeTitle(), QStringLiteral("Zentrova data restore complete"));
    EXPECT_TRUE(clickedWhileRehearsing);
    EXPECT_EQ(rehearsal, 2);
    Context restored(ZentrovaModel::shared());
    ASSERT_TRUE(restored.open(documentsFile(kStore)));
    EXPECT_EQ(restored.count<Transaction>(), 100000);
}

// Two restores the screen cancels for what the archive's store would do or
// need: one holding a trigger that would delete transactions at the next
// entry, and one that does not fit on the disk, which says so instead of
// blaming the archive.
TEST_F(BackupServerTest, AStoreWithATriggerOrOneTheDiskCannotHoldIsCancelledAndTheDiskIsNamed)
{
    httplib::Result download = get("/ZentrovaBak.zip");
    ASSERT_TRUE(download);
    const QByteArray good = QByteArray::fromStdString(download->body);
    QTemporaryDir hostile;
    const QString store = QDir(hostile.path()).filePath(kStore);
    writeFile(store, unzipped(good).at("Zentrova1.0.0.sqlite.p"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(store).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TRIGGER wipe AFTER INSERT ON \"Transaction\" BEGIN "
                               "DELETE FROM \"Transaction\" WHERE \"id\" <> new.\"id\"; END;",
                           nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const QByteArray live = liveBytes();

    EXPECT_EQ(restoreFrom(zipOf({{"Zentrova1.0.0.sqlite.p", readFile(store)}})), QStringLiteral("Restore Cancelled"));
    ASSERT_TRUE(AlertView::topAlert());
    EXPECT_EQ(AlertView::topAlert()->message(),
              QStringLiteral("The current database and the backup should be the same file. Modifying data is always "
                             "risky so the restore process has been cancelled as a safety measure.\n\n"
                             "The archive's store holds a trigger wipe, which Zentrova never makes."));
    AlertView::topAlert()->tapButton(QStringLiteral("OK"));
    EXPECT_EQ(liveBytes(), live);

    httplib::Result response = upload(good);
    ASSERT_TRUE(response && response->status == 200);
    ASSERT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
    {
        const FileSizeLimit nearlyFull(16 * 1024); // the archive's store is larger
        EXPECT_TRUE(AlertView::topAlert()->tapButton(QStringLiteral("Restore")));
        EXPECT_EQ(restoreOutcomeTitle(), QStringLiteral("Restore Cancelled"));
    }
    ASSERT_TRUE(AlertView::topAlert());
    EXPECT_TRUE(AlertView::topAlert()->message().startsWith(
        QStringLiteral("There is not enough free space on the disk to restore the backup")))
        << AlertView::topAlert()->message().toStdString();
    AlertView::topAlert()->tapButton(QStringLiteral("OK"));
    EXPECT_EQ(liveBytes(), live);
    EXPECT_EQ(endStatus, -1);
    addAccount(context, "Still saving");
}

// The store of another device whose schema holds a view of a list of
// 60,000 numbers: some 350 KB of text for SQLite to parse.
QByteArray archiveWithALongSchema()
{
    QTemporaryDir other;
    const QString store = QDir(other.path()).filePath(kStore);
    {
        Context made(ZentrovaModel::shared());
        EXPECT_TRUE(made.open(store));
        addAccount(made, "Brokerage");
    }
    QByteArray view = "CREATE VIEW longList AS SELECT 1 WHERE 1 IN (0";
    for (int i = 1; i < 60000; ++i)
        view += "," + QByteArray::number(i);
    view += "); PRAGMA wal_checkpoint(TRUNCATE);";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(store).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, view.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return zipOf({{"Zentrova1.0.0.sqlite.p", readFile(store)}});
}

// What the server does with an upload before the person answers is bounded:
// a store that declares more than a few MB is not copied, a schema past its
// size is not parsed, and the line says that the date was not read. The
// restore's own checks then refuse the long schema before SQLite parses it.
TEST_F(BackupServerTest, TheDateLineReadsLittleBeforeThePersonIsAskedAndSaysWhenItDidNot)
{
    openScreen(smallLimits(), false); // the program's own caps
    connection().freeBytesOn = [](const QString&) { return qint64(1) << 40; };
    const QByteArray longSchema = archiveWithALongSchema();
    const struct
    {
        const char* what;
        const char* from;
        QByteArray archive;
    } cases[] = {
        {"a store that unpacks to 64 MiB", "127.0.0.2", zipOf({{"Zentrova1.0.0.sqlite.p", QByteArray(64 << 20, '\0')}})},
        {"a schema of 350 KB", "127.0.0.3", longSchema},
    };
    const QByteArray live = liveBytes();
    const int p = port();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string answer = whileServing([p, &c] { return answerTo(p, c.from, uploadRequest(c.archive)); });
        ASSERT_EQ(answer.substr(0, answer.find("\r\n")), "HTTP/1.1 200 OK");
        AlertView* confirm = AlertView::topAlert();
        ASSERT_TRUE(confirm);
        EXPECT_TRUE(confirm->message().endsWith(QStringLiteral(", newest transaction not read.")))
            << confirm->message().toStdString();
        EXPECT_FALSE(QFileInfo::exists(ScratchFolder::pathIn(documents()) + QStringLiteral("/newest-date.sqlite")));
        if (c.archive == longSchema) {
            EXPECT_TRUE(confirm->tapButton(QStringLiteral("Restore")));
            EXPECT_EQ(restoreOutcomeTitle(), QStringLiteral("Restore Cancelled"));
            ASSERT_TRUE(AlertView::topAlert());
            EXPECT_TRUE(AlertView::topAlert()->message().endsWith(
                QStringLiteral("The archive's store holds a schema of more than 256 KB, far larger than any Zentrova "
                               "makes.")))
                << AlertView::topAlert()->message().toStdString();
            AlertView::topAlert()->tapButton(QStringLiteral("OK"));
        } else {
            confirm->tapButton(QStringLiteral("Cancel"));
        }
    }
    EXPECT_EQ(liveBytes(), live);
}

// The upload is answered as soon as its body is in; what the confirmation
// says of it is read afterwards, and stops when the screen closes.
TEST_F(BackupServerTest, AnUploadIsAnsweredBeforeItsDateIsReadAndClosingTheScreenStopsTheReading)
{
    std::atomic<bool> reading{false};
    std::atomic<bool> stopped{false};
    connection().newestDate = [&](const QString&, const QString&, const QString&, const BackupNewestDate::Bounds& bounds) {
        reading = true;
        QDeadlineTimer cap(std::chrono::seconds(10));
        while (!bounds.stop() && !cap.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stopped = bounds.stop();
        return BackupNewestDate::Newest{};
    };
    RawClient client(port());
    client.send(uploadRequest(zipOf({{"A1.jpg.p", "photo"}})));
    // Well inside the reading's 10 s, however loaded the machine.
    EXPECT_TRUE(allClosedByServer({&client}, std::chrono::seconds(5)));
    EXPECT_TRUE(answeredWith(client, "200")) << client.received().substr(0, 200);
    for (int i = 0; i < 200 && !reading; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(reading);

    const auto before = std::chrono::steady_clock::now();
    screen.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(AlertView::topAlert(), nullptr);
}

// Sends `request` from the loopback address `from` and its body at about
// 1 MB a second; with `expectContinue`, asks for the interim answer first
// and sends the body once it came. What the server answered, until it closed.
std::string sentAtOneMegabyteASecond(int port, const char* from, const std::string& request, bool expectContinue)
{
    const size_t headEnd = request.find("\r\n\r\n") + 2;
    const std::string head = request.substr(0, headEnd) + (expectContinue ? "Expect: 100-continue\r\n" : "") + "\r\n";
    const std::string body = request.substr(headEnd + 2);
    RawClient client(port, from);
    timeval wait{10, 0};
    ::setsockopt(client.socket(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer;
    char chunk[4096];
    const auto receive = [&] {
        const ssize_t read = ::recv(client.socket(), chunk, sizeof chunk, 0);
        if (read > 0)
            answer.append(chunk, size_t(read));
        return read > 0;
    };
    client.send(head);
    while (expectContinue && answer.find("\r\n\r\n") == std::string::npos && receive()) {
    }
    for (size_t sent = 0; sent < body.size(); sent += 32 * 1024) {
        client.send(body.substr(sent, 32 * 1024));
        std::this_thread::sleep_for(std::chrono::milliseconds(32));
    }
    while (receive()) {
    }
    return answer;
}

// An upload that takes longer than the answer's grace is still answered with
// the upload page, whether or not its client asked to be told to go on
// first (the interim answer starts no clock of the final one).
TEST_F(BackupServerTest, AnUploadIsAnsweredHoweverLongItTakesWithOrWithoutExpect)
{
    Http::Limits limits = smallLimits();
    limits.answerGraceTime = limits.answerRateWindow = std::chrono::milliseconds(1000);
    openScreen(limits, false);
    connection().freeBytesOn = [](const QString&) { return qint64(1) << 40; };
    QByteArray photo(2 << 20, Qt::Uninitialized);
    for (char& byte : photo)
        byte = char(std::rand()); // does not compress: two seconds at 1 MB/s
    const std::string request = uploadRequest(zipOf({{"A1.jpg.p", photo}}));
    const int p = port();
    for (const auto& [expectContinue, from] : {std::pair{true, "127.0.0.2"}, std::pair{false, "127.0.0.3"}}) {
        SCOPED_TRACE(expectContinue ? "with Expect: 100-continue" : "without Expect");
        const std::string answer = whileServing([p, from, &request, expectContinue] {
            return sentAtOneMegabyteASecond(p, from, request, expectContinue);
        });
        const std::string interim = expectContinue ? "HTTP/1.1 100 Continue\r\n\r\n" : "";
        EXPECT_EQ(answer.substr(0, interim.size()), interim);
        EXPECT_EQ(answer.substr(interim.size(), 15), "HTTP/1.1 200 OK") << answer.substr(0, 200);
        EXPECT_NE(answer.find("multipart/form-data"), std::string::npos) << "the upload page";
        ASSERT_EQ(topAlertTitle(), QStringLiteral("Confirm restore"));
        AlertView::topAlert()->tapButton(QStringLiteral("Cancel"));
    }
}

// An upload whose declared length could not arrive within minutes at the
// rate it comes is ended soon after its grace, though it keeps above the
// least rate: it holds the one upload taken at a time no longer.
TEST_F(BackupServerTest, AnUploadThatCouldNotArriveWithinMinutesAtItsRateIsEndedEarly)
{
    openScreen(smallLimits(), false); // the body's grace and window half a second
    connection().freeBytesOn = [](const QString&) { return qint64(1) << 40; };
    RawClient client(port(), "127.0.0.4");
    std::atomic<bool> sending{true};
    std::thread sender([&] {
        client.send(requestHead("POST", std::to_string(qint64(2) << 30)));
        const std::string chunk(16 * 1024, 'x');
        for (int i = 0; i < 100 && sending; ++i) { // 128 KiB a second: 2 GiB would take hours
            if (::send(client.socket(), chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(125));
        }
    });
    const bool closed = allClosedByServer({&client}, std::chrono::seconds(6));
    sending = false;
    sender.join();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(answeredWith(client, "400")) << client.received();
    EXPECT_FALSE(scratchFolderExists());
}

// A client that asks for a range of the archive gets all of it, and a
// status that says so: one that trusts the status keeps a whole backup.
TEST_F(BackupServerTest, ARangeAskedOfTheArchiveGetsTheWholeArchive)
{
    httplib::Result whole = get("/ZentrovaBak.zip");
    ASSERT_TRUE(whole);
    ASSERT_GT(whole->body.size(), 200u);
    const int p = port();
    for (const char* range : {"bytes=0-99", "bytes=-100", "bytes=5-", "bytes=0-9,20-29"}) {
        SCOPED_TRACE(range);
        const std::string request = std::string("GET /ZentrovaBak.zip HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: ") + range
                                    + "\r\nConnection: close\r\n\r\n";
        const std::string answer = whileServing([p, &request] { return answerTo(p, nullptr, request); });
        EXPECT_EQ(answer.substr(0, answer.find("\r\n")), "HTTP/1.1 200 OK");
        EXPECT_EQ(answer.find("Content-Range"), std::string::npos);
        EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), whole->body);
    }
}

} // namespace
