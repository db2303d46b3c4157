// What the tablet's Budgets module shows, read from its state without a
// widget: the list and its totals, the chosen budget's periods for the three
// history panels with their paging and captions, and the rows of the period
// or month on display.
#include <gtest/gtest.h>

#include "BudgetScreenFixture.h"
#include "budgets/BudgetModuleState.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "services/BudgetAvailable.h"

namespace {

// The state is a plain member and googletest builds a new fixture for each test, so every test
// starts from an empty state. What it shows comes from the load calls, and each of them relies on
// the indexes set before it.
class BudgetModuleStateTest : public BudgetScreenTest
{
protected:
    // Lists the category names in the order of the rows, so the comparisons cover the sorting too.
    static QStringList names(const BudgetModuleState& state)
    {
        QStringList list;
        for (const BudgetCountClass& row : state.budgetArray)
            list << row.bt->category()->categoryName();
        return list;
    }
    static Money money(double amount) { return Money::fromAmount(amount); }

    BudgetModuleState state;
};

} // namespace

// Now is 10 March 2026.
TEST_F(BudgetModuleStateTest, OldStyleListPanelsAndRowsOfTheChosenBudget)
{
    oldStyle("Dining", 250, "Monthly", "2026-01-01");
    oldStyle("Auto", 300, "Monthly", "2026-02-01", false);
    // Spent in a child category, which has no budget of its own here and must count for Auto.
    spend("expense", 85.40, "2026-03-03 08:10:00", "Auto: Gas");
    spend("expense", 190, "2026-03-05 19:30:00", "Dining");
    spend("expense", 20, "2026-02-05 19:30:00", "Dining");
    // Done after the spending and before the first load, so the rollovers read below already
    // include it.
    recountAndSave();

    state.loadBudgets(context, at("2026-03-10 14:25:00"));
    // Auto comes first although it was added second: rows go by name, not by the order of
    // creation.
    EXPECT_EQ(names(state), (QStringList{"Auto", "Dining"}));
    EXPECT_EQ(state.currentBudgetItem, 2);
    EXPECT_EQ(state.budgetArray[0].btTotalExpense, money(85.40)) << "a child's spending counts";
    EXPECT_EQ(state.budgetArray[1].btTotalExpense, money(190));
    EXPECT_EQ(state.totalAvailable, state.budgetArray[0].available() + state.budgetArray[1].available());
    EXPECT_EQ(state.selectedBudgetName(), "Auto") << "the first row until one is chosen";

    // Dining: January to April, March on display in the middle panel.
    state.indexOfBudgetArray = 1;
    state.loadHistory(at("2026-03-10 14:25:00"));
    // One entry for each month from January to April. Index 2 is March, the period containing the
    // 10th.
    ASSERT_EQ(state.historyArray.size(), 4);
    EXPECT_EQ(state.indexOfHistoryArray, 2);
    const BudgetHistory::Panels panels = state.panels();
    // The panels hold positions in historyArray: 1, 2 and 3 stand for February, March and April.
    EXPECT_EQ(panels.left, 1);
    EXPECT_EQ(panels.middle, 2);
    EXPECT_EQ(panels.right, 3);
    EXPECT_TRUE(state.paging().back);
    EXPECT_TRUE(state.paging().forward);
    EXPECT_EQ(state.cycleCaption(zvnc), "Monthly: " + zvnc.formatterString(money(250)));
    EXPECT_EQ(state.rolloverCaption(), "Rollover: On");
    // amountArray runs parallel to historyArray, so one index fits both.
    const BudgetHistoryCount& march = state.amountArray[2];
    EXPECT_EQ(march.usedAmount, money(190));
    EXPECT_EQ(march.availableAmount,
              BudgetAvailable::available(march.totalAmount, march.rolloverAmount, march.incomeAmount, march.usedAmount));
    state.loadPeriodRows();
    ASSERT_EQ(state.dataSouceList.size(), 1);
    EXPECT_EQ(state.dataSouceList[0].transaction->amount(), 190);

    // Paging back: February's row.
    --state.indexOfHistoryArray;
    // The rows follow indexOfHistoryArray only when loaded again. The new list replaces the old
    // one, which is why the size stays 1.
    state.loadPeriodRows();
    ASSERT_EQ(state.dataSouceList.size(), 1);
    EXPECT_EQ(state.dataSouceList[0].transaction->amount(), 20);

    // Auto rolls nothing over and has three periods: no paging.
    state.indexOfBudgetArray = 0;
    state.loadHistory(at("2026-03-10 14:25:00"));
    // Starting in February leaves three periods, February to April, just enough for the three
    // panels.
    EXPECT_EQ(state.historyArray.size(), 3);
    EXPECT_EQ(state.rolloverCaption(), "Rollover: Off");
    EXPECT_FALSE(state.paging().back);
    EXPECT_FALSE(state.paging().forward);
}

TEST_F(BudgetModuleStateTest, WithoutBudgetsNothingIsChosenOrShown)
{
    // The same calls as with budgets, now on an empty store: no step may index into a list without
    // rows.
    state.loadBudgets(context, at("2026-03-10 14:25:00"));
    state.loadHistory(at("2026-03-10 14:25:00"));
    state.loadPeriodRows();
    EXPECT_TRUE(state.budgetArray.isEmpty());
    EXPECT_EQ(state.selectedBudget(), nullptr);
    // With nothing chosen the name falls back to a general title, while the captions stay empty.
    EXPECT_EQ(state.selectedBudgetName(), "All budgets");
    EXPECT_TRUE(state.cycleCaption(zvnc).isEmpty());
    EXPECT_TRUE(state.rolloverCaption().isEmpty());
    EXPECT_FALSE(state.paging().back || state.paging().forward);
    EXPECT_TRUE(state.dataSouceList.isEmpty());
    EXPECT_EQ(state.totalAmount, Money());
}

TEST_F(BudgetModuleStateTest, NewStyleMonthsListTheirBudgetsAndTheChosenOnesRows)
{
    newStyle({{"Groceries", 400}, {"Books", 50}});
    spend("expense", 120, "2026-03-04 10:00:00", "Groceries");
    spend("expense", 30, "2026-02-02 10:00:00", "Groceries");
    ASSERT_TRUE(context.save());

    // The month is an offset from March 2026. Both budgets make 450, so March leaves 450 - 120 =
    // 330, February 450 - 30 = 420, and April, without spending, all 450.
    struct Case
    {
        int month;
        const char* title;
        double available;
        double groceriesRow;
    } cases[] = {
        {0, "Mar, 2026", 330, 120},
        {-1, "Feb, 2026", 420, 30},
        {1, "Apr, 2026", 450, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        state.dateTitleIndex = k.month;
        // Turns the offset into the month that the title and both loads below use, so it has to
        // come first.
        state.setMonthByIndex();
        EXPECT_EQ(state.monthTitle(), k.title);
        state.loadMonthBudgets(context);
        EXPECT_EQ(names(state), (QStringList{"Books", "Groceries"}));
        EXPECT_EQ(state.totalAmount, money(450));
        EXPECT_EQ(state.totalAvailable, money(k.available));
        // Groceries is the second row by name, and it must be chosen before its rows are loaded.
        state.indexOfBudgetArray = 1;
        state.loadMonthRows();
        // A zero in the table stands for no row at all, not for a row with a zero amount.
        if (k.groceriesRow == 0) {
            EXPECT_TRUE(state.dataSouceList.isEmpty());
        } else {
            ASSERT_EQ(state.dataSouceList.size(), 1);
            EXPECT_EQ(state.dataSouceList[0].transaction->amount(), k.groceriesRow);
        }
    }
}
