// The spending figures: a period's totals by top-level category, one
// category's drill-down, the slices' shares and colours, and the period steps.
#include "MaintenanceFixture.h"

#include "services/CategorySpending.h"
#include "services/SpendingByCategory.h"
#include "services/SpendingPeriod.h"

using ::testing::ElementsAre;

namespace {

// Builds a small set of transactions for March 2024 and compares the spending figures made from it
// with sums worked out by hand. The march helpers run the two builders over that month, and the
// slices they return are compared by name, colour index and amount, with an index leading from a
// slice back to its group of transactions. Separate tests feed hand-made slices to the share and
// colour step, and move a period back and forth under a fixed clock.
Money money(double amount) { return Money::fromAmount(amount); }

// Keeps the order of the slices, so one comparison checks which slices there are and how they are
// sorted.
QStringList namesOf(const QList<SpendingSlice>& slices)
{
    QStringList names;
    for (const SpendingSlice& s : slices)
        names << s.cName;
    return names;
}

// Collects the palette index and not the colour, so that the starting offset and the wrap can be
// read from the numbers.
QList<int> colorsOf(const QList<SpendingSlice>& slices)
{
    QList<int> colors;
    for (const SpendingSlice& s : slices)
        colors << s.colorIndex;
    return colors;
}

// March 2024: "Food" with two children, "Auto", an income, a transfer and a
// split of groceries and fuel; one expense in February.
class SpendingFiguresTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the rows below are made with its helpers.
        MaintenanceTest::SetUp();
        food = category(QStringLiteral("Food"));
        lunch = category(QStringLiteral("Food: Lunch"));
        groceries = category(QStringLiteral("Food: Groceries"));
        autoCat = category(QStringLiteral("Auto"));
        salary = category(QStringLiteral("Salary"), "INCOME");
        checking = account(QStringLiteral("Checking"));
        savings = account(QStringLiteral("Savings"));

        expense(30, "2024-03-05 12:00:00", food, checking);
        expense(20, "2024-03-06 12:00:00", lunch, checking);
        expense(10, "2024-03-07 12:00:00", lunch, checking);
        expense(50, "2024-03-03 12:00:00", autoCat, checking);
        income(1000, "2024-03-01 09:00:00", salary, checking);
        // A transfer has no category and an account on both sides. It must add to neither the
        // expense nor the income total, though it does appear in the period's list.
        Transaction* move = transaction("transfer", 200, "2024-03-02 12:00:00", nullptr, checking);
        move->setIncomeAccount(savings);
        // The parent's 55 is the sum of its parts, 40 and 15. Counting parent and parts alike
        // would raise March's expenses from 165 to 220.
        splitParent = expense(55, "2024-03-08 12:00:00", nullptr, checking);
        expense(40, "2024-03-08 12:00:00", groceries, checking)->setParTransaction(splitParent);
        fuel = expense(15, "2024-03-08 12:00:00", autoCat, checking);
        fuel->setParTransaction(splitParent);
        // Lies outside March. If it slipped in, Food would show 199 instead of 100.
        expense(99, "2024-02-28 12:00:00", food, checking);
    }

    // The flag chooses which kind becomes slices. The totals of both kinds are worked out either
    // way.
    SpendingByCategory march(bool expenses) const
    {
        return SpendingByCategory::build(*c, at("2024-03-01 00:00:00"), at("2024-03-31 23:59:59"), expenses);
    }

    // Covers the same month as march(), so Food's drill-down must add up to Food's slice there,
    // 100.
    CategorySpending marchOf(const Category* category, bool expenses) const
    {
        return CategorySpending::build(*c, category, at("2024-03-01 00:00:00"), at("2024-03-31 23:59:59"), expenses);
    }

    Category* food = nullptr;
    Category* lunch = nullptr;
    Category* groceries = nullptr;
    Category* autoCat = nullptr;
    Category* salary = nullptr;
    Accounts* checking = nullptr;
    Accounts* savings = nullptr;
    Transaction* splitParent = nullptr;
    Transaction* fuel = nullptr;
};

} // namespace

