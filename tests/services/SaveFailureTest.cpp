// A save that fails is logged and reported, and the whole operation is undone:
// nothing of it is written, and nothing is left for a later save.
#include "MaintenanceFixture.h"
#include "RefusedWrites.h"

namespace {

QStringList g_log;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log << message;
}

} // namespace

TEST_F(MaintenanceTest, FailedSaveIsReportedAndRolledBack)
{
    settings(false);
    Transaction* rule = expense(10, "2015-03-01 10:00:00", category(QStringLiteral("Dining")));
    rule->setRecurringType(QStringLiteral("Daily"));
    saveOrFail(*c);
    refuseNewTransactions(storePath(), true);
    setNow("2015-03-04 12:00:00");

    g_log.clear();
    QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    zvdc->AutoFillTransactionData();
    qInstallMessageHandler(previous);

    ASSERT_EQ(notices.failures.size(), 1u);
    ASSERT_EQ(g_log.size(), 1);
    EXPECT_TRUE(g_log.first().startsWith(QStringLiteral("Unresolved error ")));
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(countOf<Transaction>(), 1);
    EXPECT_EQ(rule->dateTime(), at("2015-03-01 10:00:00"));

    // The next run makes the copies once, from the saved state.
    refuseNewTransactions(storePath(), false);
    zvdc->AutoFillTransactionData();
    EXPECT_EQ(countOf<Transaction>(), 4);
    zvdc->AutoFillTransactionData();
    EXPECT_EQ(countOf<Transaction>(), 4);
    reopen();
    EXPECT_EQ(countOf<Transaction>(), 4);
}
