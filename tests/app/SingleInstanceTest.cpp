#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <functional>
#include <utility>

#include <csignal>
#include <sqlite3.h>
#include <unistd.h>

#include "TempDocuments.h"
#include "UsualFileMask.h"
#include "app/SingleInstance.h"
#include "app/ZentrovaAppDelegate.h"

namespace {

// A count from the store through a read-only connection of its own; -1 while
// the store or the table is not there yet.
int countRows(const QString& storePath, const char* table)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(storePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = QByteArray("SELECT count(*) FROM \"") + table + '"';
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

// Runs the event loop until `done` holds or `ms` have passed; returns `done`.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return done();
}

} // namespace

class SingleInstanceTest : public TempDocumentsTest
{
protected:
    void TearDown() override
    {
        for (QProcess* p : {&m_first, &m_second, &m_third}) {
            p->kill();
            p->waitForFinished(5000);
        }
        QFile::setPermissions(documents(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TempDocumentsTest::TearDown();
    }

    QString storePath() const { return ZentrovaAppDelegate::storePathIn(documents()); }

    // `asUser`: the program runs without the rights of the superuser, so
    // that the permission bits of the documents folder hold for it.
    void start(QProcess& process, bool asUser = false)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        if (asUser && ::geteuid() == 0) {
            process.setChildProcessModifier([] {
                constexpr gid_t kNobody = 65534;
                if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                    ::_exit(126);
            });
        }
        process.start(QStringLiteral(ZENTROVA_BINARY), {QStringLiteral("--documents"), documents()});
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // Waits until the running program has made its settings row and seeded its categories.
    void waitForLaunch()
    {
        ASSERT_TRUE(waitFor([this] {
            return countRows(storePath(), "Setting") == 1 && countRows(storePath(), "Category") > 0;
        }, 30000));
        // Seeding is over once the count stays put.
        int seen = -1;
        ASSERT_TRUE(waitFor([&] {
            const int now = countRows(storePath(), "Category");
            QThread::msleep(300);
            return std::exchange(seen, now) == now;
        }, 30000));
    }

    // The documents folder as programs started `asUser` see it: open to
    // them, or read-only (its files stay theirs and writable, so only the
    // lock cannot be made or removed).
    void setFolderWritable(bool writable)
    {
        const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(documents(), writable ? readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther
                                                    : readable);
    }

    QProcess m_first;
    QProcess m_second;
    QProcess m_third;
};

TEST_F(SingleInstanceTest, ASecondLaunchOnTheSameStoreLeavesItToTheFirst)
{
    start(m_first);
    waitForLaunch();
    const int categories = countRows(storePath(), "Category");
    ASSERT_GT(categories, 0);

    start(m_second);
    ASSERT_TRUE(m_second.waitForFinished(15000));
    EXPECT_EQ(m_second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_second.exitCode(), 0) << m_second.readAllStandardError().toStdString();
    EXPECT_EQ(m_first.state(), QProcess::Running);
    // The second launch neither seeded nor repaired anything.
    EXPECT_EQ(countRows(storePath(), "Setting"), 1);
    EXPECT_EQ(countRows(storePath(), "Category"), categories);
}

TEST_F(SingleInstanceTest, ALockLeftByAKilledProgramIsTakenOver)
{
    start(m_first);
    waitForLaunch();
    m_first.kill();
    ASSERT_TRUE(m_first.waitForFinished(5000));

    start(m_second);
    EXPECT_FALSE(m_second.waitForFinished(3000)) << "the second launch ended: " << m_second.exitCode();
    EXPECT_EQ(m_second.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, TheRunningProgramIsAskedForItsWindow)
{
    SingleInstance running(storePath());
    ASSERT_TRUE(running.claim());
    int activations = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&activations] { ++activations; });

    SingleInstance later(storePath());
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(later.activateRunning());
    EXPECT_TRUE(waitFor([&activations] { return activations == 1; }, 5000));

    // Another store is another program's business.
    SingleInstance elsewhere(documentsFile(QStringLiteral("other/Zentrova1.0.0.sqlite")));
    EXPECT_TRUE(elsewhere.claim());
}

// A lock left by a killed program, in a folder that does not let it be
// removed: the launch runs instead of taking it for a running program, and a
// later launch finds this one.
TEST_F(SingleInstanceTest, AStaleLockThatCannotBeRemovedClaimsNoRunningProgram)
{
    setFolderWritable(true);
    start(m_first, true);
    waitForLaunch();
    m_first.kill();
    ASSERT_TRUE(m_first.waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(storePath() + QStringLiteral(".lock")));
    setFolderWritable(false);

    start(m_second, true);
    EXPECT_FALSE(m_second.waitForFinished(3000))
        << "the second launch ended: " << m_second.exitCode() << " " << m_second.readAllStandardError().toStdString();
    ASSERT_EQ(m_second.state(), QProcess::Running);

    start(m_third, true);
    ASSERT_TRUE(m_third.waitForFinished(15000));
    EXPECT_EQ(m_third.exitCode(), 0) << m_third.readAllStandardError().toStdString();
    EXPECT_EQ(m_second.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, TheProgramTakesItsLockAlongWhenAskedToEnd)
{
    start(m_first);
    waitForLaunch();
    ASSERT_TRUE(QFile::exists(storePath() + QStringLiteral(".lock")));

    m_first.terminate();
    ASSERT_TRUE(m_first.waitForFinished(10000));
    EXPECT_EQ(m_first.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(storePath() + QStringLiteral(".lock")));
}

TEST_F(SingleInstanceTest, ALaunchThroughALinkedFolderFindsTheRunningProgram)
{
    SingleInstance running(storePath());
    ASSERT_TRUE(running.claim());
    int activations = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&activations] { ++activations; });

