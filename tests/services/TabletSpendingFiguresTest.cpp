// The tablet spending module's figures: its ranges and sub-periods on a fixed
// clock, the category and payee totals with their pies, and the bar columns.
#include "MaintenanceFixture.h"
#include "ServiceTestSupport.h"

#include "model/Payee.h"
#include "services/BarChartData.h"
#include "services/CategoryComparison.h"
#include "services/TabletSpendingRange.h"
#include "services/TabletSpendingTotals.h"

namespace {

Money money(double amount) { return Money::fromAmount(amount); }

QStringList titlesOf(const QList<DateRangeCount>& periods)
{
    QStringList titles;
    for (const DateRangeCount& p : periods)
        titles << p.titleString;
    return titles;
}

QStringList captionsOf(const QList<SpendingSlice>& slices)
{
    QStringList names;
    for (const SpendingSlice& s : slices)
        names << s.cName;
    return names;
}

} // namespace

// Wednesday, March 13, 2024.
class TabletSpendingRangeTest : public FixedClockTest
{
protected:
    // The time lies in the middle of a day and of a week, so a start or end that merely copied the
    // clock would not match the expected 00:00:00 and 23:59:59.
    void SetUp() override { setNow("2024-03-13 15:30:00"); }
};

// Each row follows from Wednesday, March 13. The week runs from Sunday the 10th to Saturday the
// 16th, Biweekly adds the week before it, so the 3rd to the 16th, and "All Dates" reaches a
// hundred years to either side of today.
TEST_F(TabletSpendingRangeTest, NamedRangesRunFromTheirFirstToTheirLastSecond)
{
    struct Case
    {
        const char* name;
        const char* start;
        const char* end;
        const char* caption;
        int columns;
    };
    const Case cases[] = {
        {"All Dates", "1924-03-13 00:00:00", "2124-03-13 23:59:59", "", 12},
        {"Weekly", "2024-03-10 00:00:00", "2024-03-16 23:59:59", "Mar 10, 2024 - Mar 16, 2024", 5},
        {"Biweekly", "2024-03-03 00:00:00", "2024-03-16 23:59:59", "Mar 03, 2024 - Mar 16, 2024", 5},
        {"Monthly", "2024-03-01 00:00:00", "2024-03-31 23:59:59", "", 12},
        {"Quarterly", "2024-01-01 00:00:00", "2024-03-31 23:59:59", "", 5},
        {"Yearly", "2024-01-01 00:00:00", "2024-12-31 23:59:59", "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QDateTime start = TabletSpendingRange::startOf(name);
        const QDateTime end = TabletSpendingRange::endOf(name, start);
        EXPECT_EQ(start, at(c.start));
        EXPECT_EQ(end, at(c.end));
        EXPECT_EQ(TabletSpendingRange::caption(name, start, end), QString::fromLatin1(c.caption));
        EXPECT_EQ(TabletSpendingRange::barColumnCount(name), c.columns);
    }
    // A custom range is captioned from the dates handed in: the clock stands in 2024 and the text
    // still says 2013.
    EXPECT_EQ(TabletSpendingRange::caption(QStringLiteral("Custom"), at("2013-03-01 00:00:00"), at("2013-03-15 23:59:59")),
              QStringLiteral("Mar 01, 2013 - Mar 15, 2013"));
    EXPECT_EQ(TabletSpendingRange::barColumnCount(QStringLiteral("Custom")), 0);
    EXPECT_EQ(TabletSpendingRange::barColumnCount(QStringLiteral("Someday")), 0);
}

TEST_F(TabletSpendingRangeTest, SubPeriodsStartWithTheCurrentOne)
{
    const QList<DateRangeCount> months = TabletSpendingRange::subPeriods(QStringLiteral("Monthly"));
    // The current month and the twelve before it make 13, so the list ends with the same month a
    // year ago. The bar chart has only 12.
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months.first().titleString, QStringLiteral("Mar 2024"));
    EXPECT_EQ(months[1].titleString, QStringLiteral("Feb 2024"));
    // 2024 is a leap year, so February has to end on the 29th.
    EXPECT_EQ(months[1].endDate, at("2024-02-29 23:59:59"));
    EXPECT_EQ(months.last().titleString, QStringLiteral("Mar 2023"));
    EXPECT_EQ(months.last().startDate, at("2023-03-01 00:00:00"));

    EXPECT_EQ(titlesOf(TabletSpendingRange::subPeriods(QStringLiteral("Quarterly"))),
              QStringList({"2024 Q1", "2023 Q4", "2023 Q3", "2023 Q2", "2023 Q1"}));
    const QList<DateRangeCount> quarters = TabletSpendingRange::subPeriods(QStringLiteral("Quarterly"));
    EXPECT_EQ(quarters[1].startDate, at("2023-10-01 00:00:00"));
    EXPECT_EQ(quarters[1].endDate, at("2023-12-31 23:59:59"));
    EXPECT_EQ(titlesOf(TabletSpendingRange::subPeriods(QStringLiteral("Yearly"))),
              QStringList({"2024", "2023", "2022", "2021", "2020"}));
    // Weekly has bar columns, yet it offers no sub-periods; callers must be ready for an empty
    // list.
    EXPECT_TRUE(TabletSpendingRange::subPeriods(QStringLiteral("Weekly")).isEmpty());
    EXPECT_TRUE(TabletSpendingRange::subPeriods(QStringLiteral("Custom")).isEmpty());
}

