// New-style budgets: the set-up of several categories at once and the amount
// editor.
#include "BudgetLogicFixture.h"
#include "RefusedWrites.h"
#include "budgets/BudgetAmountForm.h"
#include "budgets/BudgetSetUpForm.h"

using ::testing::ElementsAre;

namespace {

// Each test starts with five categories and no budgets. Ticks and amounts are put on the offered
// entries, and save() turns them into budgets.
class NewStyleBudgetFormsTest : public BudgetLogicTest
{
protected:
    // The names are added out of order, so the alphabetical order seen later is the form's doing.
    // They are saved before load() reads them.
    void SetUp() override
    {
        BudgetLogicTest::SetUp();
        setNow("2015-03-15 12:00:00");
        for (const char* name : {"Travel", "Auto", "Dining", "Books", "Gifts"})
            category(QString::fromLatin1(name));
        saveOrFail(*c);
        form = std::make_unique<BudgetSetUpForm>(*c, *zvdc, zvnc);
        form->load();
    }

    // Ticks are added to those already set; nothing is unticked. The indexes follow the offered
    // order: 0 Auto, 1 Books, 2 Dining, 3 Gifts, 4 Travel. Setting isSelect alone is not enough,
    // as selectCategoryArray is refreshed by rebuildSelection().
    void tick(std::initializer_list<int> offered)
    {
        for (int i : offered)
            form->unBudgetCategoryArray[i]->isSelect = true;
        form->rebuildSelection();
    }

    // A pointer, because the form needs the context and controllers that are ready only after the
    // base SetUp().
    std::unique_ptr<BudgetSetUpForm> form;
};

QStringList namesOf(const CategorySelectList& choices)
{
    QStringList names;
    for (const auto& choice : choices)
        names.append(choice->category->categoryName());
    return names;
}

} // namespace

// One tick shows the name, three show a count and all five show "All". The selection keeps the
// offered order: Dining was ticked first but comes after Auto.
TEST_F(NewStyleBudgetFormsTest, TheSummaryNamesTheTickedCategories)
{
    EXPECT_EQ(namesOf(form->unBudgetCategoryArray), QStringList({"Auto", "Books", "Dining", "Gifts", "Travel"}));
    EXPECT_EQ(form->summaryText(), "Select Categories");
    tick({2});
    EXPECT_EQ(form->summaryText(), "Dining");
    tick({0, 4});
    EXPECT_EQ(form->summaryText(), "3 Categories");
    EXPECT_EQ(namesOf(form->selectCategoryArray), QStringList({"Auto", "Dining", "Travel"}));
    tick({1, 3});
    EXPECT_EQ(form->summaryText(), "All");
}

// Of the ticked three, Auto has 25, Gifts 10 and Dining nothing, so two budgets result. Travel has
// 99 but no tick and is passed over.
TEST_F(NewStyleBudgetFormsTest, OnlyTickedCategoriesWithAnAmountGetABudgetWithOneLongPeriod)
{
    tick({0, 2, 3});
    form->unBudgetCategoryArray[0]->amount = Money::fromCents(2500);
    form->unBudgetCategoryArray[3]->amount = Money::fromCents(1000);
    form->unBudgetCategoryArray[4]->amount = Money::fromCents(9900); // not ticked
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    EXPECT_FALSE(c->hasChanges());

    // Sorted by amount, so Gifts with 10 comes before Auto with 25.
    const QList<BudgetTemplate*> budgets = c->fetch<BudgetTemplate>({}, sortBy(&BudgetTemplate::amount));
    ASSERT_EQ(budgets.size(), 2);
    EXPECT_EQ(budgets[0]->category()->categoryName(), "Gifts");
    EXPECT_EQ(budgets[1]->category()->categoryName(), "Auto");
    for (const BudgetTemplate* b : budgets) {
        EXPECT_TRUE(b->isNew());
        EXPECT_FALSE(b->isRollover());
        EXPECT_EQ(b->cycleType(), "No Cycle");
        // The budget keeps the time of day, whereas its period starts at midnight and runs for 99
        // years.
        EXPECT_EQ(b->startDate(), at("2015-03-15 12:00:00"));
        EXPECT_TRUE(b->category()->hasBudget());
        EXPECT_THAT(spansOf(b), ElementsAre("2015-03-15 00:00:00 - 2114-03-14 23:59:59"));
        EXPECT_EQ(b->budgetItems().at(0)->amount(), b->amount());
    }
    // A second form reads the stored state afresh, free of the first one's ticks.
    BudgetSetUpForm again(*c, *zvdc, zvnc);
    again.load();
    EXPECT_EQ(namesOf(again.unBudgetCategoryArray), QStringList({"Books", "Dining", "Travel"}))
        << "a ticked category left at 0 is offered again";
}

TEST_F(NewStyleBudgetFormsTest, AFailedSetUpMakesNothingAndKeepsTheChoices)
{
    tick({1});
    form->unBudgetCategoryArray[1]->amount = Money::fromCents(500);
    {
        WriteLockHeldElsewhere lock(storePath());
        EXPECT_FALSE(savedInAction([&] { return form->save(); }));
    }
    EXPECT_EQ(countOf<BudgetTemplate>(), 0);
    EXPECT_EQ(countOf<BudgetItem>(), 0);
    // The category's mark must be undone together with the budget, or Books would no longer be
    // offered. The tick and the 5.00 stay in the form, so the same save can be repeated.
    EXPECT_FALSE(form->selectCategoryArray[0]->category->hasBudget());
    EXPECT_EQ(form->selectCategoryArray[0]->amount, Money::fromCents(500));
    EXPECT_TRUE(savedInAction([&] { return form->save(); }));
    EXPECT_EQ(countOf<BudgetTemplate>(), 1);
}

// Set up on 15 March and edited on 2 April: the budget's start date moves to the edit, but its
// period still begins on 15 March. The new amount goes to both the budget and that period.
TEST_F(NewStyleBudgetFormsTest, TheAmountEditorRestartsTheBudgetAndKeepsItsPeriodDates)
{
    tick({0});
    form->unBudgetCategoryArray[0]->amount = Money::fromCents(2500);
    ASSERT_TRUE(savedInAction([&] { return form->save(); }));
    BudgetTemplate* b = c->fetch<BudgetTemplate>().first();
    const std::vector<std::string> spans = spansOf(b);

    setNow("2015-04-02 09:00:00");
    BudgetAmountForm amount;
    amount.load(b);
    amount.budgetAmount = Money();
    EXPECT_EQ(amount.validate(), "Amount is required.");
    EXPECT_FALSE(savedInAction([&] { return amount.save(); }));
    amount.tmpCategory = nullptr;
    // The amount is still zero here, so this also shows that the category is checked first when
    // asked for.
    EXPECT_EQ(amount.validate(true), "Category is required.");
    // Loading again brings back the category and drops the refused draft.
    amount.load(b);
    amount.budgetAmount = Money::fromCents(4000);
    ASSERT_TRUE(savedInAction([&] { return amount.save(); }));
    EXPECT_EQ(b->amount(), 40);
    EXPECT_EQ(b->startDate(), at("2015-04-02 09:00:00"));
    EXPECT_EQ(b->budgetItems().at(0)->amount(), 40);
    EXPECT_EQ(spansOf(b), spans);
    EXPECT_TRUE(b->isNew());
    EXPECT_FALSE(c->hasChanges());
}
