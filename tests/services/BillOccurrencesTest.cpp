// Bill records expanded into their occurrences over a range of days.
#include "MaintenanceFixture.h"

#include "services/BillOccurrences.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Tests reach the expansion by two routes. dueDates() asks the static dueDatesOf() about one
// record and needs no list, while generate() fills the list member from the records in the
// inherited context, after which its unpaid, paid and total fields are checked. Dates are compared
// as text, so a mismatch prints as readable days and times.
class BillOccurrencesTest : public MaintenanceTest
{
protected:
    // The due dates from the first to the last day given, as text.
    static std::vector<std::string> dueDates(const BillRule* b, const char* first, const char* last)
    {
        std::vector<std::string> dates;
        // Adding 24 * 3600 - 1 seconds moves the end from midnight to 23:59:59, so the last day
        // counts in full. With last "2016-05-31", an occurrence at 08:00 that day is still inside,
        // and one at midnight on 1 June is not.
        for (const QDateTime& d : BillOccurrences::dueDatesOf(b, at(first), at(last).addSecs(24 * 3600 - 1)))
            dates.push_back(text(d));
        return dates;
    }

    // Runs the list over whole days, with the same 23:59:59 end as dueDates(). Results stay in
    // list until the next call, which replaces them.
    void generate(const char* first, const char* last)
    {
        list.generate(*c, at(first), at(last).addSecs(24 * 3600 - 1));
    }

    // Keeps the order of the items, so an ElementsAre on the result checks the sorting of the list
    // as well as its content.
    static std::vector<std::string> datesOf(const QList<BillItemClass>& items)
    {
        std::vector<std::string> dates;
        for (const BillItemClass& item : items)
            dates.push_back(text(item.dueDate));
        return dates;
    }

    // GoogleTest builds a new fixture object for each test, so a list filled by one test is not
    // seen by another.
    BillOccurrences list;
};

} // namespace

TEST_F(BillOccurrencesTest, EachCycleOverMonthEndsAndALeapYear)
{
    struct Case
    {
        const char* cycle;
        const char* start;
        const char* first;
        const char* last;
        // The complete expected result in order; an empty vector means that nothing falls due in
        // the range.
        std::vector<std::string> due;
    };
    // Steps are counted from the start of the series, not from the previous due date. Every 3
    // months from 30 November gives 29 February and then 30 May; stepping on from 29 February
    // would give 29 May. Week cycles keep their phase in the same way: two-week steps from 6
    // January reach 20 January, 3 February and 17 February, so 10 February is not due.
    const Case cases[] = {
        // A series that began earlier: the first due date on or after the 1st.
        {"Weekly", "2016-01-06 09:30:00", "2016-02-01", "2016-02-29",
         {"2016-02-03 09:30:00", "2016-02-10 09:30:00", "2016-02-17 09:30:00", "2016-02-24 09:30:00"}},
        {"Two Weeks", "2016-01-06 09:30:00", "2016-02-01", "2016-02-29",
         {"2016-02-03 09:30:00", "2016-02-17 09:30:00"}},
        {"Every 4 Weeks", "2016-01-06 09:30:00", "2016-02-01", "2016-03-31",
         {"2016-02-03 09:30:00", "2016-03-02 09:30:00", "2016-03-30 09:30:00"}},
        // Month steps from the start: the 31st falls on the month's last day
        // and comes back after it.
        {"Monthly", "2016-01-31 08:00:00", "2016-02-01", "2016-05-31",
         {"2016-02-29 08:00:00", "2016-03-31 08:00:00", "2016-04-30 08:00:00", "2016-05-31 08:00:00"}},
        {"Monthly", "2015-01-31 08:00:00", "2015-02-01", "2015-03-31",
         {"2015-02-28 08:00:00", "2015-03-31 08:00:00"}},
        {"Every 2 Months", "2015-12-31 08:00:00", "2016-01-01", "2016-06-30",
         {"2016-02-29 08:00:00", "2016-04-30 08:00:00", "2016-06-30 08:00:00"}},
        {"Every 3 Months", "2015-11-30 08:00:00", "2016-01-01", "2016-12-31",
         {"2016-02-29 08:00:00", "2016-05-30 08:00:00", "2016-08-30 08:00:00", "2016-11-30 08:00:00"}},
        {"Every Year", "2012-02-29 08:00:00", "2015-01-01", "2016-12-31",
         {"2015-02-28 08:00:00", "2016-02-29 08:00:00"}},
        // The 1st and the 15th at midnight; the first month starts at the start.
        {"Semimonthly", "2016-01-10 09:00:00", "2016-01-01", "2016-02-29",
         {"2016-01-10 09:00:00", "2016-01-15 00:00:00", "2016-02-01 00:00:00", "2016-02-15 00:00:00"}},
        {"Semimonthly", "2016-01-20 09:00:00", "2016-01-01", "2016-01-31", {"2016-01-20 09:00:00"}},
        // A range that starts mid-month: the next 1st or 15th, not the range's first day.
        {"Semimonthly", "2016-01-10 09:00:00", "2016-03-05", "2016-03-31", {"2016-03-15 00:00:00"}},
        // A range starting mid-series.
        {"Weekly", "2016-01-06 09:30:00", "2016-02-10", "2016-02-16", {"2016-02-10 09:30:00"}},
        {"Monthly", "2016-01-15 00:00:00", "2016-02-15", "2016-03-14", {"2016-02-15 00:00:00"}},
        // A series that starts inside the range starts on its own day.
        {"Monthly", "2016-02-20 07:00:00", "2016-02-01", "2016-02-29", {"2016-02-20 07:00:00"}},
        {"Monthly", "2016-03-01 07:00:00", "2016-02-01", "2016-02-29", {}},
    };
    for (const Case& k : cases) {
        // Records from earlier passes do not disturb later ones, because dueDatesOf() is given
        // only this record.
        const BillRule* b = rentBill(k.cycle, k.start);
        // The rows share this one assertion, so the message has to name the cycle and the dates
        // for a failure to be traced to its row.
        EXPECT_THAT(dueDates(b, k.first, k.last), ElementsAreArray(k.due))
            << k.cycle << " from " << k.start << " over " << k.first << " - " << k.last;
    }
}

