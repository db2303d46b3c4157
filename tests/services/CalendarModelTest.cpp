// The month calendar's model: the grid's days by the first weekday, moves
// between months, and the marks of its days.
#include "MaintenanceFixture.h"
#include "ServiceTestSupport.h"

#include "model/BillRule.h"
#include "services/BillItemClass.h"
#include "services/CalendarMarks.h"
#include "services/MoxLogic.h"

namespace {

// Checks the month calendar from the single day up to the marks on its grid. MoxDate is a day
// without a time, MoxLogic splits the grid into the month's days and the neighbouring days that
// fill its weeks, and CalendarMarks sums transactions and bill states into maps keyed by MoxDate.
// A new MoxLogic opens on the clock's month, so this helper moves it to the month a test names,
// and the result does not depend on today. The fixed time belongs to Clock, not to a model, and
// has to be released after use.
MoxLogic monthOf(const char* firstDay, Qt::DayOfWeek firstWeekday)
{
    MoxLogic logic(firstWeekday);
    logic.moveToMonthForDate(at(firstDay).date());
    return logic;
}

QList<unsigned> daysOf(const QList<MoxDate>& days)
{
    QList<unsigned> numbers;
    for (MoxDate d : days)
        numbers.append(d.day());
    return numbers;
}

} // namespace

TEST(MoxDateTest, PacksTheDayAndOrdersByCalendarDay)
{
    const MoxDate eve = MoxDate::dateForDay(31, 12, 2014);
    const MoxDate newYear = MoxDate::dateForDay(1, 1, 2015);
    EXPECT_EQ(eve.day(), 31u);
    EXPECT_EQ(eve.month(), 12u);
    EXPECT_EQ(eve.year(), 2014u);
    // Day and month alone would put 31 December after 1 January; the year has to weigh most.
    EXPECT_EQ(eve.compare(newYear), -1);
    EXPECT_EQ(newYear.compare(eve), 1);
    // The time of day is cut off, so 23:59:30 is still the same day.
    EXPECT_EQ(eve.compare(MoxDate::dateFromNSDate(at("2014-12-31 23:59:30"))), 0);
    EXPECT_EQ(eve.description(), QStringLiteral("12/31/2014"));
    EXPECT_EQ(newYear.NSDate(), at("2015-01-01"));
    EXPECT_FALSE(MoxDate().isValid());
}

TEST(MoxLogicTest, LeadingAndTrailingDaysFollowTheFirstWeekday)
{
    struct Case
    {
        const char* month;
        Qt::DayOfWeek first;
        // Days shown before the month, in it and after it; firstLeadingDay is 0 where none come
        // before. February 2016 starts on a Monday, so a Sunday-first grid shows 31 January, 29
        // days and 5 of March: 35, or five weeks.
        int leading, length, trailing;
        unsigned firstLeadingDay;
    };
    const Case cases[] = {
        {"2015-02-01", Qt::Sunday, 0, 28, 0, 0},   // a Sunday: four rows exactly
        {"2015-02-01", Qt::Monday, 6, 28, 1, 26},  // Monday-first, a Sunday start: six leading days
        {"2016-02-01", Qt::Sunday, 1, 29, 5, 31},  // leap February, a Monday
        {"2016-02-01", Qt::Monday, 0, 29, 6, 0},
        {"2015-08-01", Qt::Sunday, 6, 31, 5, 26},  // a Saturday start fills six rows
        {"2015-11-01", Qt::Monday, 6, 30, 6, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + (c.first == Qt::Sunday ? " Sunday-first" : " Monday-first"));
        const MoxLogic logic = monthOf(c.month, c.first);
        EXPECT_EQ(logic.daysInFinalWeekOfPreviousMonth.size(), c.leading);
        EXPECT_EQ(logic.daysInSelectedMonth.size(), c.length);
        EXPECT_EQ(logic.daysInFirstWeekOfFollowingMonth.size(), c.trailing);
        EXPECT_EQ(logic.visibleDays().size() % 7, 0);
        // first() and last() must not be called on an empty QList.
        if (c.leading > 0) {
            EXPECT_EQ(logic.daysInFinalWeekOfPreviousMonth.first().day(), c.firstLeadingDay);
            EXPECT_EQ(logic.daysInFinalWeekOfPreviousMonth.last().NSDate(), logic.baseDate().addDays(-1));
        }
        if (c.trailing > 0) {
            EXPECT_EQ(daysOf(logic.daysInFirstWeekOfFollowingMonth).first(), 1u);
        }
        EXPECT_EQ(logic.fromDate(), logic.baseDate());
        // The end is the midnight that starts the last day, not its last second.
        EXPECT_EQ(logic.toDate(), logic.baseDate().addDays(c.length - 1));
    }
}

