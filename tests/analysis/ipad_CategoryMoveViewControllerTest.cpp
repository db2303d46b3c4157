// "Move To" on the tablet: choosing a category and moving the marked
// transactions into it as one unit of work, with the budgets concerned
// recounted and everything else left alone.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "Moments.h"
#include "RefusedWrites.h"
#include "analysis/ipad_CategoryMoveViewController.h"
#include "analysis/ipad_CategoryViewController.h"
#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "screens/ScreenSessionFixture.h"
#include "screens/TabletBarCheck.h"
#include "screens/common/CategorySelectCell.h"

namespace {

// Far from every recounted figure expected below, which run from 35 to 235, so a rollover still at
// this value was not recounted.
constexpr double kStale = 999;

// February and March 2026 budgets over "Auto" with its child "Auto: Gas",
// "Dining", "Home" with its child "Home: Repair", and "Travel"; February's
// spending, among it a split of "Auto" and "Dining". Every rollover starts
// stale, so a recounted budget shows at once.
class CategoryMoveTest : public ScreenSessionTest
{
protected:
    // Builds the saved data first, then the tablet window with the "Move To" screen presented over
    // an empty root, so that a closed screen can be told by the root presenting nothing.
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        cash = context.insert<Accounts>();
        cash->setAccName(QStringLiteral("Cash"));
        // A child is tied to its parent by its name alone, "Auto: Gas" under "Auto"; no other link
        // is set here.
        for (const auto& [name, amount] : {std::pair{"Auto", 200.0}, std::pair{"Auto: Gas", 100.0},
                                           std::pair{"Dining", 100.0}, std::pair{"Home", 300.0},
                                           std::pair{"Home: Repair", 100.0}, std::pair{"Travel", 100.0}})
            budgetOf(category(name), amount);
        gasFill = spend(30, cat("Auto: Gas"));
        dinner = spend(20, cat("Dining"));
        oilChange = spend(10, cat("Auto: Gas"));
        // Spending that no test moves: Travel's rollover must stay stale although a recount would
        // change it.
        spend(40, cat("Travel"));
        // The parent has no category, and its 40 is the sum of the two parts, 15 and 25.
        split = spend(40, nullptr);
        autoPart = spend(15, cat("Auto"));
        autoPart->setParTransaction(split);
        diningPart = spend(25, cat("Dining"));
        diningPart->setParTransaction(split);
        ASSERT_TRUE(context.save());

        window = std::make_unique<Window>(Window::tabletSize(Orientation::Landscape));
        root = new ViewController;
        window->setRootViewController(root);
        window->show();
        opener = std::make_unique<ipad_CategoryViewController>(session);
        screen = new ipad_CategoryMoveViewController(session);
        // The opener is never shown. The test owns it and hands over a plain pointer, so it has to
        // outlive the screen.
        screen->iCategoryViewController = opener.get();
        root->presentModal(new NavigationController(screen), false);
    }

    void TearDown() override
    {
        // An alert left open by a test, such as the request for a category, is answered here so
        // that it does not reach the next test.
        for (AlertView* alert : AlertView::openAlerts())
            alert->tapButton(0);
        // The window goes before the opener, because the screen in it still points to the opener.
        // Deletions put off until the event loop are then carried out by hand, while the session
        // they may need still exists.
        window.reset();
        opener.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ScreenSessionTest::TearDown();
    }

    Category* category(const char* name)
    {
        auto* c = context.insert<Category>();
        c->setCategoryName(QString::fromLatin1(name));
        c->setCategoryType(QStringLiteral("EXPENSE"));
        categories.insert(QString::fromLatin1(name), c);
        return c;
    }
    // An unknown name gives null, which marchRollover() and rowOf() do not check; use only the
    // names created in SetUp.
    Category* cat(const char* name) const { return categories.value(QString::fromLatin1(name)); }

