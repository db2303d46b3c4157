// Budget transfers: the budgets offered to each side, the validation order,
// and what a saved transfer does to both budgets.
#include "BudgetLogicFixture.h"
#include "RefusedWrites.h"
#include "budgets/BudgetTransferForm.h"
#include "services/BudgetFigures.h"

using ::testing::ElementsAre;

namespace {

// On 15 March 2015: Dining (100, rolls over) and Travel (50) monthly from
// February; Books starting tomorrow; Gifts a new-style budget.
class BudgetTransferFormTest : public BudgetLogicTest
{
protected:
    // Books gets a period, but one that begins the day after the fixed clock. Gifts gets a single
    // period of 99 years. The final save leaves no pending changes, so the later hasChanges()
    // checks speak only of what a test did.
    void SetUp() override
    {
        BudgetLogicTest::SetUp();
        setNow("2015-03-15 12:00:00");
        dining = monthly(category(QStringLiteral("Dining")), 100, true);
        travel = monthly(category(QStringLiteral("Travel")), 50, false);
        books = budget(category(QStringLiteral("Books")), 20, "Monthly", "2015-03-16");
        period(books, "2015-03-16", "2015-04-15");
        gifts = budget(category(QStringLiteral("Gifts")), 40, "No Cycle", "2015-03-01", false);
        gifts->setIsNew(true);
        period(gifts, "2015-03-01", "2114-02-28");
        saveOrFail(*c);
    }

    // The two periods are made in date order: periodsOf(b).at(0) is February and at(1) is March,
    // the current one. The tests below depend on these indexes.
    BudgetTemplate* monthly(Category* cat, double amount, bool rollover)
    {
        BudgetTemplate* b = budget(cat, amount, "Monthly", "2015-02-01", rollover);
        period(b, "2015-02-01", "2015-02-28");
        period(b, "2015-03-01", "2015-03-31");
        return b;
    }

    // Reads the figure from the budget list's own calculation instead of the form, so a saved
    // transfer is checked where it takes effect. A budget not in the list is a non-fatal failure
    // and gives an empty amount, since ASSERT cannot be used in a function that returns a value.
    Money availableOf(const BudgetTemplate* b) const
    {
        for (const BudgetCountClass& row : BudgetFigures::oldStyleList(*c, Clock::now()).rows)
            if (row.bt == b)
                return row.available();
        ADD_FAILURE() << "not listed";
        return {};
    }

    // The names for the side being edited, as of the last setDateSource(). After selectSide() that
    // call must be repeated before reading them.
    QStringList offered(BudgetTransferForm& form) const { return form.pickItemArray(); }

    BudgetTemplate* dining = nullptr;
    BudgetTemplate* travel = nullptr;
    BudgetTemplate* books = nullptr;
    BudgetTemplate* gifts = nullptr;
};

} // namespace

// A new form starts on the From side; selectSide(false) goes to To and selectSide(true) back to
// From. Each setDateSource() then lists the budgets for that side and fills it if it is still
// empty.
TEST_F(BudgetTransferFormTest, SidesOfferBudgetsWithACurrentPeriodAndNeverTheOtherSidesBudget)
{
    BudgetTransferForm form(*c, BudgetTransferForm::Style::OldStyle);
    // Null stands for a new transfer: both sides start empty, and validate() names the first thing
    // missing, in the order From, To, amount.
    form.fillFromTransfer(nullptr);
    EXPECT_EQ(form.validate(Clock::now()), "From Budget is required.");

    form.setDateSource(Clock::now());
    // The old style offers Gifts too, although it is a new-style budget.
    EXPECT_EQ(offered(form), QStringList({"Dining", "Gifts", "Travel"})) << "Books starts tomorrow";
    EXPECT_EQ(form.from.budget, dining) << "an empty side takes the first one";
    // Dining rolls over, yet February's unspent 100 is not included: no recount has run in this
    // test.
    EXPECT_EQ(form.from.available, Money::fromCents(10000));
    EXPECT_EQ(form.validate(Clock::now()), "To Budget is required.");

    ASSERT_TRUE(form.selectSide(false));
    form.setDateSource(Clock::now());
    EXPECT_EQ(offered(form), QStringList({"Gifts", "Travel"}));
    EXPECT_EQ(form.to.budget, gifts);
    // The row counts within the names now offered. Dining is left out as the From budget, so row 0
    // is Gifts and row 1 is Travel.
    form.chooseRow(1);
    EXPECT_EQ(form.to.budget, travel);
    EXPECT_EQ(form.validate(Clock::now()), "Amount is required.");

    ASSERT_TRUE(form.selectSide(true));
    form.setDateSource(Clock::now());
    // Travel is now taken by the To side and drops out, while Gifts is free again.
    EXPECT_EQ(offered(form), QStringList({"Dining", "Gifts"}));
    EXPECT_EQ(form.from.budget, dining) << "a chosen side keeps its budget";
}