    const QString link = documentsFile(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(documents(), link));
    SingleInstance later(ZentrovaAppDelegate::storePathIn(link));
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(later.activateRunning());
    EXPECT_TRUE(waitFor([&activations] { return activations == 1; }, 5000));
}

// A program on the store that does not answer (ending, its window gone, or
// stopped) is not taken for one that showed its window: a launch meanwhile
// waits for it, and opens once it has gone.
TEST_F(SingleInstanceTest, ALaunchWhileTheProgramOnTheStoreDoesNotAnswerWaitsForItAndOpens)
{
    start(m_first);
    waitForLaunch();
    ASSERT_EQ(::kill(pid_t(m_first.processId()), SIGSTOP), 0);

    start(m_second);
    EXPECT_FALSE(m_second.waitForFinished(5000))
        << "the second launch ended without a window: " << m_second.exitCode() << " "
        << m_second.readAllStandardError().toStdString();

    // Gone without a word: a stopped program could still answer once woken.
    m_first.kill();
    ASSERT_TRUE(m_first.waitForFinished(10000));
    // The second launch takes the store once the first has let go of it.
    QLockFile lock(storePath() + QStringLiteral(".lock"));
    qint64 owner = 0;
    QString host;
    QString app;
    EXPECT_TRUE(waitFor([&] { return lock.getLockInfo(&owner, &host, &app) && owner == m_second.processId(); }, 30000));
    EXPECT_EQ(m_second.state(), QProcess::Running);
}

// The same in one process: a holder that has stopped answering is waited
// for, and the store is claimed once it has let go.
TEST_F(SingleInstanceTest, AHolderThatStoppedAnsweringIsWaitedForUntilItLetsGo)
{
    auto running = std::make_unique<SingleInstance>(storePath());
    ASSERT_TRUE(running->claim());
    running->stopAnswering();

    SingleInstance later(storePath());
    EXPECT_FALSE(later.claim());
    EXPECT_FALSE(later.activateRunning());
    EXPECT_EQ(later.waitForStore(300), SingleInstance::Wait::StillHeld);
    running.reset();
    EXPECT_EQ(later.waitForStore(5000), SingleInstance::Wait::Claimed);
}

// The lock names the process, its host and its machine: only the user may
// read it, whether it is made new or taken over from a program that died.
TEST_F(SingleInstanceTest, TheLockFileIsTheUsersAlone)
{
    const UsualFileMask mask;
    const QString lock = storePath() + QStringLiteral(".lock");
    {
        SingleInstance running(storePath());
        ASSERT_TRUE(running.claim());
        EXPECT_EQ(UsualFileMask::modeOf(lock), 0600) << "a new lock";
    }
    ASSERT_FALSE(QFile::exists(lock));
    // A lock of a program that is gone (no process has this number), readable by all.
    QFile left(lock);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("4194305\nzentrova\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    ASSERT_EQ(UsualFileMask::modeOf(lock), 0644);
    SingleInstance taking(storePath());
    ASSERT_TRUE(taking.claim());
    EXPECT_EQ(UsualFileMask::modeOf(lock), 0600) << "a lock taken over";
}

// Taking over a dead program's lock goes through a second lock file beside
// it: a launch killed in between leaves "<lock>.rmlock" in the documents
// folder, and the next launch removes it, unless a live launch holds it.
TEST_F(SingleInstanceTest, ATakeoverLockLeftByAKilledLaunchIsRemovedByTheNext)
{
    const QString takeover = storePath() + QStringLiteral(".lock.rmlock");
    {
        // Of a launch that is gone (no process has this number).
        QFile left(takeover);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("4194305\nzentrova\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    {
        SingleInstance launch(storePath());
        ASSERT_TRUE(launch.claim());
        EXPECT_FALSE(QFile::exists(takeover));
    }

    QLockFile held(takeover); // a launch taking over right now
    ASSERT_TRUE(held.tryLock(0));
    SingleInstance launch(storePath());
    ASSERT_TRUE(launch.claim());
    EXPECT_TRUE(QFile::exists(takeover));
    EXPECT_TRUE(held.isLocked());
}
