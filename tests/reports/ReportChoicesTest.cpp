/*
 * Checks the choices a report is built from: the accounts or categories ticked in its picker, and
 * its range of dates. The picker tests make a ReportSelection over a list of shared holders, tap
 * its rows, and compare the rows' ticks with the flags left in the holders; a second selection
 * over the same list stands for the picker opened again. The date tests set the clock first and
 * then ask for a range by name, so every expected day is a constant.
 */
#include "LocalZone.h"
#include "ReportTestSupport.h"
#include "reports/ReportDateRanges.h"
#include "reports/ReportSelection.h"
#include "services/ServiceTestSupport.h"

namespace {

// `count` holders, all ticked, as an owner fills its list.
AccountSelectList holders(int count)
{
    AccountSelectList list;
    // Each entry gets a holder of its own: with one shared holder, a tap on any row would flip
    // them all.
    for (int i = 0; i < count; ++i)
        list.append(std::make_shared<AccountSelect>(AccountSelect{nullptr, true}));
    return list;
}

// Reads the holders rather than the rows, and so shows what a tap wrote through to the owner's
// list.
QList<bool> flags(const AccountSelectList& list)
{
    QList<bool> out;
    for (const auto& holder : list)
        out.append(holder->isSelect);
    return out;
}

// Takes in the "All" row where there is one, so three holders give four values, with "All" first.
QList<bool> ticks(const ReportSelection& rows)
{
    QList<bool> out;
    for (int row = 0; row < rows.rowCount(); ++row)
        out.append(rows.isTicked(row));
    return out;
}

} // namespace

// The caption sums a selection up in one line; k = 1 is tested first, so a
// single selected record reads "1 Account", not "All".
TEST(ReportSelectionCaption, OneThenNoneThenAllThenCount)
{
    // 0 of 0 is both none and all; the expected "Select Accounts" shows that none is tested before
    // all.
    const struct
    {
        bool accounts;
        int selected;
        int count;
        const char* caption;
    } cases[] = {
        {true, 1, 1, "1 Account"},          {false, 1, 1, "1 Category"},
        {true, 0, 5, "Select Accounts"},    {false, 0, 0, "Select Categories"},
        {true, 0, 0, "Select Accounts"},    {true, 5, 5, "All"},
        {false, 2, 2, "All"},               {true, 2, 5, "2 Accounts"},
        {false, 3, 5, "3 Categories"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportSelection::caption(c.accounts, c.selected, c.count), QString::fromLatin1(c.caption))
            << c.selected << " of " << c.count;
}

TEST(ReportSelectionRows, AllRowOnlyForTwoOrMore)
{
    AccountSelectList none;
    EXPECT_EQ(ReportSelection::accounts(none).rowCount(), 0);
    // With no holder unticked, an empty list counts as all selected even though it has no "All"
    // row to show it.
    EXPECT_TRUE(ReportSelection::accounts(none).isSelectAll);

    AccountSelectList one = holders(1);
    ReportSelection single = ReportSelection::accounts(one);
    ASSERT_EQ(single.rowCount(), 1);
    EXPECT_FALSE(single.isAllRow(0));
    single.tap(0); // the one row flips its holder
    EXPECT_EQ(flags(one), (QList<bool>{false}));
    // A new selection is made after the tap, so this caption comes from the flag the tap left in
    // the holder.
    EXPECT_EQ(ReportSelection::accounts(one).caption(), QStringLiteral("Select Accounts"));
    single.tap(0);
    EXPECT_EQ(ReportSelection::accounts(one).caption(), QStringLiteral("1 Account"));

    AccountSelectList three = holders(3);
    ReportSelection rows = ReportSelection::accounts(three);
    // Three holders and the "All" row above them.
    ASSERT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.rowText(0), QStringLiteral("All"));
    EXPECT_EQ(ticks(rows), (QList<bool>{true, true, true, true}));
}

TEST(ReportSelectionRows, AllFlipsEveryHolderAndUntickingOneUnticksAll)
{
    AccountSelectList list = holders(3);
    ReportSelection rows = ReportSelection::accounts(list);

    rows.tap(0); // "All" off: every row and flag
    EXPECT_FALSE(rows.isSelectAll);
    EXPECT_EQ(flags(list), (QList<bool>{false, false, false}));
    EXPECT_EQ(ticks(rows), (QList<bool>{false, false, false, false}));
    rows.tap(0); // and on again
    EXPECT_EQ(flags(list), (QList<bool>{true, true, true}));
    EXPECT_EQ(ticks(rows), (QList<bool>{true, true, true, true}));

    // "All" takes row 0, so row 2 is the second holder; the flags become true, false, true, which
    // is 2 of 3.
    rows.tap(2); // unticking one unticks "All"
    EXPECT_EQ(ticks(rows), (QList<bool>{false, true, false, true}));
    EXPECT_EQ(ReportSelection::accounts(list).caption(), QStringLiteral("2 Accounts"));
    rows.tap(2); // ticking it back leaves "All" unticked ...
    EXPECT_EQ(ticks(rows), (QList<bool>{false, true, true, true}));
    // ... until the picker is opened again.
    EXPECT_TRUE(ReportSelection::accounts(list).isSelectAll);
    EXPECT_EQ(ReportSelection::accounts(list).caption(), QStringLiteral("All"));
}

// Releases the clock after each test, even one that a failed ASSERT ended early, so that a time
// set here does not reach the next test.
class ReportDateRangesTest : public ReportTest
{
protected:
    void TearDown() override
    {
        Clock::release();
        ReportTest::TearDown();
    }
};