// The amounts are compared with those read before the transfer. 125.50 is more than Dining's whole
// 100 for the month, so the test also shows that a budget may be overdrawn.
TEST_F(BudgetTransferFormTest, ASavedTransferMovesTheAmountBetweenBothAvailableAmountsAndRollovers)
{
    expense(130, "2015-02-10", dining->category());
    // February closes at 100 - 130 = -30, which is carried into March. Saving the form recounts as
    // well, so this has to be done before the two starting amounts are read, or the -30 could be
    // mistaken for part of the transfer.
    inAction([&] { zvdc->ReCountBudgetRollover(dining); });
    saveOrFail(*c);
    const Money diningBefore = availableOf(dining);
    const Money travelBefore = availableOf(travel);

    BudgetTransferForm form(*c, BudgetTransferForm::Style::OldStyle);
    form.fillFromTransfer(nullptr);
    form.setDateSource(Clock::now());
    form.selectSide(false);
    form.setDateSource(Clock::now());
    form.chooseRow(1); // Travel
    form.amountNum = Money::fromCents(12550);
    ASSERT_TRUE(savedInAction([&] { return form.save(); }));
    EXPECT_FALSE(c->hasChanges());

    EXPECT_EQ(availableOf(dining), diningBefore - Money::fromCents(12550)) << "more than it had is accepted";
    EXPECT_EQ(availableOf(travel), travelBefore + Money::fromCents(12550));
    BudgetTransfer* made = form.budgetTransfer;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->fromBudget(), periodsOf(dining).at(1));
    EXPECT_EQ(made->toBudget(), periodsOf(travel).at(1));
    EXPECT_EQ(made->dateTime(), at("2015-03-15 12:00:00"));
    // The transfer lies in March, so what March received from February is still -30.
    EXPECT_THAT(rolloversOf(dining), ElementsAre(0, -30));
}

// In February the 20 leaves Dining 100 - 20 = 80 to carry over and Travel 50 + 20 = 70. Saving the
// edit moves the transfer to March, so February carries the full 100 and 50 again. The new amount
// of 25 does not show in these figures.
TEST_F(BudgetTransferFormTest, AnEditedTransferMovesToTheCurrentPeriodsAndEveryBudgetIsRecounted)
{
    // SetUp() makes Travel without rollover; it would carry nothing into March otherwise.
    travel->setIsRollover(true);
    BudgetTransfer* old = transfer(periodsOf(dining).at(0), periodsOf(travel).at(0), 20);
    old->setDateTime(at("2015-02-10"));
    inAction([&] { zvdc->ReCountBudgetRollover(dining); });
    inAction([&] { zvdc->ReCountBudgetRollover(travel); });
    saveOrFail(*c);
    EXPECT_THAT(rolloversOf(dining), ElementsAre(0, 80));
    EXPECT_THAT(rolloversOf(travel), ElementsAre(0, 70));

    BudgetTransferForm form(*c, BudgetTransferForm::Style::OldStyle);
    form.fillFromTransfer(old);
    EXPECT_EQ(form.from.name, "Dining");
    EXPECT_EQ(form.to.name, "Travel");
    EXPECT_EQ(form.amountNum, Money::fromCents(2000));
    form.amountNum = Money::fromCents(2500);
    ASSERT_TRUE(savedInAction([&] { return form.save(); }));

    EXPECT_EQ(old->fromBudget(), periodsOf(dining).at(1));
    EXPECT_EQ(old->toBudget(), periodsOf(travel).at(1));
    EXPECT_EQ(old->dateTime(), at("2015-03-15 12:00:00"));
    // The old periods must let go of the transfer as well, or February would go on counting it.
    EXPECT_TRUE(periodsOf(dining).at(0)->fromTransfer().isEmpty());
    EXPECT_TRUE(periodsOf(travel).at(0)->toTransfer().isEmpty());
    EXPECT_THAT(rolloversOf(dining), ElementsAre(0, 100));
    EXPECT_THAT(rolloversOf(travel), ElementsAre(0, 50));
    // The existing record was changed in place, with no second one made.
    EXPECT_EQ(countOf<BudgetTransfer>(), 1);
}

// Having a period is not enough: that of Books begins on 16 March, one day too late. The refused
// save leaves the stored transfer on its old period.
TEST_F(BudgetTransferFormTest, ASideWithoutACurrentPeriodStoresNothing)
{
    BudgetTransfer* early = transfer(periodsOf(books).at(0), periodsOf(travel).at(1), 10);
    saveOrFail(*c);
    BudgetTransferForm form(*c, BudgetTransferForm::Style::OldStyle);
    form.fillFromTransfer(early);
    EXPECT_EQ(form.validate(Clock::now()), "Books has no budget period running today to move money from.");
    EXPECT_FALSE(savedInAction([&] { return form.save(); }));
    EXPECT_EQ(early->fromBudget(), periodsOf(books).at(0));
    EXPECT_FALSE(c->hasChanges());

    // The sides are set by hand because the picker would not offer Books. With Dining as a valid
    // From side, validation gets as far as the To side and its own message.
    form.from.budget = dining;
    form.to.budget = books;
    form.to.name = QStringLiteral("Books");
    EXPECT_EQ(form.validate(Clock::now()), "Books has no budget period running today to move money to.");
}

