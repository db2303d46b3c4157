// Budget periods: made for a new budget, added by the daily recalculation,
// cleared by an edit.
#include "MaintenanceFixture.h"
#include "RefusedWrites.h"

using ::testing::ElementsAre;

namespace {

// Runs the upkeep of budget periods against a test store and checks the spans made, the money
// carried between them and the notes shown. A test builds a budget with or without periods, fixes
// the time or passes an end date, makes the call inside an action, and reads the periods back
// through the budget. A period runs from midnight to 23:59:59 of its last day, and the next starts
// one second later. In the recalculation the phone stops at today's period, while the tablet keeps
// one more ahead. Several tests repeat a call at the same time to show that it adds nothing twice.
class BudgetPeriodsTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        dining = category(QStringLiteral("Dining"));
    }

    // Gives the note texts in the order they were recorded and checks the title and button of each
    // on the way. The checks are EXPECT because ASSERT returns without a value, which does not
    // compile in a function with a result.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const RecordedNote& note : notices.notes) {
            EXPECT_EQ(note.title, QStringLiteral("Note"));
            EXPECT_EQ(note.button, QStringLiteral("OK"));
            texts.push_back(note.message.toStdString());
        }
        return texts;
    }

    Category* dining = nullptr;
};

} // namespace

TEST_F(BudgetPeriodsTest, NewBudgetGetsItsPeriodsThroughTheOneAfterTheEndDate)
{
    // The end date passed below, 10 March, lies in the March period. The phone gets that one and
    // April; the tablet gets May as well.
    struct Case
    {
        bool isIpad;
        std::vector<std::string> spans;
    } cases[] = {
        {false, {"2015-03-01 00:00:00 - 2015-03-31 23:59:59", "2015-04-01 00:00:00 - 2015-04-30 23:59:59"}},
        {true,
         {"2015-03-01 00:00:00 - 2015-03-31 23:59:59", "2015-04-01 00:00:00 - 2015-04-30 23:59:59",
          "2015-05-01 00:00:00 - 2015-05-31 23:59:59"}},
    };
    for (const Case& k : cases) {
        BudgetTemplate* b = budget(dining, 100, "Monthly", "2015-03-01");
        inAction([&] { zvdc->autoGenCycleBudgetItem(b, at("2015-03-10 12:00:00"), k.isIpad); });
        EXPECT_EQ(spansOf(b), k.spans) << "tablet " << k.isIpad;
        for (const BudgetItem* p : periodsOf(b)) {
            EXPECT_EQ(p->amount(), 100);
            EXPECT_TRUE(p->isRollover());
        }
        EXPECT_FALSE(c->hasChanges());
    }
}

TEST_F(BudgetPeriodsTest, MonthlyPeriodsFromTheLastDayOfJanuaryInALeapYear)
{
    // The start's 09:30 is dropped. One month after 31 January is clamped to 29 February, so the
    // first period ends on the 28th, and the next step counts from the 29th, not the 31st. 15
    // March lies in the second period, and the third is the one after it.
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2016-01-31 09:30:00");
    inAction([&] { zvdc->autoGenCycleBudgetItem(b, at("2016-03-15 12:00:00"), false); });
    EXPECT_EQ(spansOf(b), (std::vector<std::string>{"2016-01-31 00:00:00 - 2016-02-28 23:59:59",
                                                    "2016-02-29 00:00:00 - 2016-03-28 23:59:59",
                                                    "2016-03-29 00:00:00 - 2016-04-28 23:59:59"}));
}

TEST_F(BudgetPeriodsTest, InsertedPeriodCopiesTheBudgetAndIsSaved)
{
    BudgetTemplate* b = budget(dining, 80, "No Cycle", "2015-03-01", false);
    // A budget without a cycle has no step to work out an end from, so the caller passes both
    // ends.
    inAction([&] { zvdc->insertBudgetItem(b, at("2015-03-01"), at("2114-02-28 23:59:59")); });
    EXPECT_FALSE(c->hasChanges());
    ASSERT_EQ(b->budgetItems().size(), 1);
    EXPECT_EQ(b->budgetItems().at(0)->amount(), 80);
    EXPECT_FALSE(b->budgetItems().at(0)->isRollover());
    // The carried amount is left unset, which hasValue tells apart from a stored 0.
    EXPECT_FALSE(b->budgetItems().at(0)->hasValue(BudgetItem::Attr::rolloverAmount));
}

