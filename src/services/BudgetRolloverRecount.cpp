#include "services/BudgetRolloverRecount.h"

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "services/BudgetActivity.h"
#include "services/CategoryTree.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr qint64 kOpenStart = std::numeric_limits<qint64>::min();
constexpr qint64 kOpenEnd = std::numeric_limits<qint64>::max();

// One expense or income that counts in a budget, by its date.
struct Movement
{
    qint64 seconds;
    BudgetActivity::Flow flow;
};

// The expenses and incomes a budget counts, sorted by date, so that each
// period finds its own with two binary searches instead of a scan of every
// transaction of the store. A transaction without a date lies in no period;
// transfers between accounts count for neither side.
std::vector<Movement> movementsOf(const BudgetTemplate* budget)
{
    std::vector<Movement> movements;
    const Category* category = budget->category();
    if (!category)
        return movements;

    for (const Category* counted : BudgetActivity::countedCategories(category)) {
        for (const Transaction* t : counted->transactions()) {
            const BudgetActivity::Flow flow = BudgetActivity::flowOf(t);
            if (t->hasValue(Transaction::Attr::dateTime) && (!flow.spent.isZero() || !flow.income.isZero()))
                movements.push_back({t->dateTimeSeconds(), flow});
        }
    }
    std::stable_sort(movements.begin(), movements.end(),
                     [](const Movement& a, const Movement& b) { return a.seconds < b.seconds; });
    return movements;
}

// What went out of and into one period, both ends of its range included; an
// absent start or end leaves that side open.
BudgetActivity::Flow flowOf(const BudgetItem* period, const std::vector<Movement>& movements)
{
    const qint64 start = period->dateSeconds(BudgetItem::Attr::startDate, kOpenStart);
    const qint64 end = period->dateSeconds(BudgetItem::Attr::endDate, kOpenEnd);
    BudgetActivity::Flow flow;
    auto it = std::lower_bound(movements.begin(), movements.end(), start,
                               [](const Movement& m, qint64 s) { return m.seconds < s; });
    for (; it != movements.end() && it->seconds <= end; ++it)
        flow += it->flow;
    flow += BudgetActivity::transfersOf(period);
    return flow;
}

} // namespace

namespace BudgetRolloverRecount {

QList<BudgetItem*> periodsOldestFirst(const BudgetTemplate* budget)
{
    QList<BudgetItem*> periods = budget->budgetItems().toList();
    std::stable_sort(periods.begin(), periods.end(), [](const BudgetItem* a, const BudgetItem* b) {
        return a->dateSeconds(BudgetItem::Attr::startDate, kOpenStart) < b->dateSeconds(BudgetItem::Attr::startDate, kOpenStart);
    });
    return periods;
}

void recount(BudgetTemplate* budget)
{
    if (!budget || !budget->isRollover() || budget->budgetItems().isEmpty())
        return;

    const std::vector<Movement> movements = movementsOf(budget);
    Money carry;
    for (BudgetItem* period : periodsOldestFirst(budget)) {
        const BudgetActivity::Flow flow = flowOf(period, movements);
        period->setRolloverAmount(carry.toAmount());
        carry = flow.income + (carry + Money::fromAmount(period->amount())) - flow.spent;
    }
}

} // namespace BudgetRolloverRecount

void BudgetsToRecount::note(BudgetTemplate* budget)
{
    if (budget && !m_budgets.contains(budget))
        m_budgets.append(budget);
}

void BudgetsToRecount::noteBudgetsOf(const Category* category)
{
    if (!category)
        return;
    if (const Category* parent = CategoryTree::parentOf(*category->context(), category))
        note(parent->budgetTemplate());
    note(category->budgetTemplate());
}

void BudgetsToRecount::recountAll() const
{
    for (BudgetTemplate* budget : m_budgets)
        if (!budget->isDeleted())
            BudgetRolloverRecount::recount(budget);
}
