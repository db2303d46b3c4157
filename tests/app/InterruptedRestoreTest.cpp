// A restore swaps the store's files; the program may die at any step of it.
// The next launch must find the user's data whole, old or new, never a new
// empty store.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "PhoneShellFixture.h"
#include "app/StoreOpening.h"
#include "model/Accounts.h"
#include "services/BackupArchive.h"
#include "services/BackupRestore.h"
#include "services/ScratchFolder.h"
#include "services/StoreSwap.h"
#include "store/UnitOfWork.h"

namespace {

using Step = StoreSwap::Step;
const QStringList kOldAccounts{QStringLiteral("Checking"), QStringLiteral("Savings")};
const QStringList kNewAccounts{QStringLiteral("Brokerage")};

void addAccount(Context& context, const QString& name)
{
    UnitOfWork work(context);
    context.insert<Accounts>()->setAccName(name);
    ASSERT_TRUE(work.save());
}

// The account names of the store at `path`, read by a connection of its own;
// "<unreadable>" when they cannot be read.
QStringList accountsIn(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    QStringList names{QStringLiteral("<unreadable>")};
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT \"accName\" FROM \"Accounts\" ORDER BY 1", -1, &query, nullptr) == SQLITE_OK) {
        names.clear();
        while (sqlite3_step(query) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return names;
}

// Breaks a store as a hostile archive's would be: its metadata table keyed by
// an id, so that no launch can bring it up to date.
void breakMetadata(const QString& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE \"ZentrovaMetadata\"; CREATE TABLE \"ZentrovaMetadata\" (\"id\" INTEGER PRIMARY KEY);",
                           nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The photos of a documents folder, each with its bytes.
QMap<QString, QByteArray> photosIn(const QString& folder)
{
    QMap<QString, QByteArray> photos;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        photos[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return photos;
}

class InterruptedRestoreTest : public PhoneShellTest
{
protected:
    void SetUp() override
    {
        PhoneShellTest::SetUp();
        writeOldStore();
        writeNewStore();
    }

    // The live store as a running program leaves it: "Savings" is only in its
    // "-wal", which must stay with the store it belongs to.
    void writeOldStore()
    {
        const QString side = m_side.filePath(QStringLiteral("Zentrova1.0.0.sqlite"));
        {
            Context earlier(ZentrovaModel::shared());
            ASSERT_TRUE(earlier.open(side));
            addAccount(earlier, kOldAccounts.at(0));
        }
        Context running(ZentrovaModel::shared());
        ASSERT_TRUE(running.open(side));
        addAccount(running, kOldAccounts.at(1));
        for (const char* companion : {"", "-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(side + QLatin1String(companion), storePath() + QLatin1String(companion)));
        ASSERT_GT(QFileInfo(storePath() + QStringLiteral("-wal")).size(), 0);
    }

    // The store a restore has checked, staged in the scratch folder.
    void writeNewStore()
    {
        const QString staging = QDir(ScratchFolder::pathIn(documents())).filePath(QStringLiteral("restore"));
        ASSERT_TRUE(QDir().mkpath(staging));
        newStore = QDir(staging).filePath(QStringLiteral("Zentrova1.0.0.sqlite"));
        Context other(ZentrovaModel::shared());
        ASSERT_TRUE(other.open(newStore));
        addAccount(other, kNewAccounts.at(0));
    }

    QStringList launchedAccounts()
    {
        launch();
        QStringList names;
        for (Accounts* account : context().fetch<Accounts>(nullptr, sortBy(&Accounts::accName)))
            names << account->accName();
        return names;
    }

    QStringList documentFiles() const
    {
        return QDir(documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString newStore;

private:
    QTemporaryDir m_side;
};

class InterruptedSwapTest : public InterruptedRestoreTest,
                            public ::testing::WithParamInterface<std::pair<Step, const char*>>
{
};

TEST_P(InterruptedSwapTest, TheNextLaunchFindsTheOldOrTheNewDataWhole)
{
    const Step diesAfter = GetParam().first;
    StoreSwap swap(storePath());
    swap.afterStep = [diesAfter](Step step) { return step != diesAfter; };
    swap.swapIn(newStore);

    const bool newStoreWasIn = diesAfter == Step::NewStoreMovedIn || diesAfter == Step::MarkerRemoved;
    EXPECT_EQ(launchedAccounts(), newStoreWasIn ? kNewAccounts : kOldAccounts);
    const QStringList files = documentFiles();
    EXPECT_FALSE(files.contains(QStringLiteral("Zentrova1.0.0.sqlite.swapping")));
    EXPECT_FALSE(files.contains(QString::fromLatin1(ScratchFolder::kFolderName)));
    EXPECT_EQ(files.contains(QStringLiteral("Zentrova1.0.0.sqlite.pre-restore")), newStoreWasIn);

    // And the launch after that finds the same.
    quit();
    EXPECT_EQ(launchedAccounts(), newStoreWasIn ? kNewAccounts : kOldAccounts);
}

const std::pair<Step, const char*> kSteps[] = {
    {Step::KeptFilesRemoved, "KeptFilesRemoved"}, {Step::MarkerWritten, "MarkerWritten"},
    {Step::WalSetAside, "WalSetAside"},           {Step::ShmSetAside, "ShmSetAside"},
    {Step::StoreSetAside, "StoreSetAside"},       {Step::NewStoreMovedIn, "NewStoreMovedIn"},
    {Step::MarkerRemoved, "MarkerRemoved"},
};

INSTANTIATE_TEST_SUITE_P(DiesAfter, InterruptedSwapTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.second); });

// The program's own restore of a real archive of a store and its photos,
// killed after each step of its swap (the photos' moves among them): the
// next launch finds the old store with its photos, or the new store with
// every photo of its own, never a mix; and the launch after it the same.
TEST(InterruptedPhotoRestoreTest, AKillAtAnyStepLeavesTheOldStoreWithItsPhotosOrTheNewWithAllOfItsOwn)
{
    const QString storeName = QStringLiteral("Zentrova1.0.0.sqlite");
    QTemporaryDir otherFolder;
    Context other(ZentrovaModel::shared());
    ASSERT_TRUE(other.open(QDir(otherFolder.path()).filePath(storeName)));
    addAccount(other, kNewAccounts.at(0));
    for (const char* name : {"New1.jpg", "New2.jpg", "New3.jpg", "Shared.jpg"})
        writeFile(QDir(otherFolder.path()).filePath(QLatin1String(name)), QByteArray("archived ") + name);
    ASSERT_TRUE(BackupArchive::rebuild(other));
    const QString archive = BackupArchive::archivePath(other);
    const QMap<QString, QByteArray> oldPhotos{{QStringLiteral("Old1.jpg"), "old"}, {QStringLiteral("Shared.jpg"), "live"}};
    QMap<QString, QByteArray> newPhotos = oldPhotos; // a photo that exists keeps the live one
    for (const char* name : {"New1.jpg", "New2.jpg", "New3.jpg"})
        newPhotos[QLatin1String(name)] = QByteArray("archived ") + name;

    int steps = 0;
    // The first run dies nowhere: it counts the steps.
    for (int diesAfter = 0; diesAfter <= steps; ++diesAfter) {
        const std::string what = "dies after step " + std::to_string(diesAfter);
        QTemporaryDir documents;
        const QString store = QDir(documents.path()).filePath(storeName);
        for (auto it = oldPhotos.cbegin(); it != oldPhotos.cend(); ++it)
            writeFile(QDir(documents.path()).filePath(it.key()), it.value());
        {
            Context live(ZentrovaModel::shared());
            ASSERT_TRUE(live.open(store));
            for (const QString& name : kOldAccounts)
                addAccount(live, name);
            BackupRestore restore(live);
            int step = 0;
            restore.afterSwapStep = [&](StoreSwap::Step) { return ++step != diesAfter; };
            restore.restore(archive);
            if (diesAfter == 0)
                steps = step; // 12 with three photos to add
        }
        bool isNew = false;
        for (int launch = 0; launch < 2; ++launch) {
            const OpenedStore opened = StoreOpening::open(ZentrovaModel::shared(), store, QString());
            ASSERT_TRUE(opened.context) << what;
            QStringList names;
            for (Accounts* account : opened.context->fetch<Accounts>(nullptr, sortBy(&Accounts::accName)))
                names << account->accName();
            if (launch == 0)
                isNew = names == kNewAccounts;
            EXPECT_EQ(names, isNew ? kNewAccounts : kOldAccounts) << what << ", launch " << launch;
            EXPECT_EQ(photosIn(documents.path()), isNew ? newPhotos : oldPhotos) << what << ", launch " << launch;
            const QStringList left = QDir(documents.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& name : left)
                EXPECT_FALSE(name.endsWith(QLatin1String(".swapping")) || name.endsWith(QLatin1String(".restore-photos"))
                             || name == QLatin1String(ScratchFolder::kFolderName))
                    << what << ": " << name.toStdString();
            StoreSwap::restoreOpened(store); // the launch finished
        }
        // Up to the new store's move the old one stays; from it on the new one is the user's.
        EXPECT_EQ(isNew, diesAfter == 0 || diesAfter >= 7) << what;
    }
    EXPECT_EQ(steps, 12);
}

// A store that a restore put in place and no launch can open (let in by an
// earlier version, or broken since) is put aside, and the user's data from
// before the restore comes back, with a word in the window.
TEST_F(InterruptedRestoreTest, ALaunchThatCannotOpenARestoredStoreBringsTheKeptOneBackAndSaysSo)
{
    breakMetadata(newStore);
    ASSERT_TRUE(StoreSwap(storePath()).swapIn(newStore));

    EXPECT_EQ(launchedAccounts(), kOldAccounts);
    const AlertView* alert = AlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Restore Undone"));
    EXPECT_TRUE(alert->message().contains(StoreSwap::refusedPath(storePath()))) << alert->message().toStdString();
    EXPECT_TRUE(QFileInfo::exists(StoreSwap::refusedPath(storePath())));
    EXPECT_FALSE(QFileInfo::exists(StoreSwap::keptPath(storePath())));
    addAccount(context(), QStringLiteral("Cash")); // the store from before takes changes again
}

// A launch killed while it loads a restored store (out of memory, power,
// kill -9) never finishes: the launch after it brings the kept store back and
// says so, rather than trying the restored store again at every launch. (A
// launch that finishes makes the restored store the user's for good: see the
// launches after an interrupted swap.)
TEST_F(InterruptedRestoreTest, TheLaunchAfterOneThatDiedOnARestoredStoreBringsTheKeptOneBackAndSaysSo)
{
    ASSERT_TRUE(StoreSwap(storePath()).swapIn(newStore));
    {
        // The program dies once its store is open, before anything else of the launch.
        const OpenedStore died = StoreOpening::open(ZentrovaModel::shared(), storePath(), QString());
        ASSERT_TRUE(died.context);
        EXPECT_TRUE(died.restoreUndone.isEmpty());
    }
    EXPECT_EQ(launchedAccounts(), kOldAccounts);
    const AlertView* alert = AlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Restore Undone"));
    EXPECT_TRUE(alert->message().contains(StoreSwap::refusedPath(storePath()))) << alert->message().toStdString();
    EXPECT_EQ(accountsIn(StoreSwap::refusedPath(storePath())), kNewAccounts);
    quit();
    EXPECT_EQ(launchedAccounts(), kOldAccounts) << "and the launch after that";
}

// A launch that brings the kept store back and is itself killed before the
// user reads why leaves "Restore Undone" to the next launch, which shows it
// until it is answered.
TEST_F(InterruptedRestoreTest, RestoreUndoneIsShownByTheLaunchAfterOneKilledBeforeItWasRead)
{
    breakMetadata(newStore);
    ASSERT_TRUE(StoreSwap(storePath()).swapIn(newStore));
    {
        // The launch that undoes the restore dies before its window shows.
        const OpenedStore died = StoreOpening::open(ZentrovaModel::shared(), storePath(), QString());
        ASSERT_TRUE(died.context);
        ASSERT_FALSE(died.restoreUndone.isEmpty());
    }
    EXPECT_EQ(launchedAccounts(), kOldAccounts);
    AlertView* alert = AlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Restore Undone"));
    EXPECT_TRUE(alert->message().contains(StoreSwap::refusedPath(storePath()))) << alert->message().toStdString();
    ASSERT_TRUE(alert->tapButton(QStringLiteral("OK")));

    quit();
    EXPECT_EQ(launchedAccounts(), kOldAccounts);
    for (const AlertView* open : AlertView::openAlerts())
        EXPECT_NE(open->title(), QStringLiteral("Restore Undone")) << "once read, it is not said again";
}

// The built program after a restore: a store it cannot open right after the
// restore gives way to the kept one; one it has opened since stays the
// user's store, and a failure to open it leaves every file as it is.
TEST_F(InterruptedRestoreTest, TheProgramRelaunchedAfterABadRestoreStartsOnTheDataFromBeforeIt)
{
    breakMetadata(newStore);
    ASSERT_TRUE(StoreSwap(storePath()).swapIn(newStore));
    const auto runProgram = [this] {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ZENTROVA_QUIT_AFTER_FIRST_SCREEN"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZENTROVA_BINARY), {QStringLiteral("--documents"), documents()});
        EXPECT_TRUE(program.waitForFinished(60000)) << "the program did not end";
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    };

    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(accountsIn(storePath()), kOldAccounts);
    EXPECT_TRUE(QFileInfo::exists(StoreSwap::refusedPath(storePath())));

    // The store from before the restore is now the one launches opened: when
    // it cannot be opened either, no other store takes its place.
    ASSERT_TRUE(QFile::copy(StoreSwap::refusedPath(storePath()), StoreSwap::keptPath(storePath())));
    breakMetadata(storePath());
    EXPECT_EQ(runProgram(), 1);
    EXPECT_EQ(accountsIn(StoreSwap::keptPath(storePath())), kNewAccounts);
}

TEST_F(InterruptedRestoreTest, AKeptStoreWithoutALiveOneIsBroughtBackRatherThanANewStoreMade)
{
    // What a restore of an earlier version left when it died between its renames.
    for (const char* companion : {"", "-wal", "-shm"}) {
        const QString live = storePath() + QLatin1String(companion);
        ASSERT_TRUE(QFile::rename(live, StoreSwap::keptPath(live)));
    }
    EXPECT_EQ(launchedAccounts(), kOldAccounts);
}

} // namespace
