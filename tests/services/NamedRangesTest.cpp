/*
 * Pins the calendar arithmetic that turns a range name, a cycle name with a count, or a numbered
 * overview type into a start and an end. Where a test covers a whole range, it fixes the clock,
 * asks ZVNormalClass for the start and hands that same start to the matching end method, because
 * the end is worked out from it. Results are compared as text to the second: starts lie at
 * midnight, ends at 23:59:59. Tests that pass a date of their own set no clock.
 */
#include "ServiceTestSupport.h"
#include "services/ZVNormalClass.h"

namespace {

class NamedRangesTest : public FixedClockTest
{
protected:
    ZVNormalClass zvnc;
};

// The range pickers ask for the start from now, then for the end from that start.
TEST_F(NamedRangesTest, RangeByNameFromNow)
{
    // The name goes to both lookups, while now reaches them only through the fixed clock.
    struct Case { const char* now; const char* name; const char* start; const char* end; };
    // Weeks run from Sunday to Saturday, so 25 March 2015 lies in the week of the 22nd to the
    // 28th, and Biweekly puts one more week in front: the 15th to the 28th. "Last 30 days" counts
    // today, so 2 to 31 March is exactly 30 days. "Last 12 Months" starts on the same date a year
    // before, and from a leap day on 28 February. "Next Month" has no month end of its own: its
    // end comes 200 years after its start, as it does for unknown names.
    const Case cases[] = {
        {"2015-03-17 10:00:00", "This Month", "2015-03-01 00:00:00", "2015-03-31 23:59:59"},
        {"2015-03-17 10:00:00", "MONTHLY", "2015-03-01 00:00:00", "2015-03-31 23:59:59"},
        {"2015-03-17 10:00:00", "monthly", "2015-03-01 00:00:00", "2015-03-31 23:59:59"},
        {"2015-03-17 10:00:00", "Month to date", "2015-03-01 00:00:00", "2015-03-17 23:59:59"},
        {"2015-03-31 10:00:00", "Last Month", "2015-02-01 00:00:00", "2015-02-28 23:59:59"},
        {"2016-03-31 10:00:00", "Last Month", "2016-02-01 00:00:00", "2016-02-29 23:59:59"},
        {"2015-02-02 10:00:00", "This Quarter", "2015-01-01 00:00:00", "2015-03-31 23:59:59"},
        {"2015-09-30 23:00:00", "This Quarter", "2015-07-01 00:00:00", "2015-09-30 23:59:59"},
        {"2015-11-05 10:00:00", "Quarterly", "2015-10-01 00:00:00", "2015-12-31 23:59:59"},
        {"2015-11-05 10:00:00", "Quarter to date", "2015-10-01 00:00:00", "2015-11-05 23:59:59"},
        {"2015-01-15 10:00:00", "Last Quarter", "2014-10-01 00:00:00", "2014-12-31 23:59:59"},
        {"2015-05-15 10:00:00", "Last Quarter", "2015-01-01 00:00:00", "2015-03-31 23:59:59"},
        {"2016-02-29 10:00:00", "This Year", "2016-01-01 00:00:00", "2016-12-31 23:59:59"},
        {"2016-02-29 10:00:00", "yearly", "2016-01-01 00:00:00", "2016-12-31 23:59:59"},
        {"2016-02-29 10:00:00", "Year to date", "2016-01-01 00:00:00", "2016-02-29 23:59:59"},
        {"2016-02-29 10:00:00", "Last Year", "2015-01-01 00:00:00", "2015-12-31 23:59:59"},
        {"2015-03-22 10:00:00", "Weekly", "2015-03-22 00:00:00", "2015-03-28 23:59:59"},
        {"2015-03-28 10:00:00", "Weekly", "2015-03-22 00:00:00", "2015-03-28 23:59:59"},
        {"2015-03-25 10:00:00", "Biweekly", "2015-03-15 00:00:00", "2015-03-28 23:59:59"},
        // Ranges that end on the days the clocks change still end at 23:59:59.
        {"2015-03-31 10:00:00", "Last 30 days", "2015-03-02 00:00:00", "2015-03-31 23:59:59"},
        {"2015-03-29 10:00:00", "Last 30 days", "2015-02-28 00:00:00", "2015-03-29 23:59:59"},
        {"2015-10-25 10:00:00", "Last 60 days", "2015-08-27 00:00:00", "2015-10-25 23:59:59"},
        {"2015-03-31 10:00:00", "Last 90 days", "2015-01-01 00:00:00", "2015-03-31 23:59:59"},
        {"2015-03-17 10:00:00", "Last 12 Months", "2014-03-17 00:00:00", "2015-03-17 23:59:59"},
        {"2016-02-29 10:00:00", "Last 12 Months", "2015-02-28 00:00:00", "2016-02-29 23:59:59"},
        {"2015-12-10 10:00:00", "Next Month", "2016-01-01 00:00:00", "2216-01-01 23:59:59"},
        // Unknown names, the exact names in another case among them, span two centuries.
        {"2015-03-17 10:00:00", "All Dates", "1915-03-17 00:00:00", "2115-03-17 23:59:59"},
        {"2015-03-17 10:00:00", "", "1915-03-17 00:00:00", "2115-03-17 23:59:59"},
        {"2015-03-17 10:00:00", "this month", "1915-03-17 00:00:00", "2115-03-17 23:59:59"},
    };
    for (const Case& c : cases) {
        // The clock has to be set before the lookup, since this form of getStartDate takes no date
        // and works from now.
        setNow(c.now);
        SCOPED_TRACE(std::string(c.name) + " on " + c.now);
        const QString name = QString::fromLatin1(c.name);
        const QDateTime start = zvnc.getStartDate(name);
        EXPECT_EQ(text(start), c.start);
        // The end gets the start just returned, not the expected one, so a wrong start can fail
        // both checks.
        EXPECT_EQ(text(zvnc.getEndDate(start, name)), c.end);
    }
}

// The end name stays "Last Month" while the start changes. From 20 January 2015 the starts are 1
// January, 1 December and 1 February, and each must end with its own month. An end worked out from
// the clock would fail here.
TEST_F(NamedRangesTest, BudgetMonthsEndWithTheMonthTheirStartLiesIn)
{
    setNow("2015-01-20 10:00:00");
    for (const char* month : {"This Month", "Last Month", "Next Month"}) {
        const QDateTime start = zvnc.getStartDate(QString::fromLatin1(month));
        EXPECT_EQ(zvnc.getEndDate(start, QStringLiteral("Last Month")), zvnc.getMonthEndDate(start)) << month;
    }
}

// The count steps back from the cycle that holds the date: 12 March 2015 lies in the quarter from
// 1 January, so one quarter back starts on 1 October 2014. A negative count steps forward, from
// December 2015 to January 2016. Stepping back from 31 March must land in February and not spill
// over into March. An unknown cycle ignores the count and gives midnight of the date itself.
TEST_F(NamedRangesTest, StartOfAnEarlierCycle)
{
    struct Case { const char* cycle; int count; const char* date; const char* start; };
    const Case cases[] = {
        {"Quarterly", 1, "2015-03-12 10:00:00", "2014-10-01 00:00:00"},
        {"QUARTER TO DATE", 0, "2015-03-12 10:00:00", "2015-01-01 00:00:00"},
        {"Monthly", 2, "2015-03-31 10:00:00", "2015-01-01 00:00:00"},
        {"Month to date", 1, "2015-03-31 10:00:00", "2015-02-01 00:00:00"},
        {"Monthly", -1, "2015-12-12 10:00:00", "2016-01-01 00:00:00"},
        {"Yearly", 3, "2016-02-29 10:00:00", "2013-01-01 00:00:00"},
        {"year to date", 0, "2016-02-29 10:00:00", "2016-01-01 00:00:00"},
        // Week cycles keep the weekday and do not snap to the week's start.
        {"Weekly", 1, "2015-03-12 10:00:00", "2015-03-05 00:00:00"},
        {"weekly", 0, "2015-03-12 10:00:00", "2015-03-12 00:00:00"},
        {"Biweekly", 2, "2015-03-12 10:00:00", "2015-02-12 00:00:00"},
        {"All Dates", 3, "2015-03-12 10:00:00", "2015-03-12 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cycle) + " " + std::to_string(c.count) + " before " + c.date);
        EXPECT_EQ(text(zvnc.getStartDate(QString::fromLatin1(c.cycle), c.count, at(c.date))), c.start);
    }
}

// Without a date the lookup starts from now and knows fewer names. "Month to date" with a count of
// 1 gives today's midnight here, while the form with a date steps back to the first of the month
// before.
TEST_F(NamedRangesTest, EarlierCycleFromNowKnowsThePlainCycleNamesOnly)
{
    setNow("2015-03-12 10:00:00");
    EXPECT_EQ(text(zvnc.getStartDate(QStringLiteral("Quarterly"), 1)), "2014-10-01 00:00:00");
    EXPECT_EQ(text(zvnc.getStartDate(QStringLiteral("MONTHLY"), 1)), "2015-02-01 00:00:00");
    EXPECT_EQ(text(zvnc.getStartDate(QStringLiteral("Month to date"), 1)), "2015-03-12 00:00:00");
}

// The end is one cycle after the start, less a second, and does not snap to the calendar: a year
// from 1 October 2015 ends on 30 September 2016. An unknown cycle ends on the start's own day.
TEST_F(NamedRangesTest, EndOfACycleFromItsStart)
{
    struct Case { const char* start; const char* cycle; const char* end; };
    const Case cases[] = {
        {"2015-03-01", "weekly", "2015-03-07 23:59:59"},
        {"2015-03-01", "BIWEEKLY", "2015-03-14 23:59:59"},
        {"2016-02-01", "Monthly", "2016-02-29 23:59:59"},
        {"2015-01-01", "quarterly", "2015-03-31 23:59:59"},
        {"2015-10-01", "Yearly", "2016-09-30 23:59:59"},
        {"2015-03-29", "All Dates", "2015-03-29 23:59:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(zvnc.getEndDateDateCycleString(at(c.start), QString::fromLatin1(c.cycle))), c.end) << c.cycle;
}

// Types 0 to 3 stand for the day, week, month and year around now. The unknown type 7 falls back
// differently in the two methods: the start is 1 January, and the end is the close of that same
// day.
TEST_F(NamedRangesTest, OverviewWindowsAroundToday)
{
    setNow("2015-03-16 10:00:00"); // a Monday
    struct Case { int type; const char* start; const char* end; };
    const Case cases[] = {
        {0, "2015-03-16 00:00:00", "2015-03-16 23:59:59"},
        {1, "2015-03-15 00:00:00", "2015-03-21 23:59:59"},
        {2, "2015-03-01 00:00:00", "2015-03-31 23:59:59"},
        {3, "2015-01-01 00:00:00", "2015-12-31 23:59:59"},
        {7, "2015-01-01 00:00:00", "2015-01-01 23:59:59"},
    };
    for (const Case& c : cases) {
        const QDateTime start = zvnc.getStartDateWithDateType(c.type);
        EXPECT_EQ(text(start), c.start) << "type " << c.type;
        EXPECT_EQ(text(zvnc.getEndDateDateType(c.type, start)), c.end) << "type " << c.type;
    }

    setNow("2015-03-22 10:00:00"); // a Sunday starts its own week
    EXPECT_EQ(text(zvnc.getStartDateWithDateType(1)), "2015-03-22 00:00:00");
}

} // namespace
