#include "services/BudgetRolloverRecount.h"

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/Money.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr qint64 kOpenStart = std::numeric_limits<qint64>::min();
constexpr qint64 kOpenEnd = std::numeric_limits<qint64>::max();

bool isChildName(const QString& name) { return name.contains(QLatin1Char(':')); }

// One expense or income that counts in a budget, by its date.
struct Movement
{
    qint64 seconds;
    Money spent;
    Money income;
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

    auto collect = [&movements](const Category* c) {
        for (const Transaction* t : c->transactions()) {
            if (!t->hasValue(Transaction::Attr::dateTime))
                continue;
            const QString type = t->transactionType();
            if (type == QLatin1String("expense"))
                movements.push_back({t->dateTimeSeconds(), Money::fromAmount(t->amount()), Money()});
            else if (type == QLatin1String("income"))
                movements.push_back({t->dateTimeSeconds(), Money(), Money::fromAmount(t->amount())});
        }
    };
    collect(category);
    if (!isChildName(category->categoryName())) {
        const QList<Category*> children =
            category->context()->fetch<Category>(FetchTemplates::fetchAllChildCategoyByName(category->categoryName()));
        for (const Category* child : children)
            if (child != category)
                collect(child);
    }
    std::stable_sort(movements.begin(), movements.end(),
                     [](const Movement& a, const Movement& b) { return a.seconds < b.seconds; });
    return movements;
}

struct Flow
{
    Money spent;
    Money income;
};

// What went out of and into one period, both ends of its range included; an
// absent start or end leaves that side open.
Flow flowOf(const BudgetItem* period, const std::vector<Movement>& movements)
{
    const qint64 start = period->dateSeconds(BudgetItem::Attr::startDate, kOpenStart);
    const qint64 end = period->dateSeconds(BudgetItem::Attr::endDate, kOpenEnd);
    Flow flow;
    auto it = std::lower_bound(movements.begin(), movements.end(), start,
                               [](const Movement& m, qint64 s) { return m.seconds < s; });
    for (; it != movements.end() && it->seconds <= end; ++it) {
        flow.spent += it->spent;
        flow.income += it->income;
    }
    for (const BudgetTransfer* out : period->fromTransfer())
        flow.spent += Money::fromAmount(out->amount());
    for (const BudgetTransfer* in : period->toTransfer())
        flow.income += Money::fromAmount(in->amount());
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
        const Flow flow = flowOf(period, movements);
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
    const QString name = category->categoryName();
    if (isChildName(name)) {
        const QString parentName = name.section(QLatin1Char(':'), 0, 0);
        const QList<Category*> parents =
            category->context()->fetch<Category>(FetchTemplates::fetchCategoryByName(parentName));
        if (!parents.isEmpty())
            note(parents.last()->budgetTemplate());
    }
    note(category->budgetTemplate());
}

void BudgetsToRecount::recountAll() const
{
    for (BudgetTemplate* budget : m_budgets)
        if (!budget->isDeleted())
            BudgetRolloverRecount::recount(budget);
}