// The phone adds the periods begun since the last one, up to today's, and
// never one beyond it, however old the budget is.
TEST_F(BudgetPeriodsTest, PhoneCatchesUpToTodaysPeriodAndNoFurther)
{
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2014-11-01");
    period(b, "2014-11-01", "2014-11-30");
    period(b, "2014-12-01", "2014-12-31");
    period(b, "2015-01-01", "2015-01-31");
    BudgetItem* feb = period(b, "2015-02-01", "2015-02-28");
    // Marked so that the check below shows the flag being taken off once February is over.
    feb->setIsCurrent(true);
    expense(130, "2015-02-10 12:00:00", dining);
    setNow("2015-04-10 08:00:00");

    inAction([&] { zvdc->AutoFillBudgetData(false); });

    const std::vector<std::string> spans = spansOf(b);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[4], "2015-03-01 00:00:00 - 2015-03-31 23:59:59");
    EXPECT_EQ(spans[5], "2015-04-01 00:00:00 - 2015-04-30 23:59:59");
    EXPECT_FALSE(feb->isCurrent());
    // Each amount is the one before plus 100, less what that earlier period spent: February starts
    // with 300 and spends 130, so March gets 300 + 100 - 130 = 270, and April gets 370.
    EXPECT_THAT(rolloversOf(b), ElementsAre(0.0, 100.0, 200.0, 300.0, 270.0, 370.0));
    EXPECT_THAT(messages(), ElementsAre("New cycle of budget \"Dining\" started."));
    EXPECT_FALSE(c->hasChanges());

    inAction([&] { zvdc->AutoFillBudgetData(false); });
    EXPECT_EQ(spansOf(b).size(), 6u);
    EXPECT_EQ(notices.notes.size(), 1u);
    EXPECT_FALSE(c->hasChanges());
}

// A note tells of periods that are in the store: none for a recalculation
// whose save failed, one when the next recalculation makes them.
TEST_F(BudgetPeriodsTest, NoNoteForPeriodsWhoseSaveFailed)
{
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2015-01-01");
    period(b, "2015-01-01", "2015-01-31")->setIsCurrent(true);
    saveOrFail(*c);
    setNow("2015-03-10 08:00:00");
    refuseNewRows(storePath(), QStringLiteral("BudgetItem"), true);

    EXPECT_FALSE(runAsAction(*c, [&] { zvdc->AutoFillBudgetData(false); }));
    EXPECT_TRUE(notices.notes.empty());
    // The periods of the failed run are gone from the budget in memory too, so the next run finds
    // February and March missing again.
    EXPECT_EQ(spansOf(b).size(), 1u);

    refuseNewRows(storePath(), QStringLiteral("BudgetItem"), false);
    inAction([&] { zvdc->AutoFillBudgetData(false); });
    EXPECT_EQ(spansOf(b).size(), 3u);
    EXPECT_THAT(messages(), ElementsAre("New cycle of budget \"Dining\" started."));
}

TEST_F(BudgetPeriodsTest, PhoneLeavesTheCurrentPeriodAlone)
{
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2015-04-01");
    period(b, "2015-04-01", "2015-04-30");
    saveOrFail(*c);
    // The first and the last second of April: both ends belong to the period, so neither calls for
    // a new one.
    for (const char* now : {"2015-04-01 00:00:00", "2015-04-30 23:59:59"}) {
        setNow(now);
        inAction([&] { zvdc->AutoFillBudgetData(false); });
        EXPECT_EQ(spansOf(b).size(), 1u) << now;
    }
    EXPECT_TRUE(notices.notes.empty());
    EXPECT_FALSE(c->hasChanges());
}

// A budget set up on the phone to start later has no period until its day.
TEST_F(BudgetPeriodsTest, PhoneStartsABudgetWithoutPeriodsOnItsDayOrLater)
{
    struct Case
    {
        const char* now;
        std::vector<std::string> spans;
    } cases[] = {
        {"2015-03-09 23:00:00", {}},
        {"2015-03-10 08:00:00", {"2015-03-10 00:00:00 - 2015-03-16 23:59:59"}},
        // Opened only a week and a half later: the missing weeks are made too.
        {"2015-03-20 08:00:00",
         {"2015-03-10 00:00:00 - 2015-03-16 23:59:59", "2015-03-17 00:00:00 - 2015-03-23 23:59:59"}},
    };
    for (const Case& k : cases) {
        // The start's 15:00 does not count: at 08:00 on 10 March the period is already due, and it
        // begins at midnight. It ends on the 16th, so 20 March needs the week from the 17th as
        // well.
        BudgetTemplate* b = budget(dining, 20, "Weekly", "2015-03-10 15:00:00");
        setNow(k.now);
        inAction([&] { zvdc->autoInsertBudgets(b); });
        EXPECT_EQ(spansOf(b), k.spans) << k.now;
        inAction([&] { zvdc->deleteBudgetRel(b); });
    }
}

TEST_F(BudgetPeriodsTest, TabletKeepsOnePeriodAhead)
{
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2015-03-01");
    period(b, "2015-03-01", "2015-03-31");
    BudgetItem* april = period(b, "2015-04-01", "2015-04-30");
    setNow("2015-04-05 09:00:00");

    inAction([&] { zvdc->AutoFillBudgetData(true); });

    EXPECT_EQ(spansOf(b).back(), "2015-05-01 00:00:00 - 2015-05-31 23:59:59");
    EXPECT_EQ(spansOf(b).size(), 3u);
    EXPECT_FALSE(april->isCurrent());
    // The name has no quotes here, unlike in the phone's note and the tablet's note after an
    // absence; the texts are compared exactly.
    EXPECT_THAT(messages(), ElementsAre("New cycle of budget Dining started."));

    inAction([&] { zvdc->AutoFillBudgetData(true); });
    EXPECT_EQ(spansOf(b).size(), 3u);
    EXPECT_EQ(notices.notes.size(), 1u);
    EXPECT_FALSE(c->hasChanges());
}