TEST(MoxLogicTest, MovesAcrossTheYearAndBackToToday)
{
    // Fixed before the model is made, because the constructor reads the clock for its first month.
    Clock::setFixedNow(at("2015-03-14 18:00:00"));
    MoxLogic logic(Qt::Sunday);
    EXPECT_EQ(logic.selectedMonthNameAndYear(), QStringLiteral("March 2015"));
    logic.moveToMonthForDate(at("2015-01-01").date());
    logic.retreatToPreviousMonth();
    EXPECT_EQ(logic.selectedMonthNameAndYear(), QStringLiteral("December 2014"));
    EXPECT_EQ(logic.baseDate(), at("2014-12-01"));
    logic.advanceToFollowingMonth();
    logic.advanceToFollowingMonth();
    EXPECT_EQ(logic.selectedMonthNameAndYear(), QStringLiteral("February 2015"));
    logic.moveToTodaysMonth();
    EXPECT_EQ(logic.baseDate(), at("2015-03-01"));
    EXPECT_TRUE(MoxDate::dateForDay(14, 3, 2015).isToday());
    Clock::setFixedNow(at("2015-03-15 00:00:01"));
    EXPECT_TRUE(MoxDate::dateForDay(15, 3, 2015).isToday()) << "today follows the clock past midnight";
    // A plain TEST has no tear-down of its own to give the clock back.
    Clock::release();
}

class CalendarMarksTest : public MaintenanceTest
{
protected:
    void TearDown() override
    {
        Clock::release();
        MaintenanceTest::TearDown();
    }

    // Sums January 2015 afresh and picks one day. A day without an entry gives a default DayFlow,
    // not a failure, so a check for absence needs contains().
    CalendarMarks::DayFlow flowOn(const char* day)
    {
        const MoxLogic month = monthOf("2015-01-01", Qt::Sunday);
        return CalendarMarks::transactionSums(CalendarMarks::monthTransactions(*c, month))
            .value(MoxDate::dateFromNSDate(at(day)));
    }
};

TEST_F(CalendarMarksTest, DaySumsCountIncomeTransfersAndSplitPartsOnce)
{
    Accounts* cash = account(QStringLiteral("Cash"));
    Accounts* bank = account(QStringLiteral("Bank"));
    expense(12.5, "2015-01-05 09:00:00", nullptr, cash);
    income(100, "2015-01-05 17:00:00", nullptr, bank);
    Transaction* move = transaction("transfer", 40, "2015-01-06 12:00:00", nullptr, cash);
    move->setIncomeAccount(bank);
    Transaction* split = expense(30, "2015-01-07 10:00:00", nullptr, cash);
    for (double part : {10.0, 20.0}) {
        // The parent and its two parts are all stored on 7 January; adding up each record would
        // give 60 instead of 30.
        Transaction* p = expense(part, "2015-01-07 10:00:00", nullptr, cash);
        p->setParTransaction(split);
    }
    expense(7.25, "2015-01-31 23:59:30", nullptr, cash);
    // The first second of February, to show where the month ends.
    expense(99, "2015-02-01 00:00:00", nullptr, cash);

    EXPECT_EQ(flowOn("2015-01-05").expense, Money::fromAmount(12.5));
    EXPECT_EQ(flowOn("2015-01-05").income, Money::fromAmount(100));
    EXPECT_TRUE(flowOn("2015-01-06").expense.isZero());
    EXPECT_EQ(flowOn("2015-01-06").income, Money::fromAmount(40)) << "a transfer shows as income";
    EXPECT_EQ(flowOn("2015-01-07").expense, Money::fromAmount(30)) << "the parts, not the parent too";
    EXPECT_EQ(flowOn("2015-01-31").expense, Money::fromAmount(7.25)) << "the month's last seconds";
    const MoxLogic month = monthOf("2015-01-01", Qt::Sunday);
    EXPECT_FALSE(CalendarMarks::transactionSums(CalendarMarks::monthTransactions(*c, month))
                     .contains(MoxDate::dateForDay(1, 2, 2015)));
}

TEST_F(CalendarMarksTest, BillStatesOfADay)
{
    auto rule = [&](double due, double paid) {
        BillRule* r = c->insert<BillRule>();
        r->setAmountDue(due);
        r->setAmountPaid(paid);
        return r;
    };
    // Noon on the 10th: a bill dated midnight of that day is earlier by the clock, yet has to
    // count as unpaid, not overdue.
    const QDateTime now = at("2015-01-10 12:00:00");
    const QList<BillItemClass> unpaid = {BillItemClass(rule(50, 0), at("2015-01-09")),
                                         BillItemClass(rule(50, 0), at("2015-01-10")),
                                         BillItemClass(rule(80, 0), at("2015-01-12"))};
    // Paid 30 of 80 marks its day as half paid; 20 of 20 marks it as paid.
    const QList<BillItemClass> paid = {BillItemClass(rule(80, 30), at("2015-01-12")),
                                       BillItemClass(rule(20, 20), at("2015-01-15"))};
    const auto states = CalendarMarks::billStates(unpaid, paid, now);
    EXPECT_TRUE(states.value(MoxDate::dateForDay(9, 1, 2015)).overDue);
    EXPECT_TRUE(states.value(MoxDate::dateForDay(10, 1, 2015)).unpaid) << "due today is not overdue";
    const CalendarMarks::BillStates both = states.value(MoxDate::dateForDay(12, 1, 2015));
    // Two bills fall on the 12th, one unpaid and one half paid, and the day keeps both marks.
    EXPECT_TRUE(both.unpaid && both.paidHalf && !both.paid && !both.overDue);
    EXPECT_TRUE(states.value(MoxDate::dateForDay(15, 1, 2015)).paid);
}
