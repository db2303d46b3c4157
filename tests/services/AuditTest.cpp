// Money that must stay consistent when records go, when amounts are summed and
// when the clocks change: a bill paid by a split, the transfers of a budget
// that lost its category, bills paid in several parts, and budget weeks that
// hold a change of the clocks.
#include "MaintenanceFixture.h"

using ::testing::ElementsAre;

// A bill payment that the user turned into a split: deleting one part pays the
// bill less by that part, and when the split dissolves, the part that is left
// pays the bill in its place.
TEST_F(MaintenanceTest, BillPaidBySplitIsPaidLessWhenAPartGoes)
{
    struct Case
    {
        std::vector<double> parts;
        int deleted;
        double paidAfter;
        int payingPart; // -1: the split itself still pays
    } cases[] = {
        {{30, 20, 10}, 2, 50, -1},
        {{30, 20}, 1, 30, 0},
        {{30, 20}, 0, 20, 1},
    };
    Accounts* wallet = account(QStringLiteral("Wallet"));
    Category* dining = category(QStringLiteral("Dining"));
    for (const Case& k : cases) {
        double total = 0;
        for (double amount : k.parts)
            total += amount;
        Transaction* split = expense(total, "2015-01-10 12:00:00", nullptr, wallet);
        QList<Transaction*> parts;
        for (double amount : k.parts) {
            parts << expense(amount, "2015-01-10 12:00:00", dining, wallet);
            parts.last()->setParTransaction(split);
        }
        BillRule* bill = c->insert<BillRule>();
        bill->setAmountDue(100);
        bill->setAmountPaid(total);
        bill->setHasPaid(true);
        split->setBillItem(bill);
        saveOrFail(*c);

        inAction([&] { zvdc->deleteTransactionRel(parts[k.deleted]); });

        const Transaction* payment = k.payingPart < 0 ? split : parts[k.payingPart];
        EXPECT_FALSE(payment->isDeleted()) << k.parts.size() << " parts";
        EXPECT_EQ(payment->billItem(), bill) << k.parts.size() << " parts";
        EXPECT_EQ(bill->amountPaid(), k.paidAfter) << k.parts.size() << " parts";
        EXPECT_EQ(payment->amount(), k.paidAfter) << k.parts.size() << " parts";
        EXPECT_TRUE(bill->hasPaid()) << k.parts.size() << " parts";
        EXPECT_FALSE(c->hasChanges());

        for (Transaction* t : c->fetch<Transaction>())
            c->deleteObject(t);
        c->deleteObject(bill);
        saveOrFail(*c);
    }
}

// A budget whose category was deleted outside the cascade leaves with its
// periods and their transfers; the budget that received money from it no
// longer counts that money.
TEST_F(MaintenanceTest, LaunchRepairRemovesAnOrphanBudgetWithItsPeriodsAndTransfers)
{
    BudgetTemplate* orphan = budget(nullptr, 100, "Monthly", "2015-01-01");
    BudgetItem* orphanJan = period(orphan, "2015-01-01", "2015-01-31");
    BudgetItem* orphanFeb = period(orphan, "2015-02-01", "2015-02-28");
    BudgetTemplate* dining = budget(category(QStringLiteral("Dining")), 100, "Monthly", "2015-01-01");
    BudgetItem* diningJan = period(dining, "2015-01-01", "2015-01-31");
    period(dining, "2015-02-01", "2015-02-28");
    BudgetTransfer* received = transfer(orphanJan, diningJan, 25);
    BudgetTransfer* given = transfer(diningJan, orphanFeb, 5);
    inAction([&] { zvdc->ReCountBudgetRollover(dining); });
    EXPECT_THAT(rolloversOf(dining), ElementsAre(0.0, 120.0));
    saveOrFail(*c);

    inAction([&] { zvdc->CheckErrorBudget(); });

    EXPECT_TRUE(orphan->isDeleted());
    EXPECT_TRUE(orphanJan->isDeleted());
    EXPECT_TRUE(orphanFeb->isDeleted());
    EXPECT_TRUE(received->isDeleted());
    EXPECT_TRUE(given->isDeleted());
    EXPECT_TRUE(diningJan->toTransfer().isEmpty());
    EXPECT_TRUE(diningJan->fromTransfer().isEmpty());
    EXPECT_THAT(rolloversOf(dining), ElementsAre(0.0, 100.0));
    EXPECT_FALSE(c->hasChanges());

    reopen();
    for (const BudgetItem* p : c->fetch<BudgetItem>())
        EXPECT_NE(p->budgetTemplate(), nullptr) << text(p->startDate());
}