TEST_F(TabletSpendingRangeTest, AStoredRangeOutsideTheLaunchNamesComesBackMonthly)
{
    // Quarterly is a valid range elsewhere, but it is not restored, and neither is a null string.
    EXPECT_EQ(TabletSpendingRange::restoredName(QStringLiteral("Quarterly")), QStringLiteral("Monthly"));
    EXPECT_EQ(TabletSpendingRange::restoredName(QString()), QStringLiteral("Monthly"));
    EXPECT_EQ(TabletSpendingRange::restoredName(QStringLiteral("Custom")), QStringLiteral("Custom"));
}

TEST_F(TabletSpendingRangeTest, ColumnCaptionsFollowTheRange)
{
    using TabletSpendingRange::columnCaption;
    // The year is printed once and comes from the start, so a week that ends in January 2024 still
    // reads 2023.
    EXPECT_EQ(columnCaption(QStringLiteral("Weekly"), at("2023-12-31 00:00:00"), at("2024-01-06 23:59:59")),
              QStringLiteral("Dec 31 ~ Jan 06 2023"));
    EXPECT_EQ(columnCaption(QStringLiteral("Quarterly"), at("2013-04-01 00:00:00"), at("2013-06-30 23:59:59")),
              QStringLiteral("2013 Q2"));
    EXPECT_EQ(columnCaption(QStringLiteral("Yearly"), at("2013-01-01 00:00:00"), at("2013-12-31 23:59:59")),
              QStringLiteral("2013"));
    EXPECT_EQ(columnCaption(QStringLiteral("All Dates"), at("2013-03-01 00:00:00"), at("2013-03-31 23:59:59")),
              QStringLiteral("Mar 2013"));
}

// March 2024: "Food" with a child, an income-only "Salary", a child of a gone
// parent, a split of groceries and fuel, transactions with and without payees.
class TabletSpendingTotalsTest : public MaintenanceTest
{
protected:
    // March holds 140 of expenses: 20, 10, 30, 25 and the split of 55. The tests below expect sums
    // of these amounts, so a change here moves several of them.
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        setNow("2024-03-13 15:30:00");
        food = category(QStringLiteral("Food"));
        lunch = category(QStringLiteral("Food: Lunch"));
        groceries = category(QStringLiteral("Home: Groceries")); // "Home" is not in the store
        autoCat = category(QStringLiteral("Auto"));
        fuel = category(QStringLiteral("Auto: Fuel"));
        salary = category(QStringLiteral("Salary"), "INCOME");
        checking = account(QStringLiteral("Checking"));
        shop = payee(QStringLiteral("Shop"));
        employer = payee(QStringLiteral("Employer"));