    void budgetOf(Category* c, double amount)
    {
        auto* budget = context.insert<BudgetTemplate>();
        budget->setCategory(c);
        c->setHasBudget(true);
        budget->setAmount(amount);
        budget->setCycleType(QStringLiteral("Monthly"));
        budget->setStartDate(at("2026-02-01"));
        budget->setIsRollover(true);
        // Two periods are needed because February's result shows only in what March receives.
        for (const auto& [first, last] : {std::pair{"2026-02-01", "2026-02-28"}, std::pair{"2026-03-01", "2026-03-31"}}) {
            auto* period = context.insert<BudgetItem>();
            period->setAmount(amount);
            period->setIsRollover(true);
            period->setStartDate(at(first));
            // From midnight of the last day to its last second: 86399 seconds on, 23:59:59.
            period->setEndDate(at(last).addSecs(24 * 3600 - 1));
            period->setRolloverAmount(kStale);
            budget->addBudgetItemsObject(period);
        }
    }

    Transaction* spend(double amount, Category* c)
    {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QStringLiteral("expense"));
        t->setAmount(amount);
        // All spending falls within February, so moving it changes the rollover into March.
        t->setDateTime(at("2026-02-10 12:00:00"));
        t->setCategory(c);
        t->setExpenseAccount(cash);
        t->setRecurringType(QStringLiteral("No Recurring"));
        return t;
    }

    // What March receives from February, or the stale figure when not recounted.
    double marchRollover(const char* name) const
    {
        for (const BudgetItem* period : cat(name)->budgetTemplate()->budgetItems())
            if (period->startDate() == at("2026-03-01"))
                return period->rolloverAmount();
        // No March period was found; none of the expected figures is negative, so this cannot pass
        // for one.
        return -1;
    }

    // Fills the screen's list of rows and their marks directly, in place of the screen that opens
    // it. It appends, and has to run before save().
    void mark(std::initializer_list<std::pair<Transaction*, bool>> rows)
    {
        for (const auto& [transaction, marked] : rows)
            screen->transactionSelectArray.append({transaction, marked});
    }

    IndexPath rowOf(const char* name) const
    {
        // The row is looked up in the fetched results, as sections and order follow the names; a
        // category not listed gives an empty path.
        const std::optional<ResultsPath> path = screen->fetchedResultsController->indexPathForObject(cat(name));
        return path ? IndexPath::forRow(path->row, path->section) : IndexPath();
    }
    // A failed ASSERT here leaves only this helper, not the test that called it.
    void choose(const char* name) { ASSERT_TRUE(screen->mytableView->tapRow(rowOf(name))); }
    bool showsChosen(const char* name) const
    {
        auto* cell = static_cast<CategorySelectCell*>(screen->mytableView->cellForRowAtIndexPath(rowOf(name)));
        return cell && cell->showsChosenBackground();
    }
    bool isOpen() const { return root->presentedViewController() != nullptr; }

    QHash<QString, Category*> categories;
    Accounts* cash = nullptr;
    Transaction* gasFill = nullptr;
    Transaction* dinner = nullptr;
    Transaction* oilChange = nullptr;
    Transaction* split = nullptr;
    Transaction* autoPart = nullptr;
    Transaction* diningPart = nullptr;
    std::unique_ptr<Window> window;
    ViewController* root = nullptr;
    std::unique_ptr<ipad_CategoryViewController> opener;
    // Turns null by itself once the screen is deleted after closing, where a plain pointer would
    // dangle.
    QPointer<ipad_CategoryMoveViewController> screen;
};

} // namespace

TEST_F(CategoryMoveTest, ListsEveryCategoryByFirstLetterWithAnIndexAndOneChosenRow)
{
    EXPECT_EQ(screen->mytableView->sectionIndexTitles(), QStringList({"A", "D", "H", "T"}));
    EXPECT_EQ(screen->mytableView->numberOfRowsInSection(0), 2); // Auto, Auto: Gas
    // Two choices in a row: the second must take the mark away from the first.
    choose("Dining");
    choose("Home: Repair");
    EXPECT_EQ(screen->chosenCategory(), cat("Home: Repair"));
    EXPECT_TRUE(showsChosen("Home: Repair"));
    EXPECT_FALSE(showsChosen("Dining"));
    EXPECT_TRUE(showsTabletBarWithShadow(screen->navigationController()->navigationBar()));
}