TEST_F(BudgetPeriodsTest, TabletCatchesUpAfterAnAbsence)
{
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2015-01-01");
    period(b, "2015-01-01", "2015-01-31");
    period(b, "2015-02-01", "2015-02-28");
    // Both periods are over: March and April are missing, and May is the one ahead, which makes
    // five.
    setNow("2015-04-10 08:00:00");

    inAction([&] { zvdc->autoInsertBudgets_ipad(b); });

    const std::vector<std::string> spans = spansOf(b);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[2], "2015-03-01 00:00:00 - 2015-03-31 23:59:59");
    EXPECT_EQ(spans[4], "2015-05-01 00:00:00 - 2015-05-31 23:59:59");
    EXPECT_THAT(messages(), ElementsAre("New cycle of budget \"Dining\" started."));

    inAction([&] { zvdc->autoInsertBudgets_ipad(b); });
    EXPECT_EQ(spansOf(b).size(), 5u);
}

TEST_F(BudgetPeriodsTest, BudgetsWithoutAStepMakeNoPeriods)
{
    setNow("2015-06-10 08:00:00");
    for (const char* cycle : {"No Cycle", "", "Fortnightly", "No Recurring"}) {
        BudgetTemplate* b = budget(dining, 100, cycle, "2015-01-01");
        // January is long over in June, so a budget with a known step would be given more periods
        // here.
        period(b, "2015-01-01", "2015-01-31");
        inAction([&] { zvdc->autoInsertBudgets(b); });
        inAction([&] { zvdc->autoInsertBudgets_ipad(b); });
        EXPECT_EQ(b->budgetItems().size(), 1) << cycle;
        BudgetTemplate* fresh = budget(dining, 100, cycle, "2015-01-01");
        // Wrapped in QLatin1String to compare the characters; two bare const char pointers would
        // be compared by address.
        if (QLatin1String(cycle) != QLatin1String("No Cycle")) // one long period, made by the editors
            inAction([&] { zvdc->autoGenCycleBudgetItem(fresh, Clock::now(), true); });
        inAction([&] { zvdc->autoInsertBudgets(fresh); });
        EXPECT_TRUE(fresh->budgetItems().isEmpty()) << cycle;
    }
    EXPECT_TRUE(notices.notes.empty());
}

TEST_F(BudgetPeriodsTest, HalfMonthPeriodsFallOnTheFirstAndFifteenth)
{
    // The 15th cuts the first period short, to 10 to 14 January. After it they run from the 15th
    // to the month's end and from the 1st to the 14th. 20 January lies in the second, so the third
    // is the one after.
    BudgetTemplate* b = budget(dining, 100, "Semimonthly", "2015-01-10");
    inAction([&] { zvdc->autoGenCycleBudgetItem(b, at("2015-01-20"), false); });
    EXPECT_EQ(spansOf(b), (std::vector<std::string>{"2015-01-10 00:00:00 - 2015-01-14 23:59:59",
                                                    "2015-01-15 00:00:00 - 2015-01-31 23:59:59",
                                                    "2015-02-01 00:00:00 - 2015-02-14 23:59:59"}));
    // 14 February has passed, so one more period is due, and it ends with the month.
    setNow("2015-02-20 08:00:00");
    inAction([&] { zvdc->autoInsertBudgets(b); });
    EXPECT_EQ(spansOf(b).back(), "2015-02-15 00:00:00 - 2015-02-28 23:59:59");
    EXPECT_EQ(spansOf(b).size(), 4u);
}

// Clearing a budget takes its transfers away from the other budget too, and
// the other budget's rollover no longer counts them.
TEST_F(BudgetPeriodsTest, ClearingRecountsTheOtherSideOfItsTransfers)
{
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2015-01-01");
    BudgetItem* jan = period(b, "2015-01-01", "2015-01-31");
    period(b, "2015-02-01", "2015-02-28");
    BudgetTemplate* other = budget(category(QStringLiteral("Travel")), 50, "Monthly", "2015-01-01");
    BudgetItem* otherJan = period(other, "2015-01-01", "2015-01-31");
    period(other, "2015-02-01", "2015-02-28");
    transfer(jan, otherJan, 30);
    // Sets the figure before clearing: 50 of its own plus the 30 received in January give February
    // 80.
    inAction([&] { zvdc->ReCountBudgetRollover(other); });
    EXPECT_THAT(rolloversOf(other), ElementsAre(0.0, 80.0));

    inAction([&] { zvdc->ClearBudget(b); });

    EXPECT_TRUE(b->budgetItems().isEmpty());
    EXPECT_TRUE(otherJan->toTransfer().isEmpty());
    EXPECT_EQ(countOf<BudgetTransfer>(), 0);
    // The test asks for no recount here: ClearBudget itself has brought the other budget back to
    // its own 50.
    EXPECT_THAT(rolloversOf(other), ElementsAre(0.0, 50.0));
    EXPECT_FALSE(c->hasChanges());
}