TEST_F(SpendingFiguresTest, ExpensesByTopLevelCategoryCountASplitThroughItsPartsOnly)
{
    const SpendingByCategory figures = march(true);
    // Food: 30 own + 30 lunch + 40 groceries; Auto: 50 + the split's 15.
    EXPECT_EQ(namesOf(figures.slices), QStringList({"Food", "Auto"}));
    EXPECT_EQ(figures.slices[0].cData, money(100));
    EXPECT_EQ(figures.slices[1].cData, money(65));
    // 100 of 165 is 0.60606, shown rounded to two decimals; the other 65 make 39.39%.
    EXPECT_EQ(SpendingSlices::percentText(figures.slices[0].cPercent), QStringLiteral("60.61%"));
    EXPECT_EQ(SpendingSlices::percentText(figures.slices[1].cPercent), QStringLiteral("39.39%"));
    EXPECT_EQ(colorsOf(figures.slices), QList<int>({0, 1}));
    EXPECT_EQ(figures.slices[0].cColor, ChartPalette::expenseColor(0));

    EXPECT_EQ(figures.expenseTotal, money(165));
    // Three Food and Lunch expenses, one for Auto, and the two split parts.
    EXPECT_EQ(figures.expenseCount, 6);
    EXPECT_EQ(figures.incomeTotal, money(1000));
    EXPECT_EQ(figures.incomeCount, 1);

    // The group of a slice holds its transactions newest first and its
    // children with their sums; the transfer sits in the uncategorised group.
    const TranscationCategoryCount& group = figures.categoryArrayList.at(figures.slices[0].indexOfMemArr);
    // Slices and groups are separate lists, so a slice finds its group by the stored index and not
    // by its own position.
    EXPECT_EQ(group.c, food);
    // One of Food's own, two lunches and the groceries part. The newest is the 40 of 8 March and
    // the oldest the 30 of 5 March.
    ASSERT_EQ(group.transcationArray.size(), 4);
    EXPECT_EQ(group.transcationArray.first()->amount(), 40);
    EXPECT_EQ(group.transcationArray.last()->amount(), 30);
    ASSERT_EQ(group.childCateArray.size(), 2);
    // The short name is what follows the colon, with the space after it kept.
    EXPECT_EQ(group.childCateArray[0].categoryName, QStringLiteral(" Groceries"));
    EXPECT_EQ(group.childCateArray[0].fullName, QStringLiteral("Food: Groceries"));
    EXPECT_EQ(group.childCateArray[0].amount, money(40));
    EXPECT_EQ(group.childCateArray[1].amount, money(30));

    // Every transaction of the period on the list page, split parts instead of
    // their parent, newest first.
    const QList<Transaction*> list = SpendingByCategory::periodTransactions(*c, at("2024-03-01 00:00:00"),
                                                                            at("2024-03-31 23:59:59"));
    // The six expenses, the income and the transfer.
    EXPECT_EQ(list.size(), 8);
    EXPECT_FALSE(list.contains(splitParent));
    EXPECT_EQ(list.first()->dateTime(), at("2024-03-08 12:00:00"));
}

TEST_F(SpendingFiguresTest, IncomesShownTakeTheIncomePaletteAndExpensesAddToTheirTotalOnly)
{
    const SpendingByCategory figures = march(false);
    EXPECT_EQ(namesOf(figures.slices), QStringList({"Salary"}));
    EXPECT_EQ(SpendingSlices::percentText(figures.slices[0].cPercent), QStringLiteral("100.00%"));
    // The same index 0 gave an expense colour in march(true); the palette follows the kind shown.
    EXPECT_EQ(figures.slices[0].cColor, ChartPalette::incomeColor(0));
    EXPECT_EQ(figures.expenseTotal, money(165));
}

TEST_F(SpendingFiguresTest, ASplitPartWithoutItsParentStillCountsAndAnOrphanChildCountsNowhere)
{
    c->deleteObject(splitParent);
    Category* lost = category(QStringLiteral("Gone: Child"));
    expense(70, "2024-03-09 12:00:00", lost, checking); // no category named "Gone"
    const SpendingByCategory figures = march(true);
    EXPECT_EQ(namesOf(figures.slices), QStringList({"Food", "Auto"}));
    // 50 and the part's 15, so the part no longer needs its parent to count.
    EXPECT_EQ(figures.slices[1].cData, money(65));
    // The 70 of the orphan child is missing from the total too, which would otherwise be 235.
    EXPECT_EQ(figures.expenseTotal, money(165));
}

TEST_F(SpendingFiguresTest, AChildWithoutItsParentsOwnTransactionsFormsTheParentsGroup)
{
    // These two days hold the two lunches and nothing of Food's own, which is dated the 5th.
    const SpendingByCategory figures = SpendingByCategory::build(*c, at("2024-03-06 00:00:00"),
                                                                 at("2024-03-07 23:59:59"), true);
    ASSERT_EQ(figures.slices.size(), 1);
    EXPECT_EQ(figures.slices[0].cName, QStringLiteral("Food"));
    // The group belongs to the parent record, although no transaction in it names that category
    // directly.
    EXPECT_EQ(figures.categoryArrayList.at(figures.slices[0].indexOfMemArr).c, food);
}