        expense(20, "2024-03-06 12:00:00", lunch, checking)->setPayee(shop);
        expense(10, "2024-03-07 12:00:00", lunch, checking);
        expense(30, "2024-03-05 12:00:00", food, checking)->setPayee(shop);
        expense(25, "2024-03-04 12:00:00", groceries, checking);
        income(1000, "2024-03-01 09:00:00", salary, checking)->setPayee(employer);
        // The parent of a split has no category of its own; its 55 is the sum of the two parts, 40
        // and 15.
        Transaction* split = expense(55, "2024-03-08 12:00:00", nullptr, checking);
        split->setPayee(shop);
        for (auto [amount, cat] : {std::pair{40.0, food}, std::pair{15.0, fuel}}) {
            Transaction* part = expense(amount, "2024-03-08 12:00:00", cat, checking);
            part->setPayee(shop);
            // The link to the parent tells the parts from ordinary expenses. They carry the same
            // payee as the parent, so the payee totals must count 55 and not 110.
            part->setParTransaction(split);
        }
        expense(7, "2024-01-15 12:00:00", food, checking);
    }
    void TearDown() override
    {
        // The fixed time is held outside the fixture, so without the release it would carry over
        // into later tests.
        Clock::release();
        MaintenanceTest::TearDown();
    }

    Payee* payee(const QString& name)
    {
        Payee* p = c->insert<Payee>();
        p->setName(name);
        return p;
    }

    // Builds the totals afresh from the store on each call, so records a test adds before calling
    // it are counted.
    TabletSpendingTotals march() const
    {
        return TabletSpendingTotals::build(*c, at("2024-03-01 00:00:00"), at("2024-03-31 23:59:59"));
    }

    Category* food = nullptr;
    Category* lunch = nullptr;
    Category* groceries = nullptr;
    Category* autoCat = nullptr;
    Category* fuel = nullptr;
    Category* salary = nullptr;
    Accounts* checking = nullptr;
    Payee* shop = nullptr;
    Payee* employer = nullptr;
};

TEST_F(TabletSpendingTotalsTest, CategoryTotalsGatherChildrenUnderTheirParentAndCountASplitThroughItsParts)
{
    const TabletSpendingTotals totals = march();
    ASSERT_EQ(totals.categoryExpArrayList.size(), 2);
    // "Auto" has no rows of its own: its item is there with 0, then the fuel part.
    const CategoryTotal& autoTotal = totals.categoryExpArrayList[0];
    EXPECT_EQ(autoTotal.cateName, QStringLiteral("Auto"));
    ASSERT_EQ(autoTotal.categoryArray.size(), 2);
    EXPECT_EQ(autoTotal.categoryArray[0].c, autoCat);
    EXPECT_EQ(autoTotal.categoryArray[0].categoryAmount, money(0));
    EXPECT_EQ(autoTotal.categoryArray[1].c, fuel);
    EXPECT_EQ(autoTotal.totalAmount, money(15));

    const CategoryTotal& foodTotal = totals.categoryExpArrayList[1];
    EXPECT_EQ(foodTotal.cateName, QStringLiteral("Food"));
    EXPECT_EQ(foodTotal.totalAmount, money(100)); // 30 + 40 split part + 20 + 10 lunch
    ASSERT_EQ(foodTotal.categoryArray.size(), 2);
    // Rows filed directly under Food: the 40 split part of the 8th and the 30 of the 5th. The
    // parent's own item comes first, its child after it.
    EXPECT_EQ(foodTotal.categoryArray[0].transArray.size(), 2);
    EXPECT_EQ(foodTotal.categoryArray[0].transArray.first()->amount(), 40); // newest first
    EXPECT_EQ(foodTotal.categoryArray[1].categoryAmount, money(30));

    // Income only in the income list; the orphan child counts nowhere.
    ASSERT_EQ(totals.categoryIncArrayList.size(), 1);
    EXPECT_EQ(totals.categoryIncArrayList[0].cateName, QStringLiteral("Salary"));

    Money total;
    // The first flag picks expenses, the second categories rather than payees. Slices run from the
    // largest amount down, while the totals above run Auto, Food.
    const QList<SpendingSlice> slices = totals.slices(true, false, &total);
    EXPECT_EQ(captionsOf(slices), QStringList({"Food", "Auto"}));
    // The slice keeps the position of its row in categoryExpArrayList, where Food is second, so it
    // can be traced back after sorting.
    EXPECT_EQ(slices[0].indexOfMemArr, 1);
    // 100 for Food and 15 for Auto; the 25 of groceries is missing from the pie.
    EXPECT_EQ(total, money(115));
}

