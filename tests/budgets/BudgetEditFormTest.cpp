// The old-style budget editor's draft: validation, the periods of each case,
// the changes an edit makes, and a failed save.
#include <QDateTime>

#include "BudgetLogicFixture.h"
#include "RefusedWrites.h"
#include "budgets/BudgetEditForm.h"
#include "services/BudgetFigures.h"

using ::testing::ElementsAre;

namespace {

// The tests share one draft and drive it as an editor would: start an add or an edit, set the
// fields, then save in one action. Periods and amounts are judged against the fixed noon of 15
// March 2015.
class BudgetEditFormTest : public BudgetLogicTest
{
protected:
    // The base class goes first because the store and the services used here come from it. Dining
    // is saved before the form is made, so a rolled back action can't take the category with it.
    void SetUp() override
    {
        BudgetLogicTest::SetUp();
        setNow("2015-03-15 12:00:00");
        dining = category(QStringLiteral("Dining"));
        saveOrFail(*c);
        form = std::make_unique<BudgetEditForm>(*c, *zvdc, zvnc);
    }

    // A new budget of Dining saved with these values.
    BudgetTemplate* add(double amount, const char* cycle, const char* start, bool rollover = false)
    {
        // The draft is started afresh before its fields are set, so nothing carries over from an
        // earlier budget. The device is not reset, and a test may choose it beforehand.
        form->startAdd();
        form->tmpCategory = dining;
        form->budgetAmount = money(amount);
        form->lastBudgetCycleType = QString::fromLatin1(cycle);
        form->budgetStartDate = at(start);
        form->isRollover = rollover;
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a failure the test therefore runs on with whatever budgetTemplate
        // holds.
        EXPECT_TRUE(savedInAction([&] { return form->save(); }));
        return form->budgetTemplate;
    }

    Category* dining = nullptr;
    std::unique_ptr<BudgetEditForm> form;
};

} // namespace

TEST_F(BudgetEditFormTest, ADraftNeedsACategoryThenAnAmount)
{
    form->startAdd();
    // Only one problem is reported at a time, the category before the amount.
    EXPECT_EQ(form->validate(), "Category is required.");
    form->tmpCategory = dining;
    EXPECT_EQ(form->validate(), "Amount is required.");
    // The draft now has a category but no amount, so save() must refuse by itself, without the
    // caller having asked validate() first.
    EXPECT_FALSE(savedInAction([&] { return form->save(); }));
    // One cent is enough: the amount has to be above zero, with no larger minimum.
    form->budgetAmount = money(0.01);
    EXPECT_EQ(form->validate(), "");
    EXPECT_EQ(countOf<BudgetTemplate>(), 0);
}

TEST_F(BudgetEditFormTest, ANewBudgetGetsThePeriodsOfItsCycleAndStart)
{
    // A period runs from midnight to the last second before the next one, whatever the hour of the
    // start. Starting today makes one period and starting tomorrow none. From 1 January periods
    // are made up to the first one beginning after today: January, February, March, then April. A
    // budget without a cycle gets a single period of 99 years.
    struct Case
    {
        const char* cycle;
        const char* start;
        std::vector<std::string> spans;
    } cases[] = {
        {"No Cycle", "2015-03-15 08:00:00", {"2015-03-15 00:00:00 - 2114-03-14 23:59:59"}},
        {"Monthly", "2015-03-15 08:00:00", {"2015-03-15 00:00:00 - 2015-04-14 23:59:59"}},
        {"Weekly", "2015-03-15 20:00:00", {"2015-03-15 00:00:00 - 2015-03-21 23:59:59"}},
        {"Monthly",
         "2015-01-01",
         {"2015-01-01 00:00:00 - 2015-01-31 23:59:59", "2015-02-01 00:00:00 - 2015-02-28 23:59:59",
          "2015-03-01 00:00:00 - 2015-03-31 23:59:59", "2015-04-01 00:00:00 - 2015-04-30 23:59:59"}},
        {"Monthly", "2015-03-16", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.cycle) + " from " + k.start);
        BudgetTemplate* b = add(100, k.cycle, k.start);
        EXPECT_EQ(spansOf(b), k.spans);
        EXPECT_FALSE(b->isNew()) << "the old style leaves the flag unset";
        EXPECT_TRUE(dining->hasBudget());
        EXPECT_FALSE(c->hasChanges()) << "saved, nothing left for a later save";
        // The next case uses Dining again, so this budget and its periods go first.
        inAction([&] { zvdc->deleteBudgetRel(b); });
    }
}

