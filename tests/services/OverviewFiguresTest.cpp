// The overview's figures: the budget bar over every budget of either style,
// and the totals of all accounts.
#include "MaintenanceFixture.h"

#include "services/AccountBalances.h"
#include "services/BudgetFigures.h"
#include "services/BudgetProgressBar.h"

namespace {

// Lets the tables hold plain doubles while the checks compare Money with Money.
Money money(double amount) { return Money::fromAmount(amount); }

// "Auto" with its child "Auto: Gas" and "Dining", each with a budget of its
// own; today is 15 February 2015.
class OverviewBarTest : public MaintenanceTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The base SetUp comes first because the category and budget helpers work on what it prepares.
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        autoCat = category(QStringLiteral("Auto"));
        gas = category(QStringLiteral("Auto: Gas"));
        // Dining gets no budget, so spending in it must not reach the bar.
        dining = category(QStringLiteral("Dining"));
        autoBudget = make(autoCat, 100);
        gasBudget = make(gas, 40);
    }

    bool newStyle() const { return GetParam(); }

    // Gives the budget a January and a February period. February holds today; January is there to
    // show that an earlier period's spending stays out.
    BudgetTemplate* make(Category* cat, double amount)
    {
        BudgetTemplate* b = budget(cat, amount, "Monthly", "2015-01-01");
        // The flag has to match the style that bar() asks for, or the bar would pass over these
        // budgets.
        b->setIsNew(newStyle());
        for (auto [first, last] : {std::pair("2015-01-01", "2015-01-31"), std::pair("2015-02-01", "2015-02-28")})
            period(b, first, last);
        return b;
    }

    BudgetFigures::OverviewBar bar() const { return BudgetFigures::overviewBar(*c, newStyle(), today); }

    const QDateTime today = at("2015-02-15 10:00:00");
    Category* autoCat = nullptr;
    Category* gas = nullptr;
    Category* dining = nullptr;
    BudgetTemplate* autoBudget = nullptr;
    BudgetTemplate* gasBudget = nullptr;
};

} // namespace