TEST_F(ReportDateRangesTest, TenRowsAndTheirNames)
{
    const QList<ReportDateRanges::Row>& rows = ReportDateRanges::rows();
    // Fatal on a mismatch, because at(9) below needs all ten rows.
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.at(9).caption, QStringLiteral("Custom Filter"));
    EXPECT_EQ(rows.at(9).name, QStringLiteral("Custom"));
    // The custom row is asked for by -1, not by its place: index 9 gives an empty name, although
    // rowOfName answers 9 for "Custom".
    EXPECT_EQ(ReportDateRanges::getDateRangeByIndex(-1), QStringLiteral("Custom"));
    EXPECT_EQ(ReportDateRanges::getDateRangeByIndex(3), QStringLiteral("Last Quarter"));
    EXPECT_EQ(ReportDateRanges::getDateRangeByIndex(9), QString());
    EXPECT_EQ(ReportDateRanges::getDateRangeByIndex(-2), QString());
    EXPECT_EQ(ReportDateRanges::rowOfName(QStringLiteral("Custom")), 9);
    EXPECT_EQ(ReportDateRanges::rowOfName(QStringLiteral("Last 12 Months")), 8);
    // An unknown name also gives -1, the index that getDateRangeByIndex reads as "Custom", so the
    // two calls are not inverses of each other.
    EXPECT_EQ(ReportDateRanges::rowOfName(QStringLiteral("Next Month")), -1);
}

// The ranges on a fixed clock: quarter turns, the year's turn, a leap year.
TEST_F(ReportDateRangesTest, DatesOfEveryNamedRow)
{
    // Day counts include today: 14 November to 13 December is 17 + 13 = 30 days. Named months,
    // quarters and years run to their last second, even when that lies after now.
    const struct
    {
        const char* now;
        const char* name;
        const char* start;
        const char* end;
    } cases[] = {
        {"2026-02-10 09:00:00", "This Quarter", "2026-01-01 00:00:00", "2026-03-31 23:59:59"},
        {"2026-03-31 23:30:00", "This Quarter", "2026-01-01 00:00:00", "2026-03-31 23:59:59"},
        {"2026-04-01 00:10:00", "This Quarter", "2026-04-01 00:00:00", "2026-06-30 23:59:59"},
        {"2026-01-15 09:00:00", "Last Quarter", "2025-10-01 00:00:00", "2025-12-31 23:59:59"},
        {"2026-12-13 09:00:00", "This Month", "2026-12-01 00:00:00", "2026-12-31 23:59:59"},
        {"2028-03-10 09:00:00", "Last Month", "2028-02-01 00:00:00", "2028-02-29 23:59:59"},
        {"2026-12-13 09:00:00", "This Year", "2026-01-01 00:00:00", "2026-12-31 23:59:59"},
        {"2026-12-13 09:00:00", "Last 30 days", "2026-11-14 00:00:00", "2026-12-13 23:59:59"},
        {"2026-12-13 09:00:00", "Last 60 days", "2026-10-15 00:00:00", "2026-12-13 23:59:59"},
        {"2026-12-13 09:00:00", "Last 90 days", "2026-09-15 00:00:00", "2026-12-13 23:59:59"},
        {"2026-12-13 09:00:00", "Last 12 Months", "2025-12-13 00:00:00", "2026-12-13 23:59:59"},
        // Twelve months before 29 February is 28 February; the range still ends today.
        {"2028-02-29 09:00:00", "Last 12 Months", "2027-02-28 00:00:00", "2028-02-29 23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.now);
        // Must come before namedRange, which works from the current time.
        setNow(c.now);
        const ReportDateRanges::Range range = ReportDateRanges::namedRange(zvnc, QString::fromLatin1(c.name));
        EXPECT_EQ(text(range.start), c.start);
        EXPECT_EQ(text(range.end), c.end);
    }
}

// In Asuncion 1 October 2023 begins at 01:00: October's range starts there,
// never open towards the past.
TEST_F(ReportDateRangesTest, AMonthThatBeginsAfterMidnightHasItsStart)
{
    // The zone has to be in force before the clock is set and the range is worked out, since
    // midnight of that day is missing only there.
    LocalZone zone("America/Asuncion");
    for (const char* name : {"This Month", "Last Month"}) {
        SCOPED_TRACE(name);
        // Mid-October for "This Month" and mid-November for "Last Month" both lead to October, so
        // one set of expectations serves both names.
        setNow(QByteArray(name) == "This Month" ? "2023-10-15 12:00:00" : "2023-11-15 12:00:00");
        const ReportDateRanges::Range range = ReportDateRanges::namedRange(zvnc, QString::fromLatin1(name));
        ASSERT_TRUE(range.start.isValid());
        EXPECT_EQ(range.start.date(), QDate(2023, 10, 1));
        // The first moment that exists on that day, not 00:00.
        EXPECT_EQ(range.start.time(), QTime(1, 0));
        EXPECT_EQ(text(range.end), "2023-10-31 23:59:59");
        EXPECT_EQ(ReportDateRanges::rangeText(range.start, range.end), QStringLiteral("Oct 1, 2023 ~ Oct 31, 2023"));
    }
}

TEST_F(ReportDateRangesTest, RangeTextInMediumAndLongStyle)
{
    const QDateTime start = at("2026-10-01");
    // The last second of the day still reads as 31 December: neither style prints the time.
    const QDateTime end = at("2026-12-31 23:59:59");
    EXPECT_EQ(ReportDateRanges::rangeText(start, end), QStringLiteral("Oct 1, 2026 ~ Dec 31, 2026"));
    EXPECT_EQ(ReportDateRanges::longRangeText(start, end), QStringLiteral("October 1, 2026 ~ December 31, 2026"));
}
