// Damaged or hand-edited stores: the maintenance does bounded work on them.
#include "MaintenanceFixture.h"

#include "services/BillOccurrences.h"

namespace {

class HostileDataTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        settings(false);
        dining = category(QStringLiteral("Dining"));
        wallet = account(QStringLiteral("Wallet"));
        setNow("2015-03-10 12:00:00");
    }

    Category* dining = nullptr;
    Accounts* wallet = nullptr;
};

} // namespace

TEST_F(HostileDataTest, DeletingFromALoopOfSplitParentsEnds)
{
    for (const int length : {1, 2, 3}) {
        QList<Transaction*> loop;
        for (int i = 0; i < length; ++i)
            loop.append(expense(10, "2015-01-10 12:00:00", dining, wallet));
        for (int i = 0; i < length; ++i)
            loop[i]->setParTransaction(loop[(i + 1) % length]);
        Transaction* bystander = expense(5, "2015-01-11 12:00:00", dining, wallet);
        saveOrFail(*c);

        inAction([&] { zvdc->deleteTransactionRel(loop[0]); });
        for (const Transaction* t : loop)
            EXPECT_TRUE(t->isDeleted()) << "loop of " << length;
        EXPECT_FALSE(bystander->isDeleted());
        EXPECT_FALSE(c->hasChanges()) << "loop of " << length;
        c->deleteObject(bystander);
        saveOrFail(*c);
    }
}

TEST_F(HostileDataTest, DatesOutsideTheLedgerYearsMakeNothing)
{
    for (const char* when : {"0001-01-01 10:00:00", "1850-06-01 10:00:00"}) {
        // A daily rule dated centuries back makes no copies and keeps its date.
        Transaction* rule = expense(12.5, when, dining, wallet);
        rule->setRecurringType(QStringLiteral("Daily"));
        inAction([&] { zvdc->autoInsertTransaction(rule); });
        EXPECT_EQ(countOf<Transaction>(), 1) << when;
        EXPECT_EQ(rule->dateTime(), at(when));

        // A budget starting then gets no periods, neither made nor added.
        BudgetTemplate* b = budget(dining, 100, "Daily", when);
        inAction([&] { zvdc->autoGenCycleBudgetItem(b, at("2015-03-10 12:00:00"), false); });
        inAction([&] { zvdc->AutoFillBudgetData(false); });
        inAction([&] { zvdc->AutoFillBudgetData(true); });
        EXPECT_TRUE(periodsOf(b).isEmpty()) << when;

        // A daily bill from then has no occurrences in any range.
        BillRule* bill = c->insert<BillRule>();
        bill->setBillType(QStringLiteral("expense"));
        bill->setCycle(QStringLiteral("Daily"));
        bill->setIsRule(true);
        bill->setStartDate(at(when));
        EXPECT_TRUE(BillOccurrences::dueDatesOf(bill, at("2015-03-01"), at("2015-03-31 23:59:59")).isEmpty()) << when;

        c->deleteObject(rule);
        c->deleteObject(b);
        c->deleteObject(bill);
        saveOrFail(*c);
    }
    // A budget ending far beyond the ledger years gets no periods either.
    BudgetTemplate* b = budget(dining, 100, "Daily", "2015-03-01");
    inAction([&] { zvdc->autoGenCycleBudgetItem(b, at("9999-12-31 12:00:00"), false); });
    EXPECT_TRUE(periodsOf(b).isEmpty());
}