TEST_F(SpendingFiguresTest, AnEmptyPeriodHasNoSlice)
{
    const SpendingByCategory figures = SpendingByCategory::build(*c, at("2024-04-01 00:00:00"),
                                                                 at("2024-04-30 23:59:59"), true);
    // A period without rows gives an empty list, not slices of zero.
    EXPECT_TRUE(figures.slices.isEmpty());
    EXPECT_TRUE(figures.expenseTotal.isZero());
}

TEST_F(SpendingFiguresTest, TheDrillDownHasTheCategorysOwnSliceAndOnePerChildColouredFromTheirCount)
{
    // An income in an expense category: it must show in the income total and leave the slices and
    // the list alone.
    income(5, "2024-03-10 12:00:00", food, checking);
    const CategorySpending figures = marchOf(food, true);
    // Sorted by amount: Groceries 40, then 30 each for Food's own and Lunch, where the tie leaves
    // the category's own slice ahead of its child.
    EXPECT_EQ(namesOf(figures.slices), QStringList({"Food: Groceries", "Food", "Food: Lunch"}));
    // The first colour index equals the number of slices: three start at 3, the two of Travel
    // below at 2, and a single one at 1.
    EXPECT_EQ(colorsOf(figures.slices), QList<int>({3, 4, 5}));
    EXPECT_EQ(SpendingSlices::percentText(figures.slices[0].cPercent), QStringLiteral("40.00%"));
    EXPECT_EQ(figures.expenseTotal, money(100));
    EXPECT_EQ(figures.incomeTotal, money(5));
    // One of Food's own, one for groceries and two lunches. The income of 5 is not among them.
    ASSERT_EQ(figures.transactionArray.size(), 4); // own first, then each child's
    EXPECT_EQ(figures.transactionArray.first()->category(), food);
    EXPECT_EQ(CategorySpending::caption(int(figures.transactionArray.size())), QStringLiteral("4 Transactions"));
    ASSERT_EQ(figures.childCateArray.size(), 2);
    EXPECT_EQ(figures.childCateArray[0].categoryName, QStringLiteral(" Groceries"));

    // Only incomes of its own shown: one slice, no children.
    const CategorySpending incomes = marchOf(food, false);
    EXPECT_EQ(namesOf(incomes.slices), QStringList({"Food"}));
    EXPECT_EQ(colorsOf(incomes.slices), QList<int>({1}));
    EXPECT_EQ(CategorySpending::caption(1), QStringLiteral("1 Transaction"));
    EXPECT_EQ(CategorySpending::caption(0), QStringLiteral("No Transactions"));
}

TEST_F(SpendingFiguresTest, TheDrillDownOfACategoryWhoseOwnAreTheOtherKindShowsItsChildren)
{
    Category* travel = category(QStringLiteral("Travel"));
    // Travel's one own transaction is an income, so with expenses shown it has no slice and the
    // children stand alone.
    income(80, "2024-03-04 12:00:00", travel, checking);
    expense(25, "2024-03-04 12:00:00", category(QStringLiteral("Travel: Bus")), checking);
    expense(35, "2024-03-04 12:00:00", category(QStringLiteral("Travel: Train")), checking);
    const CategorySpending figures = marchOf(travel, true);
    EXPECT_EQ(namesOf(figures.slices), QStringList({"Travel: Train", "Travel: Bus"}));
    EXPECT_EQ(colorsOf(figures.slices), QList<int>({2, 3}));
    // The income still reaches the total of its kind although no slice stands for it.
    EXPECT_EQ(figures.incomeTotal, money(80));
}

