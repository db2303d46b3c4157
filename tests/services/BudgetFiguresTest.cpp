// The figures of budget lists: current periods, spending and income with
// children and transfers, rollover, header totals, and the progress bar.
#include "MaintenanceFixture.h"

#include "services/BudgetAvailable.h"
#include "services/BudgetFigures.h"
#include "services/BudgetProgressBar.h"

using ::testing::ElementsAre;

namespace {

// Expected sums are added as doubles and converted once, so the comparisons count on fromAmount()
// to absorb binary rounding: 10.10 + 20.20 need not equal 30.30 as a double.
Money money(double amount) { return Money::fromAmount(amount); }

// "Auto" (with the child "Auto: Gas") and "Dining", monthly old-style budgets
// over January to March 2015.
class OldStyleFiguresTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        autoCat = category(QStringLiteral("Auto"));
        gas = category(QStringLiteral("Auto: Gas"));
        dining = category(QStringLiteral("Dining"));
        // The three amounts add up to 190, the total the list tests start from before rollover,
        // income and spending.
        autoBudget = monthly(autoCat, 100);
        gasBudget = monthly(gas, 40);
        diningBudget = monthly(dining, 50);
    }

    // The periods adjoin without gaps, and the tests address them by position: 0 is January, 1
    // February and 2 March. Ends are bare dates, so whether the last day counts as a whole is up
    // to the code under test.
    BudgetTemplate* monthly(Category* cat, double amount, bool rollover = true)
    {
        BudgetTemplate* b = budget(cat, amount, "Monthly", "2015-01-01", rollover);
        period(b, "2015-01-01", "2015-01-31");
        period(b, "2015-02-01", "2015-02-28");
        period(b, "2015-03-01", "2015-03-31");
        return b;
    }

    BudgetItem* periodOf(const BudgetTemplate* b, int index) const { return periodsOf(b).at(index); }

    BudgetListFigures listOn(const char* day)
    {
        return BudgetFigures::oldStyleList(*c, at(day));
    }

    // The reference points into `list`, so the list has to be kept in a variable while the row is
    // used. A missing row is reported as a failure and the first row is returned to let the test
    // go on, which needs a list with at least one row.
    static const BudgetCountClass& rowOf(const BudgetListFigures& list, const BudgetTemplate* b)
    {
        for (const BudgetCountClass& row : list.rows)
            if (row.bt == b)
                return row;
        ADD_FAILURE() << "no row";
        return list.rows.first();
    }

    Category* autoCat = nullptr;
    Category* gas = nullptr;
    Category* dining = nullptr;
    BudgetTemplate* autoBudget = nullptr;
    BudgetTemplate* gasBudget = nullptr;
    BudgetTemplate* diningBudget = nullptr;
};

} // namespace

TEST_F(OldStyleFiguresTest, CurrentPeriodHoldsTheWholeOfItsFirstAndLastDay)
{
    // A period of -1 stands for no current period, for which null is expected. The other numbers
    // are positions in the order monthly() creates.
    struct Case { const char* today; int period; };
    const Case cases[] = {
        {"2015-01-01 00:00:00", 0},
        {"2015-01-31 23:59:59", 0},
        {"2015-02-28 23:59:59", 1},
        {"2015-03-01 00:00:00", 2},
        {"2014-12-31 23:59:59", -1},
        {"2015-04-01 00:00:00", -1},
    };
    for (const Case& k : cases) {
        const BudgetItem* expected = k.period < 0 ? nullptr : periodOf(autoBudget, k.period);
        EXPECT_EQ(BudgetFigures::currentPeriod(autoBudget, at(k.today)), expected) << k.today;
    }

    // Overlapping periods: the one that starts latest.
    BudgetItem* overlap = period(autoBudget, "2015-02-15", "2015-03-15");
    // February 20 lies both in the February period and in the one from February 15 to March 15.
    // The second starts later and wins.
    EXPECT_EQ(BudgetFigures::currentPeriod(autoBudget, at("2015-02-20 12:00:00")), overlap);
}