TEST_F(CategoryMoveTest, MovesTheMarkedRowsAndRecountsEveryBudgetTheyLeaveAndEnter)
{
    // The split is marked along with only one of its parts, so the parts have to be handled one by
    // one: 15 moves and 25 stays.
    mark({{gasFill, true}, {dinner, true}, {oilChange, false}, {split, true}, {autoPart, true}, {diningPart, false}});
    choose("Home: Repair");
    screen->save();

    EXPECT_EQ(gasFill->category(), cat("Home: Repair"));
    EXPECT_EQ(dinner->category(), cat("Home: Repair"));
    EXPECT_EQ(autoPart->category(), cat("Home: Repair"));
    EXPECT_EQ(oilChange->category(), cat("Auto: Gas"));
    EXPECT_EQ(diningPart->category(), cat("Dining"));
    // The split's parent carries no category of its own, and keeps none.
    EXPECT_EQ(split->category(), nullptr);
    EXPECT_EQ(split->childTransactions().size(), 2);
    EXPECT_EQ(cat("Home: Repair")->others(), QStringLiteral("HASUSE"));

    // Every former category and its parent, then the target and its parent;
    // a parent's budget counts its children.
    EXPECT_EQ(marchRollover("Auto: Gas"), 100 - 10);
    EXPECT_EQ(marchRollover("Auto"), 200 - 10);
    EXPECT_EQ(marchRollover("Dining"), 100 - 25);
    EXPECT_EQ(marchRollover("Home: Repair"), 100 - 65);
    EXPECT_EQ(marchRollover("Home"), 300 - 65);
    EXPECT_EQ(marchRollover("Travel"), kStale);

    // The moves and the recounted rollovers are all saved, with nothing pending.
    EXPECT_FALSE(context.hasChanges());
    EXPECT_FALSE(opener->needsReload());
    EXPECT_FALSE(isOpen());
}

TEST_F(CategoryMoveTest, WithoutAChosenCategoryItAsksForOneAndChangesNothing)
{
    mark({{gasFill, true}});
    screen->save();
    ASSERT_NE(AlertView::topAlert(), nullptr);
    EXPECT_EQ(AlertView::topAlert()->title(), QStringLiteral("Note"));
    EXPECT_EQ(AlertView::topAlert()->message(), QStringLiteral("Select a category!"));
    EXPECT_EQ(gasFill->category(), cat("Auto: Gas"));
    EXPECT_TRUE(isOpen());
}

TEST_F(CategoryMoveTest, MovingIntoTheSameCategoryOrNothingMarkedRecountsNothing)
{
    // The marked row is already in the chosen category and the other is unmarked, so no category
    // gains or loses anything.
    mark({{oilChange, true}, {gasFill, false}});
    choose("Auto: Gas");
    screen->save();
    EXPECT_EQ(oilChange->category(), cat("Auto: Gas"));
    EXPECT_EQ(gasFill->category(), cat("Auto: Gas"));
    // Even the chosen category stays stale: a budget is recounted because a row moved, not because
    // its category was chosen.
    for (const char* name : {"Auto", "Auto: Gas", "Dining", "Home", "Home: Repair", "Travel"})
        EXPECT_EQ(marchRollover(name), kStale) << name;
    EXPECT_FALSE(isOpen());
}

TEST_F(CategoryMoveTest, AFailedSaveIsReportedRolledBackAndTheScreenStays)
{
    mark({{gasFill, true}});
    choose("Dining");
    {
        // The lock lasts to the end of this block, so the first save fails and the one further
        // down finds the store free.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        screen->save();
    }
    EXPECT_EQ(notices.failedSaves, 1);
    // Both the category and any recount are taken back, so the objects in memory agree with the
    // store again.
    EXPECT_EQ(gasFill->category(), cat("Auto: Gas"));
    EXPECT_EQ(marchRollover("Dining"), kStale);
    EXPECT_FALSE(context.hasChanges());
    ASSERT_TRUE(isOpen());

    // Once the store answers again, the same choice goes through.
    screen->save();
    // Neither the marks nor the chosen row are set again: both must survive the failure for the
    // second save to work.
    EXPECT_EQ(gasFill->category(), cat("Dining"));
    EXPECT_FALSE(isOpen());
}
