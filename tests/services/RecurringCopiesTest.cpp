// Recurring transactions: the due occurrences become copies and the rule
// moves to its latest occurrence.
#include "MaintenanceFixture.h"

#include "model/Payee.h"

namespace {

class RecurringCopiesTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        settings(false);
        dining = category(QStringLiteral("Dining"));
        wallet = account(QStringLiteral("Wallet"));
    }

    // A rule is an ordinary expense whose recurring type names the cycle. Its own date is the
    // occurrence it stands for, so the rule counts as a transaction too.
    Transaction* rule(const char* cycle, const char* when, double amount = 12.5)
    {
        Transaction* r = expense(amount, when, dining, wallet);
        r->setRecurringType(QString::fromLatin1(cycle));
        return r;
    }

    // The dates of the copies, oldest first.
    std::vector<std::string> copies(const Transaction* of) const
    {
        // Every transaction but the rule is taken for a copy. A test that adds other rows has to
        // pick out the copies itself.
        QList<Transaction*> rows = c->fetch<Transaction>(
            [of](const Transaction* t) { return t != of; }, sortBy(&Transaction::dateTime));
        std::vector<std::string> dates;
        for (const Transaction* t : rows)
            dates.push_back(text(t->dateTime()));
        return dates;
    }

    Category* dining = nullptr;
    Accounts* wallet = nullptr;
};

} // namespace

// The latest due occurrence is never copied, because the rule itself moves there. For a daily rule
// of 1 March 10:00, run on 5 March at 09:00, the occurrence of the 5th is still an hour away. The
// 1st, 2nd and 3rd become copies and the rule lands on the 4th. When nothing after the rule's own
// date is due, there are no copies and the rule stays.
TEST_F(RecurringCopiesTest, DueOccurrencesBecomeCopies)
{
    // Where nothing is due, ruleMovesTo repeats ruleDate. Half-month steps land on midnight of the
    // 1st or the 15th, so there the rule's time of day is lost, while the other cycles keep it.
    struct Case
    {
        const char* cycle;
        const char* ruleDate;
        const char* now;
        std::vector<std::string> copies;
        const char* ruleMovesTo;
    } cases[] = {
        {"Daily", "2015-03-01 10:00:00", "2015-03-05 09:00:00",
         {"2015-03-01 10:00:00", "2015-03-02 10:00:00", "2015-03-03 10:00:00"}, "2015-03-04 10:00:00"},
        // Each month steps from the date reached before: after February the 28th stays.
        {"Monthly", "2015-01-31 10:00:00", "2015-04-15 12:00:00",
         {"2015-01-31 10:00:00", "2015-02-28 10:00:00"}, "2015-03-28 10:00:00"},
        // The leap day is an occurrence, and 29 March is already due on the 30th.
        {"Monthly", "2016-01-31 10:00:00", "2016-03-30 12:00:00",
         {"2016-01-31 10:00:00", "2016-02-29 10:00:00"}, "2016-03-29 10:00:00"},
        {"Daily", "2016-02-27 08:00:00", "2016-03-01 12:00:00",
         {"2016-02-27 08:00:00", "2016-02-28 08:00:00", "2016-02-29 08:00:00"}, "2016-03-01 08:00:00"},
        {"Every Year", "2016-02-29 08:00:00", "2017-03-01 12:00:00", {"2016-02-29 08:00:00"}, "2017-02-28 08:00:00"},
        {"Weekly", "2015-01-28 09:00:00", "2015-02-12 12:00:00",
         {"2015-01-28 09:00:00", "2015-02-04 09:00:00"}, "2015-02-11 09:00:00"},
        // The clocks go forward on 27 March 2016; the time of day stays.
        {"Daily", "2016-03-26 10:00:00", "2016-03-28 11:00:00",
         {"2016-03-26 10:00:00", "2016-03-27 10:00:00"}, "2016-03-28 10:00:00"},
        // A half-month rule dated the 10th keeps the 10th, then the 15th and the 1st.
        {"Semimonthly", "2015-01-10 14:00:00", "2015-02-01 08:00:00",
         {"2015-01-10 14:00:00", "2015-01-15 00:00:00"}, "2015-02-01 00:00:00"},
        {"Semimonthly", "2015-01-01 09:00:00", "2015-01-20 08:00:00", {"2015-01-01 09:00:00"}, "2015-01-15 00:00:00"},
        {"Semimonthly", "2015-01-01 09:00:00", "2015-01-10 08:00:00", {}, "2015-01-01 09:00:00"},
        {"Monthly", "2015-05-02 09:00:00", "2015-05-01 12:00:00", {}, "2015-05-02 09:00:00"},
        // A cycle that does not step makes nothing, at any launch.
        {"Fortnightly", "2014-01-01 09:00:00", "2015-05-01 12:00:00", {}, "2014-01-01 09:00:00"},
        {"No Recurring", "2014-01-01 09:00:00", "2015-05-01 12:00:00", {}, "2014-01-01 09:00:00"},
    };
    for (const Case& k : cases) {
        Transaction* r = rule(k.cycle, k.ruleDate);
        // Saved before the run, so that the later check for pending changes speaks of the run
        // alone.
        saveOrFail(*c);
        setNow(k.now);
        inAction([&] { zvdc->autoInsertTransaction(r); });
        EXPECT_EQ(copies(r), k.copies) << k.cycle << " from " << k.ruleDate;
        EXPECT_EQ(text(r->dateTime()), k.ruleMovesTo) << k.cycle << " from " << k.ruleDate;
        // The action must have saved the copies and the rule's new date together.
        EXPECT_FALSE(c->hasChanges()) << k.cycle << " from " << k.ruleDate;

        // A second run at the same moment finds nothing more to do.
        inAction([&] { zvdc->autoInsertTransaction(r); });
        EXPECT_EQ(copies(r).size(), k.copies.size()) << k.cycle << " from " << k.ruleDate;
        EXPECT_FALSE(c->hasChanges());

        // The rule goes along with its copies, since copies() would otherwise count rows left over
        // from an earlier case.
        for (Transaction* t : c->fetch<Transaction>())
            c->deleteObject(t);
        saveOrFail(*c);
    }
}