TEST_F(OldStyleFiguresTest, ParentCountsItsChildrenAndTransfersBothWays)
{
    // The first and the last second of February both belong to the period, while the expense one
    // second before it, on January 31, does not.
    expense(30, "2015-02-01 00:00:00", autoCat);
    expense(20.20, "2015-02-28 23:59:59", gas);
    income(10.10, "2015-02-10 12:00:00", autoCat);
    expense(99, "2015-01-31 23:59:59", autoCat);                    // January
    transaction("transfer", 500, "2015-02-10 12:00:00", autoCat);    // between accounts
    transfer(periodOf(autoBudget, 1), periodOf(diningBudget, 1), 15); // Auto gives Dining 15
    transfer(periodOf(diningBudget, 1), periodOf(autoBudget, 1), 5);  // and takes 5 back
    // Later the same day than the moment the list is made for, and still counted: spending covers
    // the whole current period, not just the time up to now.
    expense(7, "2015-02-14 19:00:00", dining);

    const BudgetListFigures list = listOn("2015-02-14 12:00:00");

    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_EQ(list.rows[0].bt, autoBudget); // by category name
    EXPECT_EQ(list.rows[1].bt, gasBudget);
    EXPECT_EQ(list.rows[2].bt, diningBudget);
    // Counts the budgets that have a current period. It is 3 here and 0 in the April test, where
    // the rows remain but no period is current.
    EXPECT_EQ(list.currentBudgetItem, 3);

    const BudgetCountClass& autoRow = rowOf(list, autoBudget);
    EXPECT_EQ(autoRow.btTotalExpense, money(30 + 20.20 + 15));
    EXPECT_EQ(autoRow.btTotalIncome, money(10.10 + 5));
    // 100 and 15.10 of income less 65.20 of spending leave 49.90. The 500 moved between accounts
    // appears in neither figure.
    EXPECT_EQ(autoRow.available(), money(100 + 15.10 - 65.20));

    const BudgetCountClass& gasRow = rowOf(list, gasBudget); // its own only
    EXPECT_EQ(gasRow.btTotalExpense, money(20.20));
    EXPECT_EQ(gasRow.btTotalIncome, Money());

    const BudgetCountClass& diningRow = rowOf(list, diningBudget);
    EXPECT_EQ(diningRow.btTotalExpense, money(7 + 5));
    EXPECT_EQ(diningRow.btTotalIncome, money(15));

    // The transfers between listed budgets cancel out in the available total.
    EXPECT_EQ(list.totalAmount, money(190));
    // The 20.20 for gas is taken off twice, once in Auto's row, which includes its child, and once
    // in the row of "Auto: Gas". The rows have 49.90, 19.80 and 53 available, which add up to
    // 122.70.
    EXPECT_EQ(list.totalAvailable, money(190 + 10.10 - 30 - 20.20 - 20.20 - 7));
}

TEST_F(OldStyleFiguresTest, NegativeRolloverIsCarriedForward)
{
    expense(130, "2015-01-15 12:00:00", autoCat);
    // The recount stores on the February period what January left over, 100 - 130 = -30, so it has
    // to come after the January expense. The February expense below lowers only what is available:
    // 70 - 20 = 50.
    inAction([&] { zvdc->ReCountBudgetRollover(autoBudget); });
    expense(20, "2015-02-03 12:00:00", autoCat);

    const BudgetListFigures list = listOn("2015-02-10 12:00:00");
    const BudgetCountClass& row = rowOf(list, autoBudget);
    EXPECT_EQ(row.btTotalRellover, money(-30));
    EXPECT_EQ(row.base(), money(70));
    EXPECT_EQ(row.available(), money(50));
    // The header's amount includes the rollover: 70 for Auto with 40 and 50 for the others make
    // 160.
    EXPECT_EQ(list.totalAmount, money(100 - 30 + 40 + 50));
}

TEST_F(OldStyleFiguresTest, RolloverOffShowsNoneAlthoughPeriodsKeepIt)
{
    BudgetTemplate* plain = monthly(category(QStringLiteral("Books")), 60, false);
    // Written straight to the period to show that the budget's own rollover setting decides: the
    // stored 25 stays out of both the rollover figure and the available 60.
    periodOf(plain, 1)->setRolloverAmount(25);
    const BudgetListFigures list = listOn("2015-02-10 12:00:00");
    const BudgetCountClass& row = rowOf(list, plain);
    EXPECT_EQ(row.btTotalRellover, Money());
    EXPECT_EQ(row.available(), money(60));
}