TEST_F(BillOccurrencesTest, EndDayStopsASeries)
{
    // The end counts as a whole day: it is given as midnight on 17 February, yet the occurrence at
    // 09:30 that day is kept. The one on 24 February is dropped.
    const BillRule* endsMidMonth = rentBill("Weekly", "2016-01-06 09:30:00", "2016-02-17 00:00:00");
    EXPECT_THAT(dueDates(endsMidMonth, "2016-02-01", "2016-02-29"),
                ElementsAre("2016-02-03 09:30:00", "2016-02-10 09:30:00", "2016-02-17 09:30:00"));

    const BillRule* endedBefore = rentBill("Monthly", "2015-01-10 09:30:00", "2015-12-31 00:00:00");
    EXPECT_THAT(dueDates(endedBefore, "2016-02-01", "2016-02-29"), IsEmpty());

    // An end before the start is no bill.
    const BillRule* backwards = rentBill("Monthly", "2016-02-10 09:30:00", "2016-01-31 00:00:00");
    // The range covers both the start and the end, so the empty result comes from their order and
    // not from the range missing the record.
    EXPECT_THAT(dueDates(backwards, "2016-01-01", "2016-12-31"), IsEmpty());
}

TEST_F(BillOccurrencesTest, RecordsThatAreDueOnce)
{
    // Each is due on its start only, whatever its end date.
    BillRule* once = rentBill("Only Once", "2016-02-10 09:30:00", "2016-01-01 00:00:00");
    // The false argument makes this a record that does not repeat, so its Monthly cycle is
    // ignored.
    BillRule* notARule = rentBill("Monthly", "2016-02-11 09:30:00", nullptr, false);
    BillRule* paidSeries = rentBill("Weekly", "2016-02-12 09:30:00");
    // A payment mark turns a repeating record into a single occurrence; without it this weekly
    // record would also be due on 19 and 26 February.
    paidSeries->setHasPaid(true);
    paidSeries->setAmountPaid(100);
    // A cycle name that is not recognised falls back to one occurrence on the start, rather than
    // to none.
    BillRule* unknownCycle = rentBill("Every Blue Moon", "2016-02-13 09:30:00");
    for (const BillRule* b : {once, notARule, paidSeries, unknownCycle}) {
        const std::string start = text(b->startDate());
        EXPECT_THAT(dueDates(b, "2016-02-01", "2016-02-29"), ElementsAre(start)) << b->cycle().toStdString();
        // The later range shows that nothing repeats after the start.
        EXPECT_THAT(dueDates(b, "2016-03-01", "2016-12-31"), IsEmpty()) << b->cycle().toStdString();
    }

    BillRule* undated = rentBill("Only Once", "2016-02-10 09:30:00");
    // A default QDateTime is invalid. Without a start there is nothing to count from, so even a
    // range of 31 years yields no date.
    undated->setStartDate(QDateTime());
    EXPECT_THAT(dueDates(undated, "2000-01-01", "2030-12-31"), IsEmpty());
}

