// The number of bills that need a reminder today.
#include "MaintenanceFixture.h"

// Checks the count of bills that need a reminder against a table of reminder texts, due dates and
// amounts, with the clock held at noon on 2015-03-10. A bill starts to count on its due day less
// the reminder's lead, compared by day, and goes on counting while it is overdue and not fully
// paid. A second test covers the end date of a series.
TEST_F(MaintenanceTest, BillsCountFromTheirReminderDay)
{
    struct Case
    {
        const char* remind;
        const char* due;
        double amountDue;
        double amountPaid;
        bool counts;
    } cases[] = {
        {"1 day before", "2015-03-11 09:00:00", 100, 0, true},
        {"on date of event", "2015-03-11 09:00:00", 100, 0, false},
        {"on date of event", "2015-03-10 23:00:00", 100, 0, true},
        {"on date of event", "2015-02-01 09:00:00", 100, 0, true}, // overdue
        {"2 days before", "2015-03-13 09:00:00", 100, 0, false},
        {"3 days before", "2015-03-13 09:00:00", 100, 0, true},
        {"1 week before", "2015-03-17 09:00:00", 100, 0, true},
        {"1 week before", "2015-03-18 09:00:00", 100, 0, false},
        {"2 weeks before", "2015-03-24 09:00:00", 100, 0, true},
        {"2 weeks before", "2015-03-25 09:00:00", 100, 0, false},
        {"Someday", "2015-03-10 09:00:00", 100, 0, true}, // any other text: the due date
        {"Someday", "2015-03-11 09:00:00", 100, 0, false},
        {"No Reminder", "2015-03-01 09:00:00", 100, 0, false},
        {"", "2015-03-01 09:00:00", 100, 0, false},
        {"1 day before", "2015-03-01 09:00:00", 100, 100, false}, // paid
        {"1 day before", "2015-03-01 09:00:00", 100, 40, true},   // partly paid
        {"1 day before", "2015-03-01 09:00:00", 0, 0, false},     // nothing due
    };
    // Noon falls after the 09:00 dues and before the 23:00 one, which shows that the hour does not
    // matter.
    setNow("2015-03-10 12:00:00");
    for (const Case& k : cases) {
        BillRule* bill = c->insert<BillRule>();
        // Empty text is not passed on, so such a bill keeps a reminder that was never set.
        if (*k.remind)
            bill->setRemind(QString::fromLatin1(k.remind));
        bill->setStartDate(at(k.due));
        bill->setCycle(QStringLiteral("Monthly"));
        bill->setIsRule(true);
        if (k.amountDue)
            bill->setAmountDue(k.amountDue);
        if (k.amountPaid)
            bill->setAmountPaid(k.amountPaid);
        EXPECT_EQ(zvdc->getNeedRemindCount(), k.counts ? 1 : 0) << k.remind << " due " << k.due;
        // Removed before the next case, so the count can be 0 or 1 for the one bill at hand.
        c->deleteObject(bill);
    }
}

TEST_F(MaintenanceTest, ASeriesThatEndedBeforeItBeganIsNotCounted)
{
    setNow("2015-03-10 12:00:00");
    BillRule* bill = c->insert<BillRule>();
    bill->setRemind(QStringLiteral("1 day before"));
    bill->setStartDate(at("2015-02-01 09:00:00"));
    bill->setCycle(QStringLiteral("Monthly"));
    bill->setIsRule(true);
    bill->setAmountDue(100);
    // Both 1 February and 1 March have passed, yet the monthly bill counts once, not per
    // occurrence.
    EXPECT_EQ(zvdc->getNeedRemindCount(), 1);
    bill->setEndDate(at("2015-01-01 09:00:00"));
    EXPECT_EQ(zvdc->getNeedRemindCount(), 0);
    bill->setEndDate(at("2015-02-01 09:00:00")); // one occurrence left
    EXPECT_EQ(zvdc->getNeedRemindCount(), 1);
}