TEST_F(TabletSpendingTotalsTest, PayeeTotalsEndWithNoPayeeWhichCompetesInThePie)
{
    const TabletSpendingTotals totals = march();
    ASSERT_EQ(totals.payeeExpArrayList.size(), 2);
    EXPECT_EQ(totals.payeeExpArrayList[0].payee, shop);
    EXPECT_EQ(totals.payeeExpArrayList[0].totalAmount, money(105)); // 20 + 30 + the split's 55 once
    // Expenses without a payee share one row with a null pointer, so check payee before using it.
    // The row holds the 10 lunch and the 25 groceries, which count here although their category
    // has no parent.
    EXPECT_EQ(totals.payeeExpArrayList[1].payee, nullptr);
    EXPECT_EQ(totals.payeeExpArrayList[1].totalAmount, money(35));
    ASSERT_EQ(totals.payeeIncArrayList.size(), 1);
    EXPECT_EQ(totals.payeeIncArrayList[0].payee, employer);

    Money total;
    const QList<SpendingSlice> slices = totals.slices(true, true, &total);
    EXPECT_EQ(captionsOf(slices), QStringList({"Shop", "No Payee"}));
    EXPECT_EQ(total, money(140));
    // No Payee has 35 of the 140, a quarter.
    EXPECT_EQ(SpendingSlices::percentText(slices[1].cPercent), QStringLiteral("25.00%"));
}

TEST_F(TabletSpendingTotalsTest, AnEmptyPeriodHasNoRowsAndNoSlices)
{
    const TabletSpendingTotals totals =
        TabletSpendingTotals::build(*c, at("2024-02-01 00:00:00"), at("2024-02-29 23:59:59"));
    EXPECT_TRUE(totals.categoryExpArrayList.isEmpty());
    EXPECT_TRUE(totals.payeeIncArrayList.isEmpty());
    // Starts at 1 so that the 0 below shows that slices() writes the total even when it returns
    // nothing.
    Money total = money(1);
    EXPECT_TRUE(totals.slices(false, false, &total).isEmpty());
    EXPECT_EQ(total, money(0));
}

