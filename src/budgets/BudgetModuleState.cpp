/*
 * Keeps the lists, totals and choices of the Budgets module, each load reading what the one before
 * it stored. In the old style the order is loadBudgets, loadHistory, then loadPeriodRows; in the
 * new style it is setMonthByIndex, loadMonthBudgets, then loadMonthRows. selectedBudget turns the
 * chosen index into a budget for the captions, the history and the rows, so they agree on which
 * budget is meant.
 */
#include "budgets/BudgetModuleState.h"

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "services/BudgetFigures.h"
#include "services/BudgetPeriodDetail.h"
#include "services/ZVNormalClass.h"

namespace {

QString categoryName(const BudgetTemplate* budget)
{
    const Category* category = budget->category();
    return category ? category->categoryName() : QString();
}

} // namespace

void BudgetModuleState::loadBudgets(const Context& context, const QDateTime& today)
{
    const BudgetListFigures figures = BudgetFigures::oldStyleList(context, today);
    budgetArray = figures.rows;
    currentBudgetItem = figures.currentBudgetItem;
    totalAmount = figures.totalAmount;
    totalAvailable = figures.totalAvailable;
    // The captions and paging test amountArray, so emptying it here blanks them even before
    // loadHistory runs again.
    if (budgetArray.isEmpty()) {
        historyArray.clear();
        amountArray.clear();
    }
}

void BudgetModuleState::loadMonthBudgets(const Context& context)
{
    // Reads startDate and endDate as they stand, so setMonthByIndex has to run before this when
    // the month changes.
    const BudgetListFigures figures = BudgetFigures::newStyleList(context, BudgetFigures::Month{startDate, endDate});
    budgetArray = figures.rows;
    currentBudgetItem = 0;
    totalAmount = figures.totalAmount;
    totalAvailable = figures.totalAvailable;
    activityIncome = figures.activityIncome;
    activitySpent = figures.activitySpent;
    if (budgetArray.isEmpty()) {
        lastSelectRow = -1;
        lastSelectSection = -1;
    }
}

const BudgetCountClass* BudgetModuleState::selectedBudget() const
{
    if (budgetArray.isEmpty())
        return nullptr;
    // An index left over from a longer list falls back to the first row: with three budgets, index
    // 3 gives row 0. The pointer leads into budgetArray and holds only until the next load
    // replaces the list.
    return &budgetArray[hasBudgetRow(indexOfBudgetArray) ? indexOfBudgetArray : 0];
}

QString BudgetModuleState::selectedBudgetName() const
{
    const BudgetCountClass* budget = selectedBudget();
    return budget ? categoryName(budget->bt) : QStringLiteral("All budgets");
}

void BudgetModuleState::loadHistory(const QDateTime& today)
{
    // Emptied before the budget is looked up, so the early return leaves no periods of an earlier
    // choice behind.
    historyArray.clear();
    amountArray.clear();
    const BudgetCountClass* budget = selectedBudget();
    if (!budget)
        return;
    const BudgetHistory::Timeline timeline = BudgetHistory::timeline(budget->bt, today);
    historyArray = timeline.periods;
    amountArray = timeline.entries;
    // May be a Timeline code instead of a position, so test it with hasShownPeriod before indexing
    // historyArray.
    indexOfHistoryArray = timeline.current;
}

QString BudgetModuleState::cycleCaption(const ZVNormalClass& zvnc) const
{
    const BudgetCountClass* budget = selectedBudget();
    if (!budget || indexOfHistoryArray < 0 || amountArray.isEmpty())
        return QString();
    const BudgetTemplate* bt = budget->bt;
    return QStringLiteral("%1: %2").arg(bt->cycleType(), zvnc.formatterString(Money::fromAmount(bt->amount())));
}

QString BudgetModuleState::rolloverCaption() const
{
    const BudgetCountClass* budget = selectedBudget();
    // The cycle type is compared as stored text, so this spelling has to match the stored one
    // exactly.
    if (!budget || indexOfHistoryArray < 0 || amountArray.isEmpty()
        || budget->bt->cycleType() == QLatin1String("No Cycle"))
        return QString();
    return budget->bt->isRollover() ? QStringLiteral("Rollover: On") : QStringLiteral("Rollover: Off");
}

BudgetModuleState::Paging BudgetModuleState::paging() const
{
    if (amountArray.isEmpty())
        return {};
    // Three entries or fewer need no paging. Beyond that the first entry decides: with five
    // entries, a first dateType of 1 gives no buttons, 0 gives forward only, and another value
    // gives both.
    const int first = amountArray.first().dateType;
    if (amountArray.size() <= 3 || first == 1)
        return {};
    if (first == 0)
        return {false, true};
    return {true, true};
}

void BudgetModuleState::loadPeriodRows()
{
    dataSouceList.clear();
    const BudgetCountClass* budget = selectedBudget();
    // With four periods, an index of -1 or 4 stops here and leaves the list empty.
    if (!budget || !hasShownPeriod() || !budget->bt->category())
        return;
    const BudgetItem* period = historyArray[indexOfHistoryArray];
    dataSouceList =
        BudgetPeriodDetail::build(period, period->startDate(), period->endDate(), BudgetPeriodDetail::Transfers::All).rows;
}

void BudgetModuleState::loadMonthRows()
{
    dataSouceList.clear();
    const BudgetCountClass* budget = selectedBudget();
    if (!budget || !budget->bt->category())
        return;
    // Only the first item is used, and the viewed month is passed as the range in place of the
    // item's own dates, unlike loadPeriodRows. A budget without items leaves the list empty.
    const auto periods = budget->bt->budgetItems();
    const BudgetItem* period = periods.begin() != periods.end() ? *periods.begin() : nullptr;
    if (period)
        dataSouceList =
            BudgetPeriodDetail::build(period, startDate, endDate, BudgetPeriodDetail::Transfers::DatedInRange).rows;
}

void BudgetModuleState::setMonthByIndex()
{
    // An index outside -1 to 1 leaves the dates of the month set before.
    if (dateTitleIndex < -1 || dateTitleIndex > 1)
        return;
    const BudgetFigures::Month month = BudgetFigures::viewedMonth(dateTitleIndex);
    startDate = month.start;
    endDate = month.end;
}