TEST_F(BillOccurrencesTest, AVeryLongRangeEndsAtTheCap)
{
    // The 300 years hold more than 15,000 weeks, so the cap and not the range must end the series.
    // The test has a meaning only while kMostPerRecord is below that number.
    const BillRule* weekly = rentBill("Weekly", "1900-01-01 09:00:00");
    EXPECT_EQ(int(dueDates(weekly, "1900-01-01", "2199-12-31").size()), BillOccurrences::kMostPerRecord);
}

TEST_F(BillOccurrencesTest, EmptyStoreGivesEmptyListsAndZeroTotals)
{
    generate("2016-02-01", "2016-02-29");
    EXPECT_THAT(list.unpaid, IsEmpty());
    EXPECT_THAT(list.paid, IsEmpty());
    // A default Money is zero, which is what each total must be when no record contributes.
    EXPECT_EQ(list.totalExpensAmount, Money());
    EXPECT_EQ(list.totalIncomeAmount, Money());
    EXPECT_EQ(list.totalExpensPaidAmount, Money());
    EXPECT_EQ(list.totalIncomePaidAmount, Money());
}

TEST_F(BillOccurrencesTest, ASeriesCutByAPaymentListsEachDueDateOnce)
{
    // Weekly from 3 February; the third occurrence (17 February) was paid:
    // the earlier series ends one cycle before it, the paid record stands
    // alone, the later series starts one cycle after it.
    BillRule* earlier = rentBill("Weekly", "2016-02-03 09:30:00", "2016-02-10 09:30:00");
    BillRule* paidOne = rentBill("Weekly", "2016-02-17 09:30:00", nullptr, false);
    paidOne->setHasPaid(true);
    paidOne->setAmountPaid(100);
    Transaction* payment = expense(100, "2016-02-17 10:00:00");
    // This link is what places the payment in the transactions of the paid item; the unpaid item
    // checked below has none.
    payment->setBillItem(paidOne);
    BillRule* later = rentBill("Weekly", "2016-02-24 09:30:00");

    generate("2016-02-01", "2016-02-29");

    EXPECT_THAT(datesOf(list.unpaid), ElementsAre("2016-02-03 09:30:00", "2016-02-10 09:30:00", "2016-02-24 09:30:00"));
    // ASSERT stops the test here if the size is wrong, since the next lines index the paid list.
    ASSERT_EQ(list.paid.size(), 1);
    EXPECT_EQ(list.paid[0].billRule, paidOne);
    EXPECT_THAT(list.paid[0].transactions, ElementsAre(payment));
    EXPECT_EQ(list.unpaid[0].billRule, earlier);
    EXPECT_TRUE(list.unpaid[0].transactions.isEmpty());
    EXPECT_EQ(list.unpaid[2].billRule, later);
    // Four occurrences of 100 each: the paid one still counts towards the amount due, and its 100
    // is counted again in the paid total below.
    EXPECT_EQ(list.totalExpensAmount, Money::fromCents(40000));
    EXPECT_EQ(list.totalExpensPaidAmount, Money::fromCents(10000));
}

TEST_F(BillOccurrencesTest, ListsAndTotalsByPaymentAndType)
{
    // A part payment is enough for the paid list. This record adds its full 50 to the amount due
    // but only 20 to the amount paid.
    BillRule* partly = rentBill("Only Once", "2016-02-20 09:00:00", nullptr, false);
    partly->setAmountDue(50);
    partly->setAmountPaid(20);
    partly->setHasPaid(true);
    BillRule* salary = rentBill("Only Once", "2016-02-05 09:00:00", nullptr, false);
    salary->setBillType(QStringLiteral("income"));
    salary->setAmountDue(80);
    BillRule* saving = rentBill("Only Once", "2016-02-05 08:00:00", nullptr, false);
    saving->setBillType(QStringLiteral("transfer"));
    saving->setAmountDue(10.10);
    // No setHasPaid() here: the amount paid alone puts the record in the paid list.
    saving->setAmountPaid(10.10);
    BillRule* tenths = rentBill("Only Once", "2016-02-06 08:00:00", nullptr, false);
    tenths->setBillType(QStringLiteral("transfer"));
    tenths->setAmountDue(20.20);
    // Midnight on 1 March is one second after the February range ends, so this record shows up
    // only in the second run below.
    rentBill("Only Once", "2016-03-01 00:00:00", nullptr, false); // next month

    generate("2016-02-01", "2016-02-29");

    EXPECT_THAT(datesOf(list.unpaid), ElementsAre("2016-02-05 09:00:00", "2016-02-06 08:00:00"));
    // Sorted by due date and not by creation: the record of 5 February was made after the one of
    // 20 February.
    EXPECT_THAT(datesOf(list.paid), ElementsAre("2016-02-05 08:00:00", "2016-02-20 09:00:00"));
    EXPECT_EQ(list.totalExpensAmount, Money::fromAmount(50));
    EXPECT_EQ(list.totalExpensPaidAmount, Money::fromAmount(20));
    // Incomes and transfers together: 80 + 10.10 + 20.20, exactly.
    EXPECT_EQ(list.totalIncomeAmount, Money::fromAmount(110.30));
    EXPECT_EQ(list.totalIncomePaidAmount, Money::fromAmount(10.10));

    // The next run starts afresh.
    generate("2016-03-01", "2016-03-31");
    // Only the March record is left, and its default amount of 100 is the whole expense total, so
    // nothing from February was carried over.
    EXPECT_EQ(list.unpaid.size(), 1);
    EXPECT_THAT(list.paid, IsEmpty());
    EXPECT_EQ(list.totalExpensAmount, Money::fromAmount(100));
    EXPECT_EQ(list.totalIncomeAmount, Money());
}

