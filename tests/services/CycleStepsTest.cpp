/*
 * Pins the cycle arithmetic with tables: one step forward, the next and previous date of a bill,
 * the number of whole cycles between two dates, and the first occurrence of a series for a given
 * minimum. A cycle is a plain string matched with its exact case, and the methods do not accept
 * the same set of names, so a name that steps in one table may do nothing in another. Dates enter
 * as text through at(), and results are compared as text again.
 */
#include "ServiceTestSupport.h"
#include "services/ZVNormalClass.h"

namespace {

// Needs no fixed clock, because the tests pass in the dates that the methods work on.
class CycleStepsTest : public ::testing::Test
{
protected:
    ZVNormalClass zvnc;
};

TEST_F(CycleStepsTest, OneCycleForwardByEveryName)
{
    struct Case { const char* cycle; const char* from; const char* to; };
    // Month steps keep the day number where they can and otherwise take the last day of the target
    // month: 31 January 2015 goes to 28 February, and in 2016 to the 29th. Several names share one
    // step, so "3 Months", "Quarter" and "Tire Months" all lead from 31 January to 30 April. "No
    // Cycle" moves 99 years ahead, from 2015 to 2114, instead of leaving the date alone.
    const Case cases[] = {
        {"Daily", "2015-03-28 10:00:00", "2015-03-29 10:00:00"}, // keeps the time across the clock change
        {"Weekly", "2015-03-01 10:00:00", "2015-03-08 10:00:00"},
        {"Week", "2015-03-01 10:00:00", "2015-03-08 10:00:00"},
        {"Every 2 Weeks", "2015-03-01 10:00:00", "2015-03-15 10:00:00"},
        {"Two Weeks", "2015-03-01 10:00:00", "2015-03-15 10:00:00"},
        {"2 Weeks", "2015-03-01 10:00:00", "2015-03-15 10:00:00"},
        {"Every 3 Weeks", "2015-03-01 10:00:00", "2015-03-22 10:00:00"},
        {"Every 4 Weeks", "2015-03-01 10:00:00", "2015-03-29 10:00:00"},
        {"Monthly", "2015-01-31 10:30:00", "2015-02-28 10:30:00"},
        {"Monthly", "2016-01-31 10:30:00", "2016-02-29 10:30:00"},
        {"Monthly", "2015-03-31 08:00:00", "2015-04-30 08:00:00"},
        {"Month", "2015-12-15 08:00:00", "2016-01-15 08:00:00"},
        {"Every 2 Months", "2015-12-31 08:00:00", "2016-02-29 08:00:00"},
        {"Every 3 Months", "2015-11-30 08:00:00", "2016-02-29 08:00:00"},
        {"3 Months", "2015-01-31", "2015-04-30"},
        {"Quarter", "2015-01-31", "2015-04-30"},
        {"Tire Months", "2015-01-31", "2015-04-30"},
        {"Every 4 Months", "2015-01-31", "2015-05-31"},
        {"Every 5 Months", "2015-01-31", "2015-06-30"},
        {"Every 6 Months", "2015-08-31", "2016-02-29"},
        {"Every Year", "2016-02-29 09:00:00", "2017-02-28 09:00:00"},
        {"Year", "2015-03-01 09:00:00", "2016-03-01 09:00:00"},
        {"No Cycle", "2015-03-01 10:00:00", "2114-03-01 10:00:00"},
        // Half months fall on the 1st and the 15th, at midnight.
        {"Semimonthly", "2015-03-01 09:00:00", "2015-03-15 00:00:00"},
        {"Semimonthly", "2015-03-14 10:30:00", "2015-03-15 00:00:00"},
        {"Semimonthly", "2015-03-15 10:30:00", "2015-04-01 00:00:00"},
        {"Semimonthly", "2015-12-20 10:30:00", "2016-01-01 00:00:00"},
        {"Half Month", "2015-02-28 10:30:00", "2015-03-01 00:00:00"},
        // Names without a forward step leave the date as it is.
        {"No Recurring", "2015-03-01 10:00:00", "2015-03-01 10:00:00"},
        {"Only Once", "2015-03-01 10:00:00", "2015-03-01 10:00:00"},
        {"Every Two Weeks", "2015-03-01 10:00:00", "2015-03-01 10:00:00"},
        {"Every Month", "2015-03-01 10:00:00", "2015-03-01 10:00:00"},
        {"Yearly", "2015-03-01 10:00:00", "2015-03-01 10:00:00"},
        {"monthly", "2015-03-01 10:00:00", "2015-03-01 10:00:00"},
        {"", "2015-03-01 10:00:00", "2015-03-01 10:00:00"},
    };
    // The expected date also passes through at() and text(), so a row may give a day without a
    // time. The two bill tables compare with the literal itself and must spell out the time.
    for (const Case& c : cases)
        EXPECT_EQ(text(zvnc.getDate(at(c.from), QString::fromLatin1(c.cycle))), text(at(c.to))) << c.cycle << " from " << c.from;
}

TEST_F(CycleStepsTest, BillCycleNextAndPrevious)
{
    struct Case { const char* cycle; const char* date; const char* next; const char* previous; };
    // Both directions start from the same date, so the month-end rule applies to each separately:
    // 31 March goes forward to 30 April and back to 28 February. Semimonthly steps back to the 1st
    // or the 15th at midnight, for example from 1 April to 15 March. The two directions know
    // different names: "2 Weeks" moves forward to 15 March, while its previous date is the date
    // itself.
    const Case cases[] = {
        {"Daily", "2015-03-01 10:00:00", "2015-03-02 10:00:00", "2015-02-28 10:00:00"},
        {"Weekly", "2015-03-01 10:00:00", "2015-03-08 10:00:00", "2015-02-22 10:00:00"},
        {"Two Weeks", "2015-03-01 10:00:00", "2015-03-15 10:00:00", "2015-02-15 10:00:00"},
        {"Every 2 Weeks", "2015-03-01 10:00:00", "2015-03-15 10:00:00", "2015-02-15 10:00:00"},
        {"2 Weeks", "2015-03-01 10:00:00", "2015-03-15 10:00:00", "2015-03-01 10:00:00"},
        {"Every 4 Weeks", "2015-03-01 10:00:00", "2015-03-29 10:00:00", "2015-02-01 10:00:00"},
        {"Monthly", "2015-03-31 10:00:00", "2015-04-30 10:00:00", "2015-02-28 10:00:00"},
        {"Every 2 Months", "2015-12-31 10:00:00", "2016-02-29 10:00:00", "2015-10-31 10:00:00"},
        {"Every 3 Months", "2015-05-31 10:00:00", "2015-08-31 10:00:00", "2015-02-28 10:00:00"},
        {"Every 6 Months", "2015-08-31 10:00:00", "2016-02-29 10:00:00", "2015-02-28 10:00:00"},
        {"Every Year", "2016-02-29 10:00:00", "2017-02-28 10:00:00", "2015-02-28 10:00:00"},
        {"Semimonthly", "2015-04-01 10:00:00", "2015-04-15 00:00:00", "2015-03-15 00:00:00"},
        {"Semimonthly", "2015-03-15 10:00:00", "2015-04-01 00:00:00", "2015-03-01 00:00:00"},
        {"Semimonthly", "2015-01-10 10:00:00", "2015-01-15 00:00:00", "2014-12-15 00:00:00"},
        // Aliases the bill screens do not step.
        {"Half Month", "2015-03-10 10:00:00", "2015-03-10 10:00:00", "2015-03-10 10:00:00"},
        {"Every 3 Weeks", "2015-03-10 10:00:00", "2015-03-10 10:00:00", "2015-03-10 10:00:00"},
        {"Month", "2015-03-10 10:00:00", "2015-03-10 10:00:00", "2015-03-10 10:00:00"},
        {"No Cycle", "2015-03-10 10:00:00", "2015-03-10 10:00:00", "2015-03-10 10:00:00"},
        {"Only Once", "2015-03-10 10:00:00", "2015-03-10 10:00:00", "2015-03-10 10:00:00"},
    };
    for (const Case& c : cases) {
        // Names the row in the failure message of both checks below.
        SCOPED_TRACE(std::string(c.cycle) + " at " + c.date);
        const QString cycle = QString::fromLatin1(c.cycle);
        EXPECT_EQ(text(zvnc.getNextDate(at(c.date), cycle)), c.next);
        EXPECT_EQ(text(zvnc.getPerDate(at(c.date), cycle)), c.previous);
    }
}

TEST_F(CycleStepsTest, WholeCyclesBetweenTwoDates)
{
    struct Case { const char* cycle; const char* start; const char* end; int expected; };
    // Only completed cycles count, and the time of day matters: from 1 March 10:00 to 5 March
    // 09:00 the fourth day is an hour short, which gives 3. Swapped dates give the negative count.
    // Months follow the month-end rule, so 31 January to 28 February is one month, but it drops to
    // 0 when the end time is earlier than the start time. Half months count dates on the 1st and
    // 15th: 15 January to 20 February holds 15 January, 1 February and 15 February, which makes 3.
    const Case cases[] = {
        {"Daily", "2015-03-01 10:00:00", "2015-03-05 09:00:00", 3},
        {"Daily", "2015-03-01 10:00:00", "2015-03-05 10:00:00", 4},
        {"Daily", "2015-03-28 10:00:00", "2015-03-30 10:00:00", 2}, // 47 hours, two calendar days
        {"Daily", "2015-03-05 09:00:00", "2015-03-01 10:00:00", -3},
        {"Weekly", "2015-03-01 10:00:00", "2015-03-15 09:59:59", 1},
        {"Week", "2015-03-01 10:00:00", "2015-03-15 10:00:00", 2},
        {"Every Two Weeks", "2015-03-01", "2015-03-29", 2},
        {"Three Weeks", "2015-03-01", "2015-03-29", 1},
        {"4 Weeks", "2015-03-01", "2015-03-29", 1},
        {"Monthly", "2015-01-31", "2015-02-28", 1},
        {"Every Month", "2015-01-31 10:00:00", "2015-02-28 09:00:00", 0},
        {"Every 2 Months", "2015-01-15", "2015-05-14", 1},
        {"Every 3 Months", "2015-01-15", "2015-10-15", 3},
        {"5 Months", "2015-01-15", "2015-11-15", 2},
        {"Every 6 Months", "2015-01-15", "2015-07-14", 0},
        {"Every Year", "2016-02-29", "2017-02-28", 1},
        {"Yearly", "2015-03-01", "2018-02-28", 2},
        {"Year", "2015-03-01", "2018-03-01", 3},
        {"Semimonthly", "2015-01-01", "2015-01-20", 2},
        {"Semimonthly", "2015-01-01", "2015-01-10", 0},
        {"Semimonthly", "2015-01-15", "2015-01-15", 1},
        {"Semimonthly", "2015-01-10", "2015-02-01", 2},
        {"Semimonthly", "2015-01-20", "2015-02-20", 2},
        {"Semimonthly", "2015-01-15", "2015-02-20", 3},
        {"Half Month", "2015-12-01", "2016-01-14", 3},
        {"Tire Months", "2015-01-01", "2016-01-01", 0},
        {"No Cycle", "2015-01-01", "2016-01-01", 0},
        {"No Recurring", "2015-01-01", "2016-01-01", 0},
        {"daily", "2015-01-01", "2016-01-01", 0},
    };
    // The names differ from those of getDate(): "Every Two Weeks", "Every Month" and "Yearly" are
    // counted here but do not step there, while "Tire Months" steps three months there and counts
    // 0 here. An unknown name gives 0.
    for (const Case& c : cases) {
        EXPECT_EQ(zvnc.getCountOfInsert(at(c.start), at(c.end), QString::fromLatin1(c.cycle)), c.expected)
            << c.cycle << " from " << c.start << " to " << c.end;
    }
}

TEST_F(CycleStepsTest, CountsByDaysAndByMonths)
{
    // Thirty days hold four full weeks, and the two days left over are dropped.
    EXPECT_EQ(zvnc.getCycleCountByDay(at("2015-03-01"), at("2015-03-31"), 7), 4);
    // Rounds toward zero, so the result is -4 and not -5.
    EXPECT_EQ(zvnc.getCycleCountByDay(at("2015-03-31"), at("2015-03-01"), 7), -4);
    // A cycle length of zero must give 0 and not reach a division.
    EXPECT_EQ(zvnc.getCycleCountByDay(at("2015-03-01"), at("2015-03-31"), 0), 0);
    // Ten full months have passed by 30 November, and the eleventh would end on 31 December, one
    // day too late. Ten months in steps of two make 5.
    EXPECT_EQ(zvnc.getCycleCountByMonth(at("2015-01-31"), at("2015-12-30"), 2), 5);
    EXPECT_EQ(zvnc.getCycleCountByMonth(at("2015-12-30"), at("2015-01-31"), 2), -5);
    // A length of -1 counts years. The fourth year would be complete on 29 February 2020, a day
    // after the end, so the result is 3.
    EXPECT_EQ(zvnc.getCycleCountByMonth(at("2016-02-29"), at("2020-02-28"), -1), 3);
    // Zero months give 0, just as zero days do above.
    EXPECT_EQ(zvnc.getCycleCountByMonth(at("2015-01-01"), at("2016-01-01"), 0), 0);
}

TEST_F(CycleStepsTest, FirstBillOccurrenceOnOrAfterADate)
{
    struct Case { const char* cycle; const char* seriesStart; const char* minimum; const char* expected; };
    // Weekly from 5 March passes 12 March and reaches 19 March, the first occurrence not before
    // the 13th. With a minimum of 17 March 12:00 the result is 09:00 that day, earlier than the
    // minimum, because week rules compare days only. Monthly compares instants: the occurrence at
    // midnight on 10 March is already over at 08:00, so 10 April is returned. Steps are taken from
    // the series start and not from the previous result, otherwise 31 January would go on from 28
    // February to 28 March.
    const Case cases[] = {
        // Week rules find the occurrence on the minimum's own day, whatever its time.
        {"Weekly", "2014-03-03 09:00:00", "2014-03-17 12:00:00", "2014-03-17 09:00:00"},
        {"Weekly", "2014-03-05 09:00:00", "2014-03-13 08:00:00", "2014-03-19 09:00:00"},
        {"Two Weeks", "2014-03-03 09:00:00", "2014-03-10 08:00:00", "2014-03-17 09:00:00"},
        {"2 Weeks", "2014-03-03 09:00:00", "2014-03-17 23:00:00", "2014-03-17 09:00:00"},
        {"Every 2 Weeks", "2014-03-03 09:00:00", "2014-03-18 08:00:00", "2014-03-31 09:00:00"},
        {"Every 4 Weeks", "2014-03-03 09:00:00", "2014-03-20 08:00:00", "2014-03-31 09:00:00"},
        // Day, month and year rules give the first occurrence after the minimum's instant.
        {"Daily", "2015-03-01 10:00:00", "2015-03-05 09:00:00", "2015-03-05 10:00:00"},
        {"Daily", "2015-03-01 10:00:00", "2015-03-05 11:00:00", "2015-03-06 10:00:00"},
        {"Monthly", "2015-01-10 00:00:00", "2015-03-10 08:00:00", "2015-04-10 00:00:00"},
        {"Monthly", "2015-01-31 00:00:00", "2015-03-01 08:00:00", "2015-03-31 00:00:00"}, // no drift to the 28th
        {"Every 2 Months", "2015-01-31 00:00:00", "2015-02-15 00:00:00", "2015-03-31 00:00:00"},
        {"Every 3 Months", "2015-01-31 00:00:00", "2015-05-01 00:00:00", "2015-07-31 00:00:00"},
        {"Every Year", "2016-02-29 00:00:00", "2017-03-01 00:00:00", "2018-02-28 00:00:00"},
        {"Semimonthly", "2015-01-01 00:00:00", "2015-03-07 08:30:00", "2015-03-07 08:30:00"},
        // A minimum on or before the series' first day gives the series start.
        {"Monthly", "2015-01-10 09:00:00", "2015-01-10 23:00:00", "2015-01-10 09:00:00"},
        {"Weekly", "2015-01-10 09:00:00", "2014-12-01 09:00:00", "2015-01-10 09:00:00"},
        {"Only Once", "2015-01-10 09:00:00", "2015-06-01 09:00:00", "2015-01-10 09:00:00"},
        // Names that no bill stores: the series start.
        {"Every 6 Months", "2015-01-10 09:00:00", "2015-09-01 09:00:00", "2015-01-10 09:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cycle) + " from " + c.seriesStart + " on or after " + c.minimum);
        // The minimum comes first and the series start second, the reverse of the table's columns.
        // The last argument, true here, lets the cycle apply.
        EXPECT_EQ(text(zvnc.getCycleStartDateByMinDate(at(c.minimum), at(c.seriesStart),
                                                       QString::fromLatin1(c.cycle), true)),
                  c.expected);
    }
}

TEST_F(CycleStepsTest, SingleOccurrenceIsAlwaysItsStart)
{
    // With false as the last argument the cycle name is ignored. The same call with true would
    // move on to 10 June, the first monthly occurrence after 1 June.
    EXPECT_EQ(text(zvnc.getCycleStartDateByMinDate(at("2015-06-01"), at("2015-01-10 09:00:00"),
                                                   QStringLiteral("Monthly"), false)),
              "2015-01-10 09:00:00");
}

} // namespace