TEST_F(TabletSpendingTotalsTest, ExpenseColoursRepeatAfterTenWhileIncomeStaysOnTheLast)
{
    for (int i = 0; i < 11; ++i) {
        expense(100 - i, "2024-03-20 12:00:00", category(QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0'))));
        income(100 - i, "2024-03-20 12:00:00", category(QStringLiteral("I%1").arg(i, 2, 10, QLatin1Char('0')), "INCOME"));
    }
    const TabletSpendingTotals totals = march();
    const QList<SpendingSlice> expenses = totals.slices(true, false, nullptr);
    const QList<SpendingSlice> incomes = totals.slices(false, false, nullptr);
    ASSERT_GE(expenses.size(), 11);
    // Eleven new categories and Salary. The new rows are dated a week after the fixed now, so the
    // period's end and not today limits the totals.
    ASSERT_EQ(incomes.size(), 12);
    // Expense colours wrap: slice 10 gives 10 % 10 = 0. Income colours are capped at 9, so slices
    // 9, 10 and 11 share the last one.
    EXPECT_EQ(expenses[10].colorIndex, 0);
    EXPECT_EQ(incomes[9].colorIndex, 9);
    EXPECT_EQ(incomes[10].colorIndex, 9);
    EXPECT_EQ(incomes[11].colorIndex, 9);
}

TEST_F(TabletSpendingTotalsTest, BarColumnsStepBackFromThePeriodInForce)
{
    const BarChartColumns bars = BarChartColumns::build(*c, QStringLiteral("Monthly"), at("2024-03-01 00:00:00"));
    ASSERT_EQ(bars.columns.size(), 12);
    EXPECT_EQ(bars.columns[0].titleString, QStringLiteral("Mar 2024"));
    // 20 + 10 + 30 + 25 + 40 + 15. Unlike the category pie, the bar includes the groceries.
    EXPECT_EQ(bars.columns[0].totalExpAmount, money(140)); // the split once, through its parts
    EXPECT_EQ(bars.columns[0].totalIncAmount, money(1000));
    // The larger of the two sides, here the income; maxOfBarAmount is in turn the largest of these
    // over the columns.
    EXPECT_EQ(bars.columns[0].maxAmount, money(1000));
    EXPECT_TRUE(bars.columns[1].isEmpty());
    EXPECT_EQ(bars.columns[2].titleString, QStringLiteral("Jan 2024"));
    EXPECT_EQ(bars.columns[2].totalExpAmount, money(7));
    EXPECT_EQ(bars.columns[11].titleString, QStringLiteral("Apr 2023"));
    EXPECT_EQ(bars.columns[11].startDate, at("2023-04-01 00:00:00"));
    EXPECT_EQ(bars.maxOfBarAmount, money(1000));

    // A past month in force is the rightmost column; "All Dates" ignores it.
    EXPECT_EQ(BarChartColumns::build(*c, QStringLiteral("Monthly"), at("2023-06-01 00:00:00")).columns[0].titleString,
              QStringLiteral("Jun 2023"));
    EXPECT_EQ(BarChartColumns::build(*c, QStringLiteral("All Dates"), at("1924-03-13 00:00:00")).columns[0].titleString,
              QStringLiteral("Mar 2024"));
    // Custom has a column count of 0, so the chart is empty and its maximum is 0; code that scales
    // by the maximum has to allow for that.
    const BarChartColumns custom = BarChartColumns::build(*c, QStringLiteral("Custom"), at("2024-03-01 00:00:00"));
    EXPECT_TRUE(custom.columns.isEmpty());
    EXPECT_EQ(custom.maxOfBarAmount, money(0));
}

TEST_F(TabletSpendingTotalsTest, AMonthComparedWithTheAverageOfTheThreeBefore)
{
    // With the 7 from SetUp, the three months before March hold 97 for Food and 30 for Fuel.
    expense(90, "2023-12-10 12:00:00", food, checking);
    expense(30, "2024-02-10 12:00:00", fuel, checking);
    const QDateTime barStart = at("2024-03-01 00:00:00");
    // Row 2 of Monthly means the three months before barStart: the window goes back to December 1
    // and stops one second before March. cycles is the divisor for the average.
    const CategoryComparison::Window window = CategoryComparison::windowFor(QStringLiteral("Monthly"), 2, barStart);
    EXPECT_EQ(window.start, at("2023-12-01 00:00:00"));
    EXPECT_EQ(window.end, at("2024-02-29 23:59:59"));
    EXPECT_EQ(window.cycles, 3);

    const CategoryComparison cmp =
        CategoryComparison::build(*c, QStringLiteral("Monthly"), 2, barStart, at("2024-03-31 23:59:59"));
    // Auto: Fuel 15 (the split part) against 30 / 3; Food: 70 own against (90 + 7) / 3.
    ASSERT_EQ(cmp.cateExpCmpDataArray.size(), 4); // Auto: Fuel, Food, Food: Lunch, Home: Groceries
    EXPECT_EQ(cmp.cateExpCmpDataArray[0].category, fuel);
    EXPECT_EQ(cmp.cateExpCmpDataArray[0].categoryAmount2, money(10));
    EXPECT_EQ(cmp.cateExpCmpDataArray[1].category, food);
    // Each category stands for itself here: the 30 and the split's 40 are Food's, and Lunch has
    // its own row instead of being added to the parent as in the pie.
    EXPECT_EQ(cmp.cateExpCmpDataArray[1].categoryAmount1, money(70));
    // 97 / 3 is 32.333, kept as 3233 cents.
    EXPECT_EQ(cmp.cateExpCmpDataArray[1].categoryAmount2, Money::fromCents(3233));
    EXPECT_EQ(cmp.expTotalAmount1, money(140));

    // No comparison for a custom range or a row the range does not offer.
    EXPECT_EQ(CategoryComparison::windowFor(QString(), 1, barStart).cycles, 0);
    // Yearly has no row 2, and zero cycles says there is nothing to compare; check it before
    // dividing.
    EXPECT_EQ(CategoryComparison::windowFor(QStringLiteral("Yearly"), 2, barStart).cycles, 0);
    EXPECT_TRUE(CategoryComparison::build(*c, QString(), 1, barStart, at("2024-03-31 23:59:59")).cateExpCmpDataArray.isEmpty());
    EXPECT_EQ(CategoryComparison::choices(QStringLiteral("Biweekly")), QStringList({"Last Biweek"}));
}