TEST(SpendingSlicesTest, ColoursWrapAtTenAndZeroTotalsShareEqually)
{
    QList<SpendingSlice> seven;
    // The amounts fall from 700 to 694 cents, so sorting leaves these slices in the order they
    // were added.
    for (int i = 0; i < 7; ++i)
        seven.append({QString::number(i), Money::fromCents(700 - i), 0, 0, i, {}});
    // The total is zero, so each of the seven gets 1/7 whatever its amount. Colours start at 7 and
    // wrap at ten: 7, 8, 9, 0, 1, 2, 3.
    SpendingSlices::finish(seven, Money(), true, 7);
    EXPECT_EQ(colorsOf(seven), QList<int>({7, 8, 9, 0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(seven[0].cPercent, 1.0 / 7);

    QList<SpendingSlice> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.append({QString::number(i), Money::fromCents(100 + i), 0, 0, i, {}});
    // The amounts 100 to 110 add up to 1155. They were added smallest first, so finish() has to
    // reorder the list it is given.
    SpendingSlices::finish(eleven, Money::fromCents(1155), true, 0);
    EXPECT_EQ(eleven[0].cName, QStringLiteral("10")); // largest first
    // The eleventh slice would have index 10, which wraps to 0 and repeats the first colour.
    EXPECT_EQ(eleven[10].colorIndex, 0);
    EXPECT_EQ(eleven[10].cColor, eleven[0].cColor);
}

namespace {

class SpendingPeriodTest : public FixedClockTest
{
protected:
    // The clock is fixed before a test creates its period, since a new period starts from the
    // current month. The base class releases it afterwards.
    void SetUp() override { setNow("2024-03-15 10:00:00"); }
};

} // namespace

TEST_F(SpendingPeriodTest, StepsRecomputeTheEndFromTheNewStartAcrossALeapFebruary)
{
    SpendingPeriod period;
    EXPECT_EQ(period.dateType(), SpendingPeriod::Month);
    EXPECT_EQ(period.startDate(), at("2024-03-01 00:00:00"));
    EXPECT_EQ(period.endDate(), at("2024-03-31 23:59:59"));
    EXPECT_EQ(period.caption(), QStringLiteral("Mar 2024"));
    period.step(-1);
    EXPECT_EQ(period.startDate(), at("2024-02-01 00:00:00"));
    // 2024 is a leap year. The end is the last day of the month that begins at the new start.
    EXPECT_EQ(period.endDate(), at("2024-02-29 23:59:59"));
    period.step(-1);
    // January ends on the 31st and not on the 29th, so the end is not carried over from February.
    EXPECT_EQ(period.endDate(), at("2024-01-31 23:59:59"));

    // Choosing a type starts again from today, 15 March, and not from the January stepped to. The
    // week runs from Sunday to Saturday.
    period.choose(SpendingPeriod::Week);
    EXPECT_EQ(period.startDate(), at("2024-03-10 00:00:00"));
    EXPECT_EQ(period.endDate(), at("2024-03-16 23:59:59"));
    EXPECT_EQ(period.caption(), QStringLiteral("Mar 10 ~ Mar 16"));
    period.step(1);
    EXPECT_EQ(period.startDate(), at("2024-03-17 00:00:00"));

    period.choose(SpendingPeriod::Year);
    // Choosing the year went back to 2024 first, so one step leads to 2023.
    period.step(-1);
    EXPECT_EQ(period.startDate(), at("2023-01-01 00:00:00"));
    EXPECT_EQ(period.endDate(), at("2023-12-31 23:59:59"));
    EXPECT_EQ(period.caption(), QStringLiteral("2023"));
}

TEST_F(SpendingPeriodTest, ACustomRangeCoversWholeDaysAndIsRefusedWithTheThreeAlerts)
{
    SpendingPeriod period;
    EXPECT_EQ(period.chooseCustom(QDateTime(), at("2024-03-02 10:00:00")), QStringLiteral("Start time should not be empty"));
    EXPECT_EQ(period.chooseCustom(at("2024-03-02 10:00:00"), QDateTime()), QStringLiteral("End time should not be empty"));
    EXPECT_EQ(period.chooseCustom(at("2024-03-02 10:00:00"), at("2024-03-01 23:00:00")),
              QStringLiteral("End time should not be earlier than start time."));
    EXPECT_EQ(period.dateType(), SpendingPeriod::Month); // refused: nothing changed

    // The end is ten hours before the start but on the same day. Days are compared, not hours, so
    // the range is accepted, which the empty result shows, and covers that day from 00:00:00 to
    // 23:59:59.
    EXPECT_EQ(period.chooseCustom(at("2024-03-02 18:00:00"), at("2024-03-02 08:00:00")), QString());
    EXPECT_EQ(period.dateType(), SpendingPeriod::Custom);
    EXPECT_EQ(period.startDate(), at("2024-03-02 00:00:00"));
    EXPECT_EQ(period.endDate(), at("2024-03-02 23:59:59"));
    EXPECT_EQ(period.caption(), QStringLiteral("Mar 02, 2024 ~ Mar 02, 2024"));
    period.step(-1); // a custom range does not step
    EXPECT_EQ(period.startDate(), at("2024-03-02 00:00:00"));
}
