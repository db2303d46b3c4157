/*
 * Pins the calendar limits used to group dates: comparing by day, recognising today, and finding
 * the first and last second of a day or month and the first day of a week. Spans run from 00:00:00
 * to 23:59:59, so an end is itself still inside its span. Only the check for today depends on the
 * clock; the other methods are given their dates.
 */
#include "ServiceTestSupport.h"
#include "services/ZVNormalClass.h"

namespace {

class DayBoundariesTest : public FixedClockTest
{
protected:
    ZVNormalClass zvnc;
};

TEST_F(DayBoundariesTest, ComparesCalendarDaysWithAbsentDatesLast)
{
    struct Case { QDateTime a; QDateTime b; int expected; };
    // The time of day is ignored, so one second across midnight gives -1 while almost a whole day
    // within one date gives 0. 1 April is later than 31 March although its day number is smaller,
    // so year and month must weigh before the day. An absent date ranks after a present one, and
    // two absent dates are equal.
    const Case cases[] = {
        {at("2015-03-01 00:00:00"), at("2015-03-01 23:59:59"), 0},
        {at("2015-03-01 23:00:00"), at("2015-03-01 09:00:00"), 0},
        {at("2015-02-28 23:59:59"), at("2015-03-01 00:00:00"), -1},
        {at("2015-03-01"), at("2015-02-28"), 1},
        {at("2014-12-31"), at("2015-01-01"), -1},
        {at("2015-04-01"), at("2015-03-31"), 1},
        {QDateTime(), at("2015-03-01"), 1},
        {at("2015-03-01"), QDateTime(), -1},
        {QDateTime(), QDateTime(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zvnc.dateCompare(c.a, c.b), c.expected) << text(c.a) << " vs " << text(c.b);
}

TEST_F(DayBoundariesTest, TodayIsTheClocksCalendarDay)
{
    // The clock stands in mid-morning, so the first second of the day lies before it and the last
    // one after it; both are still today. The seconds just outside, and an absent date, are not.
    setNow("2015-03-16 10:00:00");
    EXPECT_TRUE(zvnc.dateIsToday(at("2015-03-16 00:00:00")));
    EXPECT_TRUE(zvnc.dateIsToday(at("2015-03-16 23:59:59")));
    EXPECT_FALSE(zvnc.dateIsToday(at("2015-03-15 23:59:59")));
    EXPECT_FALSE(zvnc.dateIsToday(at("2015-03-17 00:00:00")));
    EXPECT_FALSE(zvnc.dateIsToday(QDateTime()));
}

TEST_F(DayBoundariesTest, DayWeekAndMonthBoundaries)
{
    struct Case { const char* date; const char* dayStart; const char* dayEnd; const char* weekStart;
                  const char* monthStart; const char* monthEnd; };
    // A week start may fall in the month before: Monday 1 February 2016 belongs to the week of 31
    // January. The February rows end on the 29th in 2016 and on the 28th in 2015.
    const Case cases[] = {
        // A Sunday starts its own week; a Saturday goes back six days.
        {"2015-03-22 10:30:00", "2015-03-22 00:00:00", "2015-03-22 23:59:59", "2015-03-22 00:00:00",
         "2015-03-01 00:00:00", "2015-03-31 23:59:59"},
        {"2015-03-28 23:59:59", "2015-03-28 00:00:00", "2015-03-28 23:59:59", "2015-03-22 00:00:00",
         "2015-03-01 00:00:00", "2015-03-31 23:59:59"},
        // The day the clocks go forward is 23 hours long.
        {"2015-03-29 12:00:00", "2015-03-29 00:00:00", "2015-03-29 23:59:59", "2015-03-29 00:00:00",
         "2015-03-01 00:00:00", "2015-03-31 23:59:59"},
        {"2016-02-01 08:00:00", "2016-02-01 00:00:00", "2016-02-01 23:59:59", "2016-01-31 00:00:00",
         "2016-02-01 00:00:00", "2016-02-29 23:59:59"},
        {"2015-02-14 08:00:00", "2015-02-14 00:00:00", "2015-02-14 23:59:59", "2015-02-08 00:00:00",
         "2015-02-01 00:00:00", "2015-02-28 23:59:59"},
        {"2015-01-30 00:00:00", "2015-01-30 00:00:00", "2015-01-30 23:59:59", "2015-01-25 00:00:00",
         "2015-01-01 00:00:00", "2015-01-31 23:59:59"},
        {"2015-12-31 23:58:00", "2015-12-31 00:00:00", "2015-12-31 23:59:59", "2015-12-27 00:00:00",
         "2015-12-01 00:00:00", "2015-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        const QDateTime date = at(c.date);
        SCOPED_TRACE(c.date);
        EXPECT_EQ(text(zvnc.getFirstSecByDate(date)), c.dayStart);
        EXPECT_EQ(text(zvnc.getLastSecByDate(date)), c.dayEnd);
        EXPECT_EQ(text(zvnc.getFirstDateFromWeekByDate(date)), c.weekStart);
        EXPECT_EQ(text(zvnc.getMonthFirstDate(date)), c.monthStart);
        EXPECT_EQ(text(zvnc.getMonthEndDate(date)), c.monthEnd);
    }
}

TEST_F(DayBoundariesTest, TransactionInTheLastMinutesOfAMonthIsInsideTheMonth)
{
    // An end of month at midnight of the last day would leave this entry out; the limit has to be
    // 23:59:59.
    const QDateTime lateEntry = at("2016-02-29 23:58:00");
    EXPECT_LE(lateEntry, zvnc.getMonthEndDate(at("2016-02-10")));
}

TEST_F(DayBoundariesTest, EnglishDayNumbers)
{
    const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // Monday is 1 and Sunday is 7, although the weeks above start on Sunday.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(zvnc.returnDayNum(QString::fromLatin1(names[i])), i + 1) << names[i];
    // Only the exact English spelling matches. Anything else gives 0, which is not the number of
    // any day.
    EXPECT_EQ(zvnc.returnDayNum(QStringLiteral("monday")), 0);
    EXPECT_EQ(zvnc.returnDayNum(QStringLiteral("Montag")), 0);
    EXPECT_EQ(zvnc.returnDayNum(QString()), 0);
}

} // namespace