TEST_F(OldStyleFiguresTest, BudgetsWithoutACurrentPeriodOrWithoutPeriods)
{
    expense(30, "2015-02-01 12:00:00", autoCat);
    // Spending and a rollover are both put on the February period, so the zeros in April show that
    // a past period is not used in place of a current one.
    periodOf(autoBudget, 1)->setRolloverAmount(12);
    BudgetTemplate* empty = budget(category(QStringLiteral("Travel")), 500, "Monthly", "2015-01-01");

    // In April every period lies in the past: nothing spent, amounts still count.
    const BudgetListFigures april = listOn("2015-04-02 12:00:00");
    EXPECT_EQ(april.rows.size(), 3); // the budget without periods has no row
    EXPECT_EQ(april.currentBudgetItem, 0);
    for (const BudgetCountClass& row : april.rows) {
        EXPECT_NE(row.bt, empty);
        EXPECT_EQ(row.btTotalExpense, Money());
        EXPECT_EQ(row.btTotalIncome, Money());
        EXPECT_EQ(row.btTotalRellover, Money());
        EXPECT_EQ(row.available(), money(row.bt->amount()));
    }
    // The 500 of the budget without periods is missing here as well, not only from the rows.
    EXPECT_EQ(april.totalAmount, money(190));
    EXPECT_EQ(april.totalAvailable, money(190));
}

TEST_F(MaintenanceTest, NewStyleCountsTheViewedMonthAndItsTransfers)
{
    // viewedMonth() counts from this moment: 0 is February 2015, -1 January and 1 March.
    setNow("2015-02-14 12:00:00");
    Category* home = category(QStringLiteral("Home"));
    Category* garden = category(QStringLiteral("Home: Garden"));
    Category* fun = category(QStringLiteral("Fun"));
    BudgetTemplate* homeBudget = budget(home, 200, "No Cycle", "2015-01-01", false);
    homeBudget->setIsNew(true);
    // One period spans about a century, so the month limits must come from the month passed to
    // newStyleList(), not from the period.
    BudgetItem* homeItem = period(homeBudget, "2015-01-01", "2113-12-31");
    BudgetTemplate* funBudget = budget(fun, 50, "No Cycle", "2015-01-01", false);
    funBudget->setIsNew(true);
    BudgetItem* funItem = period(funBudget, "2015-01-01", "2113-12-31");
    BudgetTemplate* noCategory = budget(nullptr, 10, "No Cycle", "2015-01-01", false);
    noCategory->setIsNew(true);
    budget(category(QStringLiteral("Old")), 70, "Monthly", "2015-01-01"); // old style: not listed

    expense(40, "2015-02-01 00:00:00", home);
    // Garden has no budget of its own, yet its spending counts for its parent Home.
    expense(10.10, "2015-02-28 23:59:59", garden);
    income(20.20, "2015-02-10 09:00:00", home);
    expense(300, "2015-03-01 00:00:00", home);
    // A transfer belongs to the month of its own date. This one, on the evening of the last day,
    // is in February's figures, and the one below only in January's.
    transfer(homeItem, funItem, 25)->setDateTime(at("2015-02-28 18:00:00"));
    transfer(funItem, homeItem, 5)->setDateTime(at("2015-01-31 18:00:00")); // another month

    const BudgetFigures::Month february = BudgetFigures::viewedMonth(0);
    EXPECT_EQ(text(february.start), "2015-02-01 00:00:00");
    EXPECT_EQ(text(february.end), "2015-02-28 23:59:59");
    EXPECT_EQ(text(BudgetFigures::viewedMonth(-1).end), "2015-01-31 23:59:59");
    EXPECT_EQ(text(BudgetFigures::viewedMonth(1).start), "2015-03-01 00:00:00");

    const BudgetListFigures list = BudgetFigures::newStyleList(*c, february);
    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_EQ(list.rows[0].bt, noCategory); // no name sorts first
    EXPECT_EQ(list.rows[1].bt, funBudget);
    EXPECT_EQ(list.rows[2].bt, homeBudget);
    EXPECT_EQ(list.rows[0].btTotalExpense, Money());
    EXPECT_EQ(list.rows[1].btTotalIncome, money(25));
    EXPECT_EQ(list.rows[1].btTotalExpense, Money());
    EXPECT_EQ(list.rows[2].btTotalExpense, money(40 + 10.10 + 25));
    EXPECT_EQ(list.rows[2].btTotalIncome, money(20.20));
    EXPECT_EQ(list.rows[2].btTotalRellover, Money());

    // The header leaves the month's transfers out.
    EXPECT_EQ(list.totalAmount, money(260));
    // 260 and 20.20 of income less 50.10 of spending give 230.10. The rows add up to the same, 10
    // + 75 + 145.10, because the 25 that Home loses is gained by Fun.
    EXPECT_EQ(list.totalAvailable, money(260 + 20.20 - 40 - 10.10));

    const BudgetListFigures january = BudgetFigures::newStyleList(*c, BudgetFigures::viewedMonth(-1));
    EXPECT_EQ(january.rows[1].btTotalExpense, money(5));
    EXPECT_EQ(january.rows[2].btTotalIncome, money(5));
}