// Runs are not limited to one a day. At 09:00 the rule stops at 4 March after three copies. By
// 11:00 the occurrence of 5 March 10:00 is due as well, so the 4th becomes the fourth copy and the
// rule moves on to the 5th.
TEST_F(RecurringCopiesTest, LaterRunTheSameDayCopiesTheNextOccurrence)
{
    Transaction* r = rule("Daily", "2015-03-01 10:00:00");
    setNow("2015-03-05 09:00:00");
    inAction([&] { zvdc->AutoFillTransactionData(); });
    setNow("2015-03-05 11:00:00");
    inAction([&] { zvdc->AutoFillTransactionData(); });
    EXPECT_EQ(copies(r).back(), "2015-03-04 10:00:00");
    EXPECT_EQ(copies(r).size(), 4u);
    EXPECT_EQ(text(r->dateTime()), "2015-03-05 10:00:00");
}

// On 15 February the occurrences of 10 January and 10 February are due, so exactly one copy is
// made, dated 10 January. It takes over the amount, type, accounts, payee, category, notes and
// cleared flag, but not the cycle, photo, bill or parts.
TEST_F(RecurringCopiesTest, CopyIsAPlainTransactionOfTheRule)
{
    Accounts* bank = account(QStringLiteral("Bank"));
    Payee* cafe = c->insert<Payee>();
    Transaction* r = rule("Monthly", "2015-01-10 12:00:00", 42);
    r->setTransactionType(QStringLiteral("transfer"));
    r->setIncomeAccount(bank);
    r->setPayee(cafe);
    r->setNotes(QStringLiteral("rent share"));
    r->setIsClear(true);
    r->setPhotoName(QStringLiteral("receipt.jpg"));
    BillRule* bill = c->insert<BillRule>();
    r->setBillItem(bill);
    // A part of the rule itself, there to show that the copy gets no parts. It is no copy, so the
    // fetch below leaves it out.
    Transaction* part = expense(42, "2015-01-10 12:00:00", dining, wallet);
    part->setParTransaction(r);
    setNow("2015-02-15 12:00:00");

    inAction([&] { zvdc->autoInsertTransaction(r); });

    QList<Transaction*> made = c->fetch<Transaction>([&](const Transaction* t) { return t != r && t != part; });
    ASSERT_EQ(made.size(), 1);
    const Transaction* copy = made.first();
    EXPECT_EQ(text(copy->dateTime()), "2015-01-10 12:00:00");
    EXPECT_EQ(copy->amount(), 42);
    EXPECT_EQ(copy->transactionType(), QStringLiteral("transfer"));
    EXPECT_EQ(copy->expenseAccount(), wallet);
    EXPECT_EQ(copy->incomeAccount(), bank);
    EXPECT_EQ(copy->payee(), cafe);
    EXPECT_EQ(copy->category(), dining);
    EXPECT_EQ(copy->notes(), QStringLiteral("rent share"));
    EXPECT_TRUE(copy->isClear());
    // A copy that kept "Monthly" would be a rule itself and make copies of its own in later runs.
    EXPECT_EQ(copy->recurringType(), QStringLiteral("No Recurring"));
    EXPECT_TRUE(copy->photoName().isEmpty());
    EXPECT_EQ(copy->billItem(), nullptr);
    EXPECT_TRUE(copy->childTransactions().isEmpty());
    // The rule keeps its cycle, otherwise it would stop after the first run.
    EXPECT_EQ(r->recurringType(), QStringLiteral("Monthly"));
}

