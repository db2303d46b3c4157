/*
 * Adds up a period's expenses and incomes by top-level category and by payee, and turns each list
 * into pie slices. build() reads the period once, sorts the rows by date and groups them by kind;
 * the grouped rows then go through categoryTotals() and payeeTotals() in name order. slices()
 * works later on the finished lists without touching the store. The results hold pointers to the
 * context's records, not copies of them.
 */
#include "services/TabletSpendingTotals.h"

#include <QHash>

#include <algorithm>
#include <functional>

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "services/CategoryTree.h"
#include "store/Context.h"

namespace {

// Rows of the same second compare as equal, so the stable sort in build() leaves them in the order
// they were fetched.
bool newestFirst(const Transaction* a, const Transaction* b)
{
    return a->dateTimeSeconds() > b->dateTimeSeconds();
}

bool isExpense(const Transaction* t)
{
    return t->transactionType() == QLatin1String("expense");
}

bool isIncome(const Transaction* t)
{
    return t->transactionType() == QLatin1String("income");
}

Money sumOf(const QList<Transaction*>& rows)
{
    Money sum;
    for (const Transaction* t : rows)
        sum += Money::fromAmount(t->amount());
    return sum;
}

// The rows of one kind, grouped by category and by payee, each newest first.
struct KindRows
{
    // Rows without a category are not in here at all, while byPayee keeps rows without a payee
    // under the null key.
    QHash<Category*, QList<Transaction*>> byCategory;
    QHash<Payee*, QList<Transaction*>> byPayee;
};

// Adding the item and its amount together keeps totalAmount equal to the sum of the items. The
// rows may be empty, which gives an item without money.
void addItem(CategoryTotal& total, Category* category, const QList<Transaction*>& rows)
{
    const Money amount = sumOf(rows);
    total.categoryArray.append({category, rows, amount});
    total.totalAmount += amount;
}

// Top-level categories take their own rows first; a child joins its parent's
// total, made for it when the parent has no rows of the kind.
QList<CategoryTotal> categoryTotals(const Context& context, const QList<Category*>& categories, const KindRows& kind)
{
    QList<CategoryTotal> totals;
    // The categories must come with each parent before its children. A parent's own turn appends a
    // total without looking for an existing one, so a child handled first would leave two totals
    // for the same parent.
    for (Category* k : categories) {
        const QList<Transaction*> rows = kind.byCategory.value(k);
        const QString name = k->categoryName();
        if (!CategoryTree::isChildName(name)) {
            if (!rows.isEmpty()) {
                totals.append({name, {}, {}});
                addItem(totals.last(), k, rows);
            }
            continue;
        }
        if (rows.isEmpty())
            continue;
        // The parent is looked up in the store because it may have no rows in the period and so be
        // missing from `categories`.
        const QList<Category*> parents =
            context.fetch<Category>(FetchTemplates::fetchCategoryByName(CategoryTree::parentName(name)));
        if (parents.isEmpty())
            continue;
        Category* parent = parents.last();
        auto found = std::find_if(totals.begin(), totals.end(),
                                  [&](const CategoryTotal& t) { return t.cateName == parent->categoryName(); });
        // The parent has no total yet, so it gets one with its own item first, usually empty. With
        // a child of 30 the total then holds two items, 0 and 30, and amounts to 30.
        if (found == totals.end()) {
            totals.append({parent->categoryName(), {}, {}});
            addItem(totals.last(), parent, kind.byCategory.value(parent));
            // The append may have moved the list's storage, so the old iterator cannot be used any
            // more.
            found = totals.end() - 1;
        }
        addItem(*found, k, rows);
    }
    return totals;
}

QList<PayeeTotal> payeeTotals(const QList<Payee*>& payees, const KindRows& kind)
{
    QList<PayeeTotal> totals;
    for (Payee* p : payees) {
        const QList<Transaction*> rows = kind.byPayee.value(p);
        if (!rows.isEmpty())
            totals.append({p, rows, sumOf(rows)});
    }
    // Rows without a payee come last, whatever the name order of the others.
    const QList<Transaction*> unnamed = kind.byPayee.value(nullptr);
    if (!unnamed.isEmpty())
        totals.append({nullptr, unnamed, sumOf(unnamed)});
    return totals;
}

template <typename Row>
QList<SpendingSlice> slicesOf(const QList<Row>& rows, bool expenses, Money* total,
                              const std::function<QString(const Row&)>& captionOf)
{
    QList<SpendingSlice> slices;
    Money sum;
    for (int i = 0; i < rows.size(); ++i) {
        sum += rows[i].totalAmount;
        // The index is taken now, before finish() arranges the slices. Rows of 50, 0 and 30 give
        // two slices, with the indexes 0 and 2, so a slice still leads back to its row.
        if (rows[i].totalAmount.isPositive())
            slices.append({captionOf(rows[i]), rows[i].totalAmount, 0, 0, i, {}});
    }
    SpendingSlices::finish(slices, sum, expenses, 0, SpendingSlices::ColourSteps::IncomeStopsAtLast);
    if (total)
        *total = sum;
    return slices;
}

} // namespace

