#pragma once

#include <QList>

class BudgetItem;
class BudgetTemplate;
class Category;

// The money a budget period carries into the next one ("rollover"). Walking
// the periods oldest first, each period receives what the one before had left:
// its own amount plus what it received, plus its incomes and the transfers
// into it, less its expenses and the transfers out of it. An overspent period
// carries a negative amount. A top-level category's budget also counts the
// expenses and incomes of its child categories; a child's budget counts only
// its own.
namespace BudgetRolloverRecount {

// The budget's periods by start date, oldest first; periods without a start
// come first, ties keep their order.
QList<BudgetItem*> periodsOldestFirst(const BudgetTemplate* budget);

// Recomputes every period's rolloverAmount. Does nothing for no budget, for a
// budget that does not roll over, or for one without periods. Does not save.
void recount(BudgetTemplate* budget);

} // namespace BudgetRolloverRecount

// The budgets that one change touches, each noted once and recounted together
// once the change is complete.
class BudgetsToRecount
{
public:
    void note(BudgetTemplate* budget);
    // A transaction of `category` counts in the category's own budget and, for
    // a child category ("Auto: Gas"), in its parent's budget ("Auto").
    void noteBudgetsOf(const Category* category);
    // Recounts the noted budgets in the order noted, skipping deleted ones.
    void recountAll() const;

private:
    QList<BudgetTemplate*> m_budgets;
};