// The same cases made by the tablet's editor: a start today gets the second
// period too, a later start its first, an earlier start runs further ahead.
TEST_F(BudgetEditFormTest, TheTabletMakesMorePeriodsAheadThanThePhone)
{
    // The phone's count and the tablet's stand side by side for the same input. Starting tomorrow
    // shows the difference best: the phone makes no period yet, the tablet makes one.
    struct Case
    {
        const char* cycle;
        const char* start;
        size_t phonePeriods;
        std::vector<std::string> tabletFirstSpans;
        size_t tabletPeriods;
    } cases[] = {
        {"No Cycle", "2015-03-15 08:00:00", 1, {"2015-03-15 00:00:00 - 2114-03-14 23:59:59"}, 1},
        {"Monthly", "2015-03-15 08:00:00", 1,
         {"2015-03-15 00:00:00 - 2015-04-14 23:59:59", "2015-04-15 00:00:00 - 2015-05-14 23:59:59"}, 2},
        {"Weekly", "2015-03-15 20:00:00", 1,
         {"2015-03-15 00:00:00 - 2015-03-21 23:59:59", "2015-03-22 00:00:00 - 2015-03-28 23:59:59"}, 2},
        {"Monthly", "2015-03-16", 0, {"2015-03-16 00:00:00 - 2015-04-15 23:59:59"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.cycle) + " from " + k.start);
        BudgetTemplate* phone = add(100, k.cycle, k.start);
        EXPECT_EQ(spansOf(phone).size(), k.phonePeriods);
        inAction([&] { zvdc->deleteBudgetRel(phone); });
        // Set for this one add and put back right after, so the next case's first budget is again
        // made the phone's way.
        form->device = BudgetEditForm::Device::Tablet;
        BudgetTemplate* tablet = add(100, k.cycle, k.start);
        form->device = BudgetEditForm::Device::Phone;
        const std::vector<std::string> spans = spansOf(tablet);
        EXPECT_EQ(spans.size(), k.tabletPeriods);
        // Cut to the shorter of the two lengths, so too few periods give a failed comparison
        // instead of a read past the end.
        EXPECT_EQ(std::vector<std::string>(spans.begin(), spans.begin() + std::min(spans.size(), k.tabletFirstSpans.size())),
                  k.tabletFirstSpans);
        EXPECT_FALSE(c->hasChanges());
        inAction([&] { zvdc->deleteBudgetRel(tablet); });
    }
    // An earlier start: the tablet's periods reach at least as far ahead.
    BudgetTemplate* phone = add(100, "Monthly", "2015-01-01");
    // Counted before the budget is deleted, since its periods go with it.
    const size_t phoneCount = spansOf(phone).size();
    inAction([&] { zvdc->deleteBudgetRel(phone); });
    form->device = BudgetEditForm::Device::Tablet;
    EXPECT_GE(spansOf(add(100, "Monthly", "2015-01-01")).size(), phoneCount);
}

TEST_F(BudgetEditFormTest, ANewAmountReachesOnlyALastPeriodStartingTodayOrLater)
{
    BudgetTemplate* b = add(100, "Monthly", "2015-02-14"); // Feb 14, Mar 14, Apr 14
    // The template takes the new amount in all three cases of this test. What varies is whether
    // the last period takes it too, and that depends on the day this period starts.
    form->startEdit(b);
    form->budgetAmount = money(80);
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    EXPECT_EQ(b->amount(), 80);
    std::vector<double> amounts;
    for (const BudgetItem* p : periodsOf(b))
        amounts.push_back(p->amount());
    EXPECT_THAT(amounts, ElementsAre(100, 100, 80)) << "only April's period starts after today";

    Category* travel = category(QStringLiteral("Travel"));
    // Built by hand because the form would add the week from 21 March as well. Here the last
    // period has to be the one already running, 14 to 20 March.
    BudgetTemplate* running = budget(travel, 100, "Weekly", "2015-03-07", false);
    period(running, "2015-03-07", "2015-03-13");
    period(running, "2015-03-14", "2015-03-20");
    saveOrFail(*c);
    form->startEdit(running);
    form->budgetAmount = money(60);
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    EXPECT_EQ(running->amount(), 60);
    EXPECT_EQ(periodsOf(running).last()->amount(), 100) << "the last period began yesterday";

    // A start today gives one period, beginning at midnight and so twelve hours before the fixed
    // noon. It still takes the new amount, so days are compared and not moments.
    BudgetTemplate* today = add(100, "Weekly", "2015-03-15 09:00:00");
    form->startEdit(today);
    form->budgetAmount = money(60);
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    EXPECT_EQ(periodsOf(today).last()->amount(), 60) << "the last period begins today";
}

