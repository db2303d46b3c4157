// A save that fails is logged and the whole action is undone: nothing of it is
// written, and nothing is left for a later save. The maintenance inside it
// reports nothing itself: the action that saves reports the failure once.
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
    EXPECT_FALSE(runAsAction(*c, [&] { zvdc->AutoFillTransactionData(); }));
    qInstallMessageHandler(previous);

    EXPECT_TRUE(notices.failures.empty());
    ASSERT_EQ(g_log.size(), 1);
    EXPECT_TRUE(g_log.first().startsWith(QStringLiteral("Unresolved error ")));
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(countOf<Transaction>(), 1);
    EXPECT_EQ(rule->dateTime(), at("2015-03-01 10:00:00"));

    // The next run makes the copies once, from the saved state.
    refuseNewTransactions(storePath(), false);
    inAction([&] { zvdc->AutoFillTransactionData(); });
    EXPECT_EQ(countOf<Transaction>(), 4);
    inAction([&] { zvdc->AutoFillTransactionData(); });
    EXPECT_EQ(countOf<Transaction>(), 4);
    reopen();
    EXPECT_EQ(countOf<Transaction>(), 4);
}