TEST_F(BudgetTransferFormTest, AFailedSaveLeavesNoTransferBehind)
{
    BudgetTransferForm form(*c, BudgetTransferForm::Style::OldStyle);
    // The available amounts are left empty; the later successful save shows that they are not
    // needed for it.
    form.from = {dining, QStringLiteral("Dining"), {}};
    form.to = {travel, QStringLiteral("Travel"), {}};
    form.amountNum = Money::fromCents(500);
    {
        // The lock lasts to the end of this block, so the first save fails and the second, outside
        // it, can write.
        WriteLockHeldElsewhere lock(storePath());
        EXPECT_FALSE(savedInAction([&] { return form.save(); }));
    }
    EXPECT_EQ(countOf<BudgetTransfer>(), 0);
    // The rollback must also undo the link on the period, not just the record.
    EXPECT_TRUE(periodsOf(dining).at(1)->fromTransfer().isEmpty());

    // The undone transfer is made anew on the next try, not written into the
    // record the rollback took away.
    ASSERT_TRUE(savedInAction([&] { return form.save(); }));
    EXPECT_EQ(countOf<BudgetTransfer>(), 1);
    EXPECT_FALSE(form.budgetTransfer->isDeleted());
    EXPECT_EQ(periodsOf(dining).at(1)->fromTransfer().size(), 1);
}

// Deleted while its editor was open, a transfer stays deleted: the save
// stores nothing, though its draft is valid.
TEST_F(BudgetTransferFormTest, ATransferDeletedMeanwhileIsNotSavedAgain)
{
    BudgetTransfer* old = transfer(periodsOf(dining).at(1), periodsOf(travel).at(1), 20);
    saveOrFail(*c);
    BudgetTransferForm form(*c, BudgetTransferForm::Style::OldStyle);
    form.fillFromTransfer(old);
    // The form still holds its pointer to the transfer when the record is deleted.
    inAction([&] { zvdc->deleteTransferRel(old); });
    ASSERT_EQ(form.validate(Clock::now()), QString());
    StoreError error;
    EXPECT_FALSE(savedInAction([&] { return form.save(); }, &error));
    // The error names the record, which tells this refusal from a failed write. Only the pointers
    // are compared.
    EXPECT_EQ(error.deletedRecord, old);
    EXPECT_EQ(countOf<BudgetTransfer>(), 0);
    EXPECT_FALSE(c->hasChanges());
}

// Auto has 60 - 15 = 45 left in March. Moving 10 to Gifts makes that 35, and Gifts 40 + 10 = 50,
// while in the other month viewed Gifts still has 40.
TEST_F(BudgetTransferFormTest, TheNewStyleOffersNewStyleBudgetsWithTheFiguresOfTheMonthShown)
{
    BudgetTemplate* autoBudget = budget(category(QStringLiteral("Auto")), 60, "No Cycle", "2015-02-01", false);
    autoBudget->setIsNew(true);
    period(autoBudget, "2015-02-01", "2114-01-31");
    expense(15, "2015-03-02", autoBudget->category());
    expense(99, "2015-02-27", autoBudget->category());
    saveOrFail(*c);

    BudgetTransferForm form(*c, BudgetTransferForm::Style::NewStyle);
    // Set before setDateSource(), which works out the available amounts for this month.
    form.month = BudgetFigures::viewedMonth(0);
    form.fillFromTransfer(nullptr);
    form.setDateSource(Clock::now());
    EXPECT_EQ(offered(form), QStringList({"Auto", "Gifts"}));
    EXPECT_EQ(form.from.available, Money::fromCents(4500)) << "February's expense is not March's";
    // With Auto on the From side, Gifts is the only budget left and is taken without a
    // chooseRow().
    form.selectSide(false);
    form.setDateSource(Clock::now());
    form.amountNum = Money::fromCents(1000);
    ASSERT_TRUE(savedInAction([&] { return form.save(); }));
    EXPECT_EQ(BudgetFigures::monthRow(autoBudget, form.month).available(), Money::fromCents(3500));
    EXPECT_EQ(BudgetFigures::monthRow(gifts, form.month).available(), Money::fromCents(5000));
    EXPECT_EQ(BudgetFigures::monthRow(gifts, BudgetFigures::viewedMonth(1)).available(), Money::fromCents(4000))
        << "a transfer counts only in the month it was made";
}