TEST_F(BudgetEditFormTest, AnotherStartDayOrCycleRemakesThePeriodsAndDropsTheirTransfers)
{
    Category* travel = category(QStringLiteral("Travel"));
    BudgetTemplate* other = budget(travel, 50, "Monthly", "2015-03-01");
    BudgetItem* otherMarch = period(other, "2015-03-01", "2015-03-31");
    BudgetTemplate* b = add(100, "Monthly", "2015-02-01", true);
    // Index 1 is March, between February and April, so the transfer links the March periods of two
    // budgets.
    transfer(periodsOf(b).at(1), otherMarch, 30);
    // The receiving budget is recounted with the transfer in place and all of it saved, so the
    // edits below start with nothing pending.
    inAction([&] { zvdc->ReCountBudgetRollover(other); });
    saveOrFail(*c);

    form->startEdit(b);
    form->budgetStartDate = at("2015-02-01 18:00:00");
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    EXPECT_EQ(spansOf(b).size(), 3u) << "another time of the same day keeps the periods";
    EXPECT_EQ(countOf<BudgetTransfer>(), 1);

    form->startEdit(b);
    form->lastBudgetCycleType = QStringLiteral("Weekly");
    // The week of 10 to 16 March contains today and the one from 17 March is the first to begin
    // later, so two periods replace the three monthly ones.
    form->budgetStartDate = at("2015-03-10");
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    EXPECT_THAT(spansOf(b), ElementsAre("2015-03-10 00:00:00 - 2015-03-16 23:59:59",
                                        "2015-03-17 00:00:00 - 2015-03-23 23:59:59"));
    EXPECT_EQ(countOf<BudgetTransfer>(), 0);
    // The other budget was not edited, yet its period must lose the link too, or it would go on
    // pointing at a deleted transfer.
    EXPECT_TRUE(otherMarch->toTransfer().isEmpty());
    EXPECT_FALSE(c->hasChanges());
}

TEST_F(BudgetEditFormTest, AChangedCategoryMovesTheBudgetFlagAndKeepsThePeriods)
{
    Category* travel = category(QStringLiteral("Travel"));
    BudgetTemplate* b = add(100, "Monthly", "2015-03-01");
    const std::vector<std::string> spans = spansOf(b);
    form->startEdit(b);
    // Dining belongs to the budget being edited and still isn't offered, as its flag is set.
    EXPECT_THAT(form->offeredCategories(), ElementsAre(travel)) << "only categories without a budget";
    form->tmpCategory = travel;
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    EXPECT_FALSE(dining->hasBudget());
    EXPECT_TRUE(travel->hasBudget());
    EXPECT_EQ(b->category(), travel);
    // Compared with the copy taken before the edit: a new category alone doesn't remake the
    // periods.
    EXPECT_EQ(spansOf(b), spans);
}

TEST_F(BudgetEditFormTest, TheRolloverChainFollowsAnEditAndANoCyclePeriodTakesTheNewValues)
{
    // Spends 30 more than January's 100, so the chain has a negative amount to carry.
    expense(130, "2015-01-20", dining);
    BudgetTemplate* b = add(100, "Monthly", "2015-01-01", false);
    EXPECT_THAT(rolloversOf(b), ElementsAre(0, 0, 0, 0));

    form->startEdit(b);
    form->isRollover = true;
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    // Each period passes on what it had left: January 100 - 130 = -30, February -30 + 100 = 70,
    // March 70 + 100 = 170. The first period has nothing before it and stays at 0.
    EXPECT_THAT(rolloversOf(b), ElementsAre(0, -30, 70, 170));
    EXPECT_FALSE(c->hasChanges()) << "the recount is saved with the edit";

    BudgetTemplate* once = add(100, "No Cycle", "2015-03-01");
    form->startEdit(once);
    form->budgetAmount = money(250);
    form->isRollover = true;
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    // This period began on 1 March, before today, and still takes the new values. A period of a
    // repeating budget that is already running would keep its old amount.
    ASSERT_EQ(once->budgetItems().size(), 1);
    EXPECT_EQ(once->budgetItems().at(0)->amount(), 250);
    EXPECT_TRUE(once->budgetItems().at(0)->isRollover());
}

TEST_F(BudgetEditFormTest, AFailedSaveStoresNothingAndKeepsTheDraft)
{
    form->startAdd();
    form->tmpCategory = dining;
    form->budgetAmount = money(75);
    form->lastBudgetCycleType = QStringLiteral("Monthly");
    // A start in January means four periods, so the failed save has a template, several periods
    // and the category's flag to take back.
    form->budgetStartDate = at("2015-01-01");
    {
        // Holds the lock until the end of this block. The save further down succeeds only because
        // it is gone by then.
        WriteLockHeldElsewhere lock(storePath());
        StoreError error;
        EXPECT_FALSE(savedInAction([&] { return form->save(); }, &error));
        EXPECT_FALSE(error.message.isEmpty());
    }
    form->forgetUnsavedBudget(); // as the editor does after a failed action
    // The rolled back budget must not stay referenced by the draft, and the mode has to remain
    // Add, so that the next save makes a new one.
    EXPECT_EQ(form->budgetTemplate, nullptr);
    EXPECT_EQ(form->typeOftodo, BudgetEditForm::Mode::Add);
    EXPECT_EQ(countOf<BudgetTemplate>(), 0);
    EXPECT_EQ(countOf<BudgetItem>(), 0);
    EXPECT_FALSE(dining->hasBudget());
    EXPECT_EQ(form->budgetAmount, money(75));

    ASSERT_TRUE(savedInAction([&] { return form->save(); })) << "the kept draft saves once the store takes it";
    EXPECT_EQ(spansOf(form->budgetTemplate).size(), 4u);
}