TEST(BudgetProgressBarTest, FourCasesOnATrack)
{
    struct Case { double base; double spent; float width; const char* front; const char* back; };
    // Up to the base, the front is the spent share of the track: 25 of 100 on 240 is 60. Beyond
    // it, the front is the base's share of the spending, 100 / 160 * 240 = 150, and the red behind
    // it is the excess. Past twice the base the front disappears and the whole bar is red.
    const Case cases[] = {
        {100, 0, 0, "", "budget_green_bar.png"},
        {0, 50, 0, "", "budget_green_bar.png"},                 // a base of 0 stays green
        {100, -5, 0, "", "budget_green_bar.png"},
        {100, 25, 60, "budget_blue_bar.png", "budget_green_bar.png"},
        {100, 100, 240, "budget_blue_bar.png", "budget_green_bar.png"}, // exactly the base: all blue
        {100, 160, 150, "budget_blue_bar.png", "budget_red_bar.png"},
        {100, 200, 120, "budget_blue_bar.png", "budget_red_bar.png"},   // twice the base: half and half
        {100, 200.01, 0, "", "budget_red_bar.png"},
        {-10, 5, 0, "", "budget_red_bar.png"},                   // against a negative base
        {30.30, 10.10 + 20.20, 240, "budget_blue_bar.png", "budget_green_bar.png"},
    };
    for (const Case& k : cases) {
        const BudgetProgressBar::Pieces pieces = BudgetProgressBar::piecesFor(money(k.base), money(k.spent), 240);
        EXPECT_FLOAT_EQ(pieces.frontWidth, k.width) << k.base << " " << k.spent;
        EXPECT_EQ(pieces.frontImage.toStdString(), k.front) << k.base << " " << k.spent;
        EXPECT_EQ(pieces.backImage.toStdString(), k.back) << k.base << " " << k.spent;
    }
}

// "Available" as every budget screen, panel and report counts it.
TEST(BudgetAvailableTest, IsTheAmountPlusRolloverPlusIncomeLessTheSpending)
{
    struct Case
    {
        const char* what;
        double amount, rollover, income, spent;
        // The base is amount, rollover and income together, and the spending comes off after that:
        // 100 + 25 + 10 = 135, less 30 is 105. A negative rollover lowers the base, and the result
        // is not held at zero.
        double base, available;
    } cases[] = {
        {"nothing yet", 0, 0, 0, 0, 0, 0},
        {"amount only", 100, 0, 0, 30, 100, 70},
        {"rollover and income add to the amount", 100, 25, 10, 30, 135, 105},
        {"overspent goes below zero", 50, 0, 0, 80, 50, -30},
        {"an overspent period carries a negative rollover", 100, -20, 0, 90, 80, -10},
        {"cents stay exact", 10.10, 20.20, 0.10, 0.30, 30.40, 30.10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(BudgetAvailable::base(money(k.amount), money(k.rollover), money(k.income)), money(k.base));
        EXPECT_EQ(BudgetAvailable::available(money(k.amount), money(k.rollover), money(k.income), money(k.spent)),
                  money(k.available));
    }
}
