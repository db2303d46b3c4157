#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <functional>
#include <utility>

#include <sqlite3.h>

#include "TempDocuments.h"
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
        for (QProcess* p : {&m_first, &m_second}) {
            p->kill();
            p->waitForFinished(5000);
        }
        TempDocumentsTest::TearDown();
    }

    QString storePath() const { return ZentrovaAppDelegate::storePathIn(documents()); }

    void start(QProcess& process)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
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

    QProcess m_first;
    QProcess m_second;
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