// Amounts are money: a bill paid in parts whose binary sum falls a hair short
// of the amount due (10.10 + 20.20 is 30.299999999999997) is paid in full.
TEST_F(MaintenanceTest, BillPaidInPartsNeedsNoReminder)
{
    struct Case
    {
        double amountDue;
        double amountPaid;
        bool counts;
    } cases[] = {
        {30.30, 10.10 + 20.20, false},
        {0.80, 0.70 + 0.10, false},
        {30.30, 30.29, true},
        {30.30, 30.31, false},
    };
    setNow("2015-03-10 12:00:00");
    for (const Case& k : cases) {
        BillRule* bill = c->insert<BillRule>();
        bill->setRemind(QStringLiteral("on date of event"));
        bill->setStartDate(at("2015-03-01 09:00:00"));
        bill->setAmountDue(k.amountDue);
        bill->setAmountPaid(k.amountPaid);
        EXPECT_EQ(zvdc->getNeedRemindCount(), k.counts ? 1 : 0) << k.amountPaid << " of " << k.amountDue;
        c->deleteObject(bill);
    }
}

// Weeks that hold a change of the clocks (27 March and 30 October 2016 in
// Berlin) have 167 and 169 hours; their periods still run from a day's first
// second to a day's last, and the boundary seconds count on their own side.
TEST_F(MaintenanceTest, WeeklyPeriodsAcrossClockChangesCountTheirBoundarySeconds)
{
    struct Case
    {
        const char* start;
        const char* endDate;
        std::vector<std::string> spans;
        const char* lastSecondOfFirst;
        const char* firstSecondOfSecond;
        const char* lastSecondOfSecond;
        const char* firstSecondOfThird;
    } cases[] = {
        {"2016-03-20", "2016-03-28 12:00:00",
         {"2016-03-20 00:00:00 - 2016-03-26 23:59:59", "2016-03-27 00:00:00 - 2016-04-02 23:59:59",
          "2016-04-03 00:00:00 - 2016-04-09 23:59:59"},
         "2016-03-26 23:59:59", "2016-03-27 00:00:00", "2016-04-02 23:59:59", "2016-04-03 00:00:00"},
        {"2016-10-23", "2016-10-31 12:00:00",
         {"2016-10-23 00:00:00 - 2016-10-29 23:59:59", "2016-10-30 00:00:00 - 2016-11-05 23:59:59",
          "2016-11-06 00:00:00 - 2016-11-12 23:59:59"},
         "2016-10-29 23:59:59", "2016-10-30 00:00:00", "2016-11-05 23:59:59", "2016-11-06 00:00:00"},
    };
    for (const Case& k : cases) {
        Category* dining = category(QStringLiteral("Dining ") + QString::fromLatin1(k.start));
        BudgetTemplate* b = budget(dining, 100, "Weekly", k.start);
        expense(10, k.lastSecondOfFirst, dining);
        expense(20, k.firstSecondOfSecond, dining);
        expense(5, k.lastSecondOfSecond, dining);
        expense(1, k.firstSecondOfThird, dining);

        inAction([&] { zvdc->autoGenCycleBudgetItem(b, at(k.endDate), false); });

        EXPECT_EQ(spansOf(b), k.spans) << k.start;
        // Second week: 100 - 10; third: 90 + 100 - (20 + 5).
        EXPECT_THAT(rolloversOf(b), ElementsAre(0.0, 90.0, 165.0)) << k.start;
    }
}