// In the second row the 20 spent on gas counts in both budgets, giving 40 spent. The income of 20
// lifts the base from 140 to 160, which leaves 120 available and a blue piece of 40 / 160 * 280 =
// 70. In the third row spending passes the base, so the ratio turns over: 140 / 150 * 280, in
// front of red. In the last row 300 is more than twice 140, and no blue is left.
TEST_P(OverviewBarTest, TheFourBarCases)
{
    struct Case
    {
        const char* name;
        double gasSpent, autoSpent, autoIncome;
        double available, base, spent, blueWidth;
        const char* back;
    };
    // Gas spending counts in its own budget and in its parent's.
    const Case cases[] = {
        {"nothing spent", 0, 0, 0, 140, 140, 0, 0, "budget_green_bar.png"},
        {"under the base", 20, 0, 20, 120, 160, 40, 40.0 / 160 * 280, "budget_green_bar.png"},
        {"up to twice the base", 0, 150, 0, -10, 140, 150, 140.0 / 150 * 280, "budget_red_bar.png"},
        {"beyond twice the base", 0, 300, 0, -160, 140, 300, 0, "budget_red_bar.png"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QList<Transaction*> made;
        // A zero in the table means no transaction at all, not one with an amount of zero.
        if (k.gasSpent)
            made.append(expense(k.gasSpent, "2015-02-10 12:00:00", gas));
        if (k.autoSpent)
            made.append(expense(k.autoSpent, "2015-02-11 12:00:00", autoCat));
        if (k.autoIncome)
            made.append(income(k.autoIncome, "2015-02-12 12:00:00", autoCat));
        made.append(expense(500, "2015-01-20 12:00:00", autoCat)); // last month counts nowhere
        made.append(expense(70, "2015-02-10 12:00:00", dining));   // no budget
        const BudgetFigures::OverviewBar figures = bar();
        EXPECT_EQ(figures.available, money(k.available));
        EXPECT_EQ(figures.base, money(k.base));
        EXPECT_EQ(figures.spent, money(k.spent));
        const BudgetProgressBar::Pieces pieces = BudgetProgressBar::piecesFor(figures.base, figures.spent, 280);
        EXPECT_NEAR(pieces.frontWidth, k.blueWidth, 0.01);
        EXPECT_EQ(pieces.backImage, QString::fromLatin1(k.back));
        // The cases share one fixture, so each must clear its rows or the next would count them
        // too.
        for (Transaction* t : made)
            c->deleteObject(t);
    }
}

// With both budgets gone the expense in Auto counts nowhere. The base is zero, and the bar must
// still come out green.
TEST_P(OverviewBarTest, NoBudgetsShowNothingAvailable)
{
    c->deleteObject(autoBudget);
    c->deleteObject(gasBudget);
    expense(30, "2015-02-10 12:00:00", autoCat);
    const BudgetFigures::OverviewBar figures = bar();
    EXPECT_TRUE(figures.available.isZero());
    EXPECT_TRUE(figures.base.isZero());
    EXPECT_EQ(BudgetProgressBar::piecesFor(figures.base, figures.spent, 280).backImage,
              QStringLiteral("budget_green_bar.png"));
}

TEST_P(OverviewBarTest, RolloverAndTransfersCountOnlyInTheOldStyle)
{
    // The period at index 1 is February, the one that holds today.
    BudgetItem* current = periodsOf(autoBudget).at(1);
    current->setRolloverAmount(50);
    transfer(current, periodsOf(gasBudget).at(1), 10);
    expense(120, "2015-02-11 12:00:00", autoCat);
    const BudgetFigures::OverviewBar figures = bar();
    if (newStyle()) {
        EXPECT_EQ(figures.available, money(20));
        EXPECT_EQ(figures.spent, money(120));
        EXPECT_EQ(figures.base, money(140));
    } else {
        // Auto: 100 + 50 rollover - 120 - 10 out; Gas: 40 + 10 in.
        EXPECT_EQ(figures.available, money(70));
        // The 120 spent plus the 10 moved out of Auto.
        EXPECT_EQ(figures.spent, money(130));
        // The base is 100 + 40 plus the 10 moved into Gas. The transfer therefore cancels out in
        // what is available: 150 - 130 + 50 rollover = 70.
        EXPECT_EQ(figures.base, money(150)) << "the rollover is available but not in the base";
    }
}

// The TEST_P bodies run only through this line, once for each style.
INSTANTIATE_TEST_SUITE_P(BothStyles, OverviewBarTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NewStyle" : "OldStyle"; });

// The split of 30 has parts of 10 and 20 and must add 30 to the expenses, not 60. The transfer of
// 40 adds to income and expense alike, so it leaves the total balance unchanged: 1215 - 70 = 1145.
TEST_F(MaintenanceTest, AllAccountTotalsCountASplitOnceAndATransferOnBothSides)
{
    Accounts* cash = account(QStringLiteral("Cash"));
    Accounts* bank = account(QStringLiteral("Bank"));
    cash->setAmount(-25);
    bank->setAmount(200);
    income(1000, "2015-02-01 09:00:00", nullptr, bank);
    Transaction* split = expense(30, "2015-02-03 10:00:00", nullptr, cash);
    for (double part : {10.0, 20.0})
        expense(part, "2015-02-03 10:00:00", nullptr, cash)->setParTransaction(split);
    Transaction* move = transaction("transfer", 40, "2015-02-04 12:00:00", nullptr, bank);
    // With an account on each side, the 40 shows up in both totals.
    move->setIncomeAccount(cash);

    const AccountCount all = AccountBalances::allAccounts(*c);
    EXPECT_EQ(all.totalIncome, money(-25 + 200 + 1000 + 40)) << "a negative opening amount lowers the income";
    EXPECT_EQ(all.totalExpense, money(30 + 40));
    EXPECT_EQ(all.totalBalance, money(1215 - 70));
    // The first row of the account list stands for all accounts together and must agree with the
    // totals.
    EXPECT_EQ(AccountBalances::accountRows(*c).first().totalBalance, all.totalBalance);
}