TabletSpendingTotals TabletSpendingTotals::build(const Context& context, const QDateTime& startDate,
                                                 const QDateTime& endDate)
{
    // One read of the period (split parts in place of their parents), grouped.
    KindRows expenses;
    KindRows incomes;
    QList<Transaction*> rows = context.fetch<Transaction>(FetchTemplates::fetchTransactionByDate(startDate, endDate));
    // Sorting before grouping is what makes every list newest first: the loop below appends rows
    // in this order.
    std::stable_sort(rows.begin(), rows.end(), newestFirst);
    for (Transaction* t : rows) {
        // A row that is neither expense nor income, such as a transfer, gets no group and is
        // skipped.
        KindRows* kind = isExpense(t) ? &expenses : isIncome(t) ? &incomes : nullptr;
        if (!kind)
            continue;
        // A row without a category still counts under its payee, so the payee lists can add up to
        // more than the category lists.
        if (t->category())
            kind->byCategory[t->category()].append(t);
        kind->byPayee[t->payee()].append(t);
    }

    // Categories and payees in name order, as their lists show them.
    QList<Category*> categories = expenses.byCategory.keys();
    // Only categories not seen among the expenses are added. One listed twice would have its rows
    // counted twice.
    for (Category* k : incomes.byCategory.keys())
        if (!expenses.byCategory.contains(k))
            categories.append(k);
    std::sort(categories.begin(), categories.end(),
              [](const Category* a, const Category* b) { return a->categoryName() < b->categoryName(); });
    QList<Payee*> payees = expenses.byPayee.keys();
    for (Payee* p : incomes.byPayee.keys())
        if (!expenses.byPayee.contains(p))
            payees.append(p);
    // The null key must go before the sort, which reads each payee's name. Its rows are not lost:
    // payeeTotals() takes them from the hash.
    payees.removeAll(nullptr);
    std::sort(payees.begin(), payees.end(), [](const Payee* a, const Payee* b) { return a->name() < b->name(); });

    TabletSpendingTotals result;
    // Both kinds share the same name lists; a category or payee without rows of a kind is passed
    // over there.
    result.categoryExpArrayList = categoryTotals(context, categories, expenses);
    result.categoryIncArrayList = categoryTotals(context, categories, incomes);
    result.payeeExpArrayList = payeeTotals(payees, expenses);
    result.payeeIncArrayList = payeeTotals(payees, incomes);
    return result;
}

QList<SpendingSlice> TabletSpendingTotals::slices(bool expenses, bool byPayee, Money* total) const
{
    if (byPayee)
        return slicesOf<PayeeTotal>(expenses ? payeeExpArrayList : payeeIncArrayList, expenses, total,
                                    [](const PayeeTotal& row) {
                                        return row.payee ? row.payee->name() : QStringLiteral("No Payee");
                                    });
    return slicesOf<CategoryTotal>(expenses ? categoryExpArrayList : categoryIncArrayList, expenses, total,
                                   [](const CategoryTotal& row) { return row.cateName; });
}
