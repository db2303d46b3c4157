// A save that fails is logged and reported; nothing is thrown away and the
// program goes on.
#include "MaintenanceFixture.h"

#include <sqlite3.h>

namespace {

QStringList g_log;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log << message;
}

// Another connection makes every new transaction row fail to be written.
void setRefuseNewTransactions(const QString& path, bool refuse)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const char* sql = refuse ? "CREATE TRIGGER refuse BEFORE INSERT ON \"Transaction\" "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
                             : "DROP TRIGGER refuse;";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace

TEST_F(MaintenanceTest, FailedSaveIsReportedAndKeepsTheChanges)
{
    settings(false);
    Transaction* rule = expense(10, "2015-03-01 10:00:00", category(QStringLiteral("Dining")));
    rule->setRecurringType(QStringLiteral("Daily"));
    saveOrFail(*c);
    setRefuseNewTransactions(storePath(), true);
    setNow("2015-03-04 12:00:00");

    g_log.clear();
    QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    zvdc->AutoFillTransactionData();
    qInstallMessageHandler(previous);

    ASSERT_EQ(notices.failures.size(), 1u);
    ASSERT_EQ(g_log.size(), 1);
    EXPECT_TRUE(g_log.first().startsWith(QStringLiteral("Unresolved error ")));
    EXPECT_TRUE(c->hasChanges());
    EXPECT_EQ(countOf<Transaction>(), 4);

    // A second run makes no second set of copies from the unsaved state.
    zvdc->AutoFillTransactionData();
    EXPECT_EQ(countOf<Transaction>(), 4);

    setRefuseNewTransactions(storePath(), false);
    reopen();
    EXPECT_EQ(countOf<Transaction>(), 4);
}