TEST_F(BillOccurrencesTest, StateIconsOnBothDevices)
{
    struct Case
    {
        const char* type;
        const char* due;
        double amountDue;
        double amountPaid;
        BillPayment payment;
        const char* phone;
        const char* tablet;
    };
    // The two devices differ. Tablets show due_halfpaid_pad.png for a part payment even when it is
    // overdue, while phones switch to the overdue icon. On phones a paid income with a past due
    // day gets overdue_paid.png, but a paid expense keeps due_paid.png. Paying more than the
    // amount due, 120 of 100, still counts as paid, and an unpaid transfer has no icon.
    const Case cases[] = {
        {"expense", "2016-02-10 23:59:00", 100, 0, BillPayment::Unpaid, "due_unpaid.png", "due_unpaid_pad.png"}, // due today
        {"expense", "2016-02-09 23:59:00", 100, 0, BillPayment::Unpaid, "overdue_unpaid.png", "overdue_unpaid_pad.png"},
        {"income", "2016-02-09 09:00:00", 100, 0, BillPayment::Unpaid, "overdue_unpaid.png", "overdue_unpaid_pad.png"},
        {"expense", "2016-02-11 09:00:00", 100, 40, BillPayment::PartlyPaid, "due_halfpaid.png", "due_halfpaid_pad.png"},
        {"expense", "2016-02-01 09:00:00", 100, 40, BillPayment::PartlyPaid, "overdue_halfpaid.png", "due_halfpaid_pad.png"},
        {"income", "2016-02-01 09:00:00", 100, 40, BillPayment::PartlyPaid, "overdue_halfpaid.png", "due_halfpaid_pad.png"},
        {"expense", "2016-02-11 09:00:00", 100, 100, BillPayment::Paid, "due_paid.png", "due_paid_pad.png"},
        {"expense", "2016-02-01 09:00:00", 100, 120, BillPayment::Paid, "due_paid.png", "due_paid_pad.png"},
        {"income", "2016-02-01 09:00:00", 100, 100, BillPayment::Paid, "overdue_paid.png", "due_paid_pad.png"},
        {"income", "2016-02-11 09:00:00", 100, 100, BillPayment::Paid, "due_paid.png", "due_paid_pad.png"},
        {"transfer", "2016-02-01 09:00:00", 100, 0, BillPayment::Unpaid, "", ""},
        // Paid in parts that sum to a hair below the amount due in binary.
        {"expense", "2016-02-11 09:00:00", 30.30, 10.10 + 20.20, BillPayment::Paid, "due_paid.png", "due_paid_pad.png"},
    };
    // A fixed time, passed to the icon methods, keeps the results independent of the real clock. A
    // bill becomes overdue when its day has passed, not 24 hours later: one due on 9 February at
    // 23:59 is already overdue here, about eight hours on.
    const QDateTime now = at("2016-02-10 08:00:00");
    for (const Case& k : cases) {
        BillRule* b = rentBill("Only Once", k.due, nullptr, false);
        b->setBillType(QString::fromLatin1(k.type));
        b->setAmountDue(k.amountDue);
        b->setAmountPaid(k.amountPaid);
        // The item is built directly, without generate(), so payment() has to work from the
        // amounts set on the record just above.
        const BillItemClass item(b, b->startDate());
        EXPECT_EQ(item.payment(), k.payment) << k.type << " " << k.due << " " << k.amountPaid;
        EXPECT_EQ(item.phoneStateIcon(now).toStdString(), k.phone) << k.type << " " << k.due << " " << k.amountPaid;
        EXPECT_EQ(item.tabletStateIcon(now).toStdString(), k.tablet) << k.type << " " << k.due << " " << k.amountPaid;
    }
}
