// The money each budget period carries into the next.
#include "MaintenanceFixture.h"

using ::testing::ElementsAre;

namespace {

// Three months of "Auto" (a parent with the child "Auto: Gas") and "Dining",
// with expenses, a refund, an account transfer and budget transfers both ways.
class RolloverChainTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        autoCat = category(QStringLiteral("Auto"));
        gas = category(QStringLiteral("Auto: Gas"));
        dining = category(QStringLiteral("Dining"));

        autoBudget = budget(autoCat, 100, "Monthly", "2015-01-01");
        autoJan = period(autoBudget, "2015-01-01", "2015-01-31");
        autoFeb = period(autoBudget, "2015-02-01", "2015-02-28");
        period(autoBudget, "2015-03-01", "2015-03-31");
        gasBudget = budget(gas, 40, "Monthly", "2015-01-01");
        period(gasBudget, "2015-01-01", "2015-01-31");
        period(gasBudget, "2015-02-01", "2015-02-28");
        period(gasBudget, "2015-03-01", "2015-03-31");
        diningBudget = budget(dining, 50, "Monthly", "2015-01-01");
        BudgetItem* diningJan = period(diningBudget, "2015-01-01", "2015-01-31");
        BudgetItem* diningFeb = period(diningBudget, "2015-02-01", "2015-02-28");
        period(diningBudget, "2015-03-01", "2015-03-31");

        // January: 30 on Auto, 20 on its child, a refund of 10, 15 moved to Dining.
        expense(30, "2015-01-05 12:00:00", autoCat);
        expense(20, "2015-01-31 23:59:59", gas);
        income(10, "2015-01-20 09:00:00", autoCat);
        transaction("transfer", 500, "2015-01-21 09:00:00", autoCat); // between accounts: not spending
        transfer(autoJan, diningJan, 15);
        // February: 80 on Auto, 5 on gas, 25 received from Dining.
        expense(80, "2015-02-10 12:00:00", autoCat);
        expense(5, "2015-02-28 23:59:59", gas);
        transfer(diningFeb, autoFeb, 25);
        // March: its first second belongs to March.
        expense(10, "2015-03-01 00:00:00", autoCat);
    }

    Category* autoCat = nullptr;
    Category* gas = nullptr;
    Category* dining = nullptr;
    BudgetTemplate* autoBudget = nullptr;
    BudgetTemplate* gasBudget = nullptr;
    BudgetTemplate* diningBudget = nullptr;
    BudgetItem* autoJan = nullptr;
    BudgetItem* autoFeb = nullptr;
};

} // namespace

TEST_F(RolloverChainTest, ParentCountsItsChildrenTransfersAndRefunds)
{
    inAction([&] { zvdc->ReCountBudgetRollover(autoBudget); });
    // Feb: 10 + (0 + 100) - (30 + 20 + 15) = 45; Mar: 25 + (45 + 100) - (80 + 5) = 85.
    EXPECT_THAT(rolloversOf(autoBudget), ElementsAre(0.0, 45.0, 85.0));
}

TEST_F(RolloverChainTest, ChildCountsOnlyItsOwn)
{
    inAction([&] { zvdc->ReCountBudgetRollover(gasBudget); });
    // Feb: 40 - 20 = 20; Mar: 20 + 40 - 5 = 55.
    EXPECT_THAT(rolloversOf(gasBudget), ElementsAre(0.0, 20.0, 55.0));
}

TEST_F(RolloverChainTest, TransfersCountOnBothSides)
{
    inAction([&] { zvdc->ReCountBudgetRollover(diningBudget); });
    // Feb: 50 + 15 received = 65; Mar: 65 + 50 - 25 given = 90.
    EXPECT_THAT(rolloversOf(diningBudget), ElementsAre(0.0, 65.0, 90.0));
}

TEST_F(RolloverChainTest, RecountLeavesTheSaveToItsCaller)
{
    saveOrFail(*c);
    UnitOfWork action(*c);
    zvdc->ReCountBudgetRollover(autoBudget);
    EXPECT_TRUE(c->hasChanges());
    zvdc->ReCountBudgetRollover(nullptr); // a category without budget: nothing to do
    EXPECT_TRUE(action.save());
    EXPECT_FALSE(c->hasChanges());
}

TEST_F(RolloverChainTest, BudgetWithoutRolloverKeepsItsAmounts)
{
    autoBudget->setIsRollover(false);
    for (BudgetItem* p : periodsOf(autoBudget))
        p->setRolloverAmount(7);
    inAction([&] { zvdc->ReCountBudgetRollover(autoBudget); });
    EXPECT_THAT(rolloversOf(autoBudget), ElementsAre(7.0, 7.0, 7.0));
}

TEST_F(MaintenanceTest, OverspentPeriodCarriesANegativeAmount)
{
    Category* fun = category(QStringLiteral("Entertainment"));
    BudgetTemplate* b = budget(fun, 100, "Monthly", "2015-01-01");
    period(b, "2015-01-01", "2015-01-31");
    period(b, "2015-02-01", "2015-02-28");
    period(b, "2015-03-01", "2015-03-31");
    expense(150, "2015-01-15 12:00:00", fun);

    inAction([&] { zvdc->ReCountBudgetRollover(b); });

    // Jan overspent by 50; Feb spends nothing and passes 50 on.
    EXPECT_THAT(rolloversOf(b), ElementsAre(0.0, -50.0, 50.0));
}

TEST_F(MaintenanceTest, RolloverIsCountedInWholeCents)
{
    Category* coffee = category(QStringLiteral("Coffee"));
    BudgetTemplate* b = budget(coffee, 30.30, "Monthly", "2015-01-01");
    period(b, "2015-01-01", "2015-01-31");
    period(b, "2015-02-01", "2015-02-28");
    period(b, "2015-03-01", "2015-03-31");
    expense(10.10, "2015-01-10 12:00:00", coffee);
    expense(20.20, "2015-01-11 12:00:00", coffee);
    expense(0.1, "2015-02-10 12:00:00", coffee);
    expense(0.2, "2015-02-11 12:00:00", coffee);

    inAction([&] { zvdc->ReCountBudgetRollover(b); });

    // January spends exactly its amount; February carries 30.00 on.
    EXPECT_THAT(rolloversOf(b), ElementsAre(0.0, 0.0, 30.0));
}