// The budget of the rule's category sees the copies at once.
TEST_F(RecurringCopiesTest, CopiesCountInTheBudgetRightAway)
{
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2015-01-01");
    period(b, "2015-01-01", "2015-01-31");
    period(b, "2015-02-01", "2015-02-28");
    // Counted before the rule exists, so the 80 checked below cannot come from this count.
    inAction([&] { zvdc->ReCountBudgetRollover(b); });
    Transaction* r = rule("Weekly", "2015-01-20 12:00:00", 10);
    setNow("2015-02-04 08:00:00");

    inAction([&] { zvdc->AutoFillTransactionData(); });

    // The copies of 20 and 27 January count in January; the rule moved to February.
    EXPECT_EQ(copies(r).size(), 2u);
    EXPECT_EQ(text(r->dateTime()), "2015-02-03 12:00:00");
    // February's rollover is what January leaves: 100 less two copies of 10. Had the rule also
    // counted in January, it would be 70.
    EXPECT_EQ(periodsOf(b).at(1)->rolloverAmount(), 80);
    EXPECT_FALSE(c->hasChanges());
}

// The rule of 5 March is at its latest due occurrence, so nothing is copied and the next one, 12
// March, is announced. The second run must not schedule it again. The rule of 9 March has not come
// due yet and gets no announcement.
TEST_F(RecurringCopiesTest, NextOccurrenceIsAnnouncedOnceWhenAsked)
{
    // The switch sits on the first Setting row. Tests that expect an announcement turn it on
    // themselves.
    c->fetch<Setting>().first()->setIsBefore(true);
    Transaction* today = rule("Weekly", "2015-03-05 07:00:00", 20);
    Transaction* future = rule("Weekly", "2015-03-09 07:00:00", 99);
    setNow("2015-03-05 09:00:00");

    inAction([&] { zvdc->AutoFillTransactionData(); });
    inAction([&] { zvdc->AutoFillTransactionData(); });

    ASSERT_EQ(notifications.scheduled.size(), 1u);
    EXPECT_EQ(text(notifications.scheduled[0].fireDate), "2015-03-12 07:00:00");
    EXPECT_EQ(notifications.scheduled[0].alertBody, QStringLiteral("New expense log of $20.00 has been added to Dining."));
    EXPECT_EQ(countOf<Transaction>(), 2);
    EXPECT_EQ(text(today->dateTime()), "2015-03-05 07:00:00");
    EXPECT_EQ(text(future->dateTime()), "2015-03-09 07:00:00");
}

// The first run leaves the rule on 4 March, and its next occurrence is 5 March 10:00, later the
// same day, which is not announced. The second run moves the rule to the 5th, so the next
// occurrence falls on another day and is announced for 6 March 10:00. Without a category the text
// ends in "Not Sure."
TEST_F(RecurringCopiesTest, AnnouncementAfterCopiesNamesNotSureWithoutCategory)
{
    c->fetch<Setting>().first()->setIsBefore(true);
    Transaction* r = rule("Daily", "2015-03-01 10:00:00", 5);
    r->setCategory(nullptr);
    setNow("2015-03-05 09:00:00");
    inAction([&] { zvdc->autoInsertTransaction(r); });
    EXPECT_TRUE(notifications.scheduled.empty()); // the next occurrence is today

    setNow("2015-03-05 11:00:00");
    inAction([&] { zvdc->autoInsertTransaction(r); });
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    EXPECT_EQ(text(notifications.scheduled[0].fireDate), "2015-03-06 10:00:00");
    EXPECT_TRUE(notifications.scheduled[0].alertBody.endsWith(QStringLiteral("Not Sure.")));
}

// The same weekly rule and moment as in the announcement test, but with the switch left as SetUp
// had it.
TEST_F(RecurringCopiesTest, NothingIsAnnouncedUnlessAsked)
{
    rule("Weekly", "2015-03-05 07:00:00");
    setNow("2015-03-05 09:00:00");
    inAction([&] { zvdc->AutoFillTransactionData(); });
    EXPECT_TRUE(notifications.scheduled.empty());
}
