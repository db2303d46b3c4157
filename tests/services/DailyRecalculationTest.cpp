// The daily recalculation as the shells run it: budgets, recurring copies and
// the reminder count. Run twice in a row, the second run changes nothing.
#include "MaintenanceFixture.h"

namespace {

// The bool parameter is handed on to recalculateDaily(), so each test runs once for either value.
class DailyRecalculationTest : public MaintenanceTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        settings(true);
        Accounts* wallet = account(QStringLiteral("Wallet"));
        Category* dining = category(QStringLiteral("Dining"));
        Category* gas = category(QStringLiteral("Auto: Gas"));
        BudgetTemplate* diningBudget = budget(dining, 200, "Monthly", "2015-01-01");
        period(diningBudget, "2015-01-01", "2015-01-31");
        BudgetTemplate* gasBudget = budget(gas, 30, "Weekly", "2015-01-04");
        period(gasBudget, "2015-01-04", "2015-01-10");
        budget(category(QStringLiteral("Travel")), 500, "No Cycle", "2015-01-01");
        // Five rules, one for each cycle name, are the only transactions before the first run.
        for (const char* cycle : {"Daily", "Weekly", "Semimonthly", "Monthly", "Every Year"}) {
            Transaction* rule = expense(12, "2015-01-10 09:00:00", dining, wallet);
            rule->setRecurringType(QString::fromLatin1(cycle));
        }
        BillRule* bill = c->insert<BillRule>();
        // One week before 20 March is 13 March. At the clock's 15 March the reminder is already
        // due, which makes this bill the single one counted.
        bill->setStartDate(at("2015-03-20 09:00:00"));
        bill->setRemind(QStringLiteral("1 week before"));
        bill->setAmountDue(80);
        saveOrFail(*c);
        // By this date both budget periods have ended and the rules date from January, so the
        // first run has periods to add and copies to make.
        setNow("2015-03-15 18:00:00");
    }

    int recalculate()
    {
        inAction([&] { zvdc->recalculateDaily(GetParam()); });
        return zvdc->getNeedRemindCount();
    }
};

} // namespace

TEST_P(DailyRecalculationTest, SecondRunChangesNothing)
{
    EXPECT_EQ(recalculate(), 1);
    // Nothing may be left pending, so the run has to save its own work.
    EXPECT_FALSE(c->hasChanges());
    // These totals are taken after the first run and serve as the baseline for the second.
    const int transactions = countOf<Transaction>();
    const int periods = countOf<BudgetItem>();
    const size_t notes = notices.notes.size();
    const size_t announced = notifications.scheduled.size();
    // More than the five rules from SetUp proves that copies were made; without this check, a run
    // that does nothing would pass the comparisons below.
    EXPECT_GT(transactions, 5);
    EXPECT_EQ(notes, 2u);

    EXPECT_EQ(recalculate(), 1);
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(countOf<Transaction>(), transactions);
    EXPECT_EQ(countOf<BudgetItem>(), periods);
    EXPECT_EQ(notices.notes.size(), notes);
    EXPECT_EQ(notifications.scheduled.size(), announced);
    EXPECT_TRUE(notices.failures.empty());
}

// The new periods and the copies are one operation: written by one save.
TEST_P(DailyRecalculationTest, MakesOneSave)
{
    int saves = 0;
    // Adds 1 for a change caused by a save and 0 for any other cause. The observer is registered
    // after SetUp has saved, so that save is not counted.
    c->addChangeObserver([&](const ContextChanges& changes) { saves += changes.cause == ContextChanges::Cause::Save; });
    recalculate();
    EXPECT_EQ(saves, 1);
    EXPECT_GT(countOf<Transaction>(), 5);
}

// Bool() supplies false and true.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, DailyRecalculationTest, ::testing::Bool());
