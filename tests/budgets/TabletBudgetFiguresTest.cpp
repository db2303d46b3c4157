/*
 * Checks the figures behind the budget bars and the period history. The bar, image name and panel
 * tests feed plain values to free functions and compare the results with a table or literals. The
 * history tests build budgets in the fixture's store and read their timeline against a clock
 * standing in March 2026, so January and February count as past and March as current. The last one
 * removes a budget's later periods and follows what that does to transfers shared with another
 * budget.
 */
#include <gtest/gtest.h>

#include "BudgetScreenFixture.h"
#include "services/BudgetFigures.h"
#include "services/BudgetHistory.h"
#include "services/BudgetRolloverRecount.h"
#include "services/BudgetSegmentedBar.h"

using namespace BudgetSegmentedBar;

namespace {

struct BarCase
{
    // Becomes the end of the generated test name, so it has to be unique within the table and made
    // of characters googletest accepts in a name.
    const char* name;
    double base;
    double spent;
    Kind kind;
    // Widths of left piece and right piece, x of the right piece, colours
    // of left cap, left piece, right piece, right cap.
    double leftWidth;
    double rightWidth;
    // Where the right piece has width, this is the bar's start plus leftWidth. A row starts at 90,
    // so "quarter" gives 90 + 86.25 = 176.25; the total bar starts at 95.
    double rightX;
    Colour leftCap, leftPiece, rightPiece, rightCap;
};

class SegmentedBarTest : public ::testing::TestWithParam<BarCase>
{
};

TEST_P(SegmentedBarTest, PiecesFollowTheShareSpent)
{
    const BarCase& c = GetParam();
    const Layout bar = layout(Money::fromAmount(c.base), Money::fromAmount(c.spent), c.kind);
    EXPECT_NEAR(bar.leftPiece.frame.width(), c.leftWidth, 0.01);
    EXPECT_NEAR(bar.rightPiece.frame.width(), c.rightWidth, 0.01);
    // The table carries 0 as a filler for the x of a right piece without width, so comparing it
    // would test nothing.
    if (c.rightWidth > 0) {
        EXPECT_NEAR(bar.rightPiece.frame.x(), c.rightX, 0.01);
    }
    EXPECT_EQ(bar.leftCap.colour, c.leftCap);
    EXPECT_EQ(bar.leftPiece.colour, c.leftPiece);
    EXPECT_EQ(bar.rightPiece.colour, c.rightPiece);
    EXPECT_EQ(bar.rightCap.colour, c.rightCap);
}

// Short names keep a case on one line. In the table U marks a piece of zero width, and also both
// caps when the bar shows nothing.
constexpr Colour U = Colour::Unchanged, G = Colour::Green, B = Colour::Blue, R = Colour::Red;

// The cases sit on both sides of the limits: 200 against a base of 100 is still split into blue
// and red, while one cent more, 200.01, turns the whole bar red. The lambda names the runs, so a
// single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentedBarTest,
    ::testing::Values(
        // The total bar without a base shows nothing at all, caps included.
        BarCase{"totalNoBase", 0, 50, Kind::TotalBar, 0, 0, 0, U, U, U, U},
        // A row without a base, and nothing spent, is all green.
        BarCase{"rowNoBase", 0, 50, Kind::RowBar, 0, 365, 90, G, U, G, G},
        BarCase{"nothingSpent", 100, 0, Kind::RowBar, 0, 365, 90, G, U, G, G},
        // A quarter spent: J = 96.25; blue to J - 10, green from there.
        BarCase{"quarter", 400, 100, Kind::RowBar, 86.25, 278.75, 176.25, B, B, G, G},
        // A sliver (under 10 points) leaves the bar green over its length.
        BarCase{"sliver", 1000, 10, Kind::RowBar, 0, 365, 90, B, B, G, G},
        // Nearly all: J beyond F, the blue piece takes the whole bar.
        BarCase{"nearlyAll", 100, 99, Kind::RowBar, 365, 0, 0, B, B, U, B},
        BarCase{"exactly", 100, 100, Kind::TotalBar, 370, 0, 0, B, B, U, B},
        // Twice the base: blue to L / 2 - 10, red after.
        BarCase{"twice", 100, 200, Kind::RowBar, 182.5, 182.5, 272.5, B, B, R, R},
        BarCase{"overTwice", 100, 200.01, Kind::RowBar, 0, 365, 90, R, U, R, R},
        BarCase{"negativeBase", -50, 10, Kind::TotalBar, 0, 370, 95, R, U, R, R}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SegmentedBarImages, NamedByColourAndPart)
{
    EXPECT_EQ(imageName(Colour::Green, Image::LeftCap), QStringLiteral("newbar_s_green_left.png"));
    EXPECT_EQ(imageName(Colour::Blue, Image::Piece), QStringLiteral("newbar_s_blue.png"));
    EXPECT_EQ(imageName(Colour::Red, Image::RightCap), QStringLiteral("newbar_s_red_right.png"));
}

// Which entries the three panels show, by count and middle index.
TEST(HistoryPanels, ChoiceByCountAndIndex)
{
    struct Case
    {
        // The index is the current period's place in the list or one of the Timeline constants; -1
        // in the last three means an empty panel.
        int count, index, left, middle, right;
    };
    // With three or more periods the neighbours are index - 1 and index + 1 where they exist: 12
    // periods at index 7 give 6, 7, 8, and 3 at index 2 leave the right panel empty. An index
    // equal to the count, as in 5 and 5, is out of range and empties all three.
    const Case cases[] = {
        {0, 0, -1, -1, -1},
        {1, 0, -1, 0, -1},
        {1, BudgetHistory::Timeline::kAllFuture, -1, -1, 0},
        {1, BudgetHistory::Timeline::kNoCurrent, -1, -1, -1},
        {2, 1, -1, 1, -1}, // two periods: the left panel stays empty
        {2, 0, -1, 0, 1},
        {3, 0, -1, 0, 1},
        {3, 1, 0, 1, 2},
        {3, 2, 1, 2, -1},
        {12, 7, 6, 7, 8},
        {12, BudgetHistory::Timeline::kAllFuture, -1, -1, 0},
        {5, 5, -1, -1, -1},
    };
    for (const Case& c : cases) {
        const BudgetHistory::Panels p = BudgetHistory::panelsFor(c.count, c.index);
        EXPECT_EQ(p.left, c.left) << c.count << " " << c.index;
        EXPECT_EQ(p.middle, c.middle) << c.count << " " << c.index;
        EXPECT_EQ(p.right, c.right) << c.count << " " << c.index;
    }
}

class TabletHistoryTest : public BudgetScreenTest
{
};

TEST_F(TabletHistoryTest, TimelineMarksPastCurrentAndFuture)
{
    BudgetTemplate* dining = oldStyle("Dining", 250, "Monthly", "2026-01-01");
    spend("expense", 40, "2026-02-10 12:00:00", "Dining");
    recountAndSave();
    const BudgetHistory::Timeline t = BudgetHistory::timeline(dining, Clock::now());
    // Fatal, because the lines below index entries 0 to 2.
    ASSERT_GE(t.entries.size(), 3);
    EXPECT_EQ(t.entries[0].dateType, -1);
    EXPECT_EQ(t.entries[1].usedAmount, Money::fromAmount(40));
    EXPECT_EQ(t.entries[2].dateType, 0);
    EXPECT_EQ(t.current, 2);
    EXPECT_EQ(t.entries[0].dateString, QStringLiteral("Jan 01, 2026 ~ Jan 31, 2026"));
    // A period after March is not required here; if there is one, it has to be marked as future.
    if (t.entries.size() > 3) {
        EXPECT_EQ(t.entries[3].dateType, 1);
    }
}

TEST_F(TabletHistoryTest, FutureOnlyBudgetAndDailyDates)
{
    BudgetTemplate* later = oldStyle("Travel", 600, "Monthly", "2026-01-01");
    // The new end is computed from the start just set, so the order matters: 1 January plus 3
    // months and 19 days is 20 April, and a month later less a day is 19 May.
    for (BudgetItem* period : BudgetRolloverRecount::periodsOldestFirst(later))
        period->setStartDate(period->startDate().addMonths(3).addDays(19)), period->setEndDate(period->startDate().addMonths(1).addDays(-1));
    const BudgetHistory::Timeline t = BudgetHistory::timeline(later, Clock::now());
    EXPECT_EQ(t.current, BudgetHistory::Timeline::kAllFuture);
    ASSERT_FALSE(t.entries.isEmpty());
    EXPECT_EQ(t.entries[0].dateType, 1);
    EXPECT_EQ(BudgetHistory::periodText(later, t.periods[0]), QStringLiteral("Apr 20, 2026 ~ May 19, 2026"));
    // Only the cycle changes; the period still ends on 19 May, but a daily budget's text names
    // just the first day.
    later->setCycleType(QStringLiteral("Daily"));
    EXPECT_EQ(BudgetHistory::periodText(later, t.periods[0]), QStringLiteral("Apr 20, 2026"));
}

TEST_F(TabletHistoryTest, StopAfterAPeriodRemovesLaterPeriodsWithTheirTransfers)
{
    BudgetTemplate* dining = oldStyle("Dining", 250, "Monthly", "2026-01-01");
    BudgetTemplate* auto_ = oldStyle("Auto", 300, "Monthly", "2026-01-01");
    recountAndSave();
    const QList<BudgetItem*> periods = BudgetRolloverRecount::periodsOldestFirst(dining);
    ASSERT_GE(periods.size(), 3);
    BudgetItem* march = BudgetFigures::currentPeriod(dining, Clock::now());
    BudgetItem* autoMarch = BudgetFigures::currentPeriod(auto_, Clock::now());
    move(march, autoMarch, 30, "2026-03-09 10:00:00");
    // A second transfer between the two January periods, which lie before the cut and so must
    // survive it.
    move(periods[0], BudgetRolloverRecount::periodsOldestFirst(auto_)[0], 10, "2026-01-09 10:00:00");
    recountAndSave();
    const int transfersBefore = int(context.fetch<BudgetTransfer>().size());

    // From here on march and the later pointers in periods belong to removed periods and must not
    // be used.
    ASSERT_TRUE(session.actions.perform([&] { BudgetHistory::removePeriodsAfter(context, periods[0]); }));
    EXPECT_EQ(dining->budgetItems().size(), 1);
    // The March transfer went with its period; January's stays.
    EXPECT_EQ(int(context.fetch<BudgetTransfer>().size()), transfersBefore - 1);
    // Auto's March period itself stays, so its own list of transfers must have let go of the
    // removed one.
    EXPECT_TRUE(autoMarch->toTransfer().isEmpty());
    EXPECT_FALSE(context.hasChanges());
}

} // namespace
