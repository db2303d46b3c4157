/*
 * Fetches a category's transactions in a date range and then those of the children, adding
 * expenses and income to their totals but listing and slicing only the shown kind. One lambda does
 * this for each category and writes into the shared result, so the order of its calls sets the
 * order of transactionArray. The slices are finished last, when the total passed along with them
 * is complete.
 */
#include "services/CategorySpending.h"

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/CategoryTree.h"
#include "store/Context.h"

namespace {

QString displayName(const Category* category)
{
    const QString name = category->categoryName();
    return name.isEmpty() ? QStringLiteral("Not Sure") : name;
}

} // namespace

CategorySpending CategorySpending::build(const Context& context, const Category* category,
                                         const QDateTime& startDate, const QDateTime& endDate, bool showExpenses)
{
    CategorySpending result;
    if (!category)
        return result;
    const QLatin1String shownKind = showExpenses ? QLatin1String("expense") : QLatin1String("income");

    // Adds one category's transactions; answers its sum of the shown kind.
    const auto take = [&](const Category* c) {
        const Predicate<Transaction> ofCategory = FetchTemplates::fetchBudgetTrsaction(c, startDate, endDate);
        // A split parent never counts: its parts do.
        const QList<Transaction*> rows = context.fetch<Transaction>(
            [&ofCategory](const Transaction* t) { return ofCategory(t) && t->childTransactions().isEmpty(); },
            sortBy(&Transaction::dateTimeSeconds, false));
        Money sum;
        for (Transaction* t : rows) {
            const Money amount = Money::fromAmount(t->amount());
            if (t->transactionType() == QLatin1String("expense"))
                result.expenseTotal += amount;
            else if (t->transactionType() == QLatin1String("income"))
                result.incomeTotal += amount;
            // Both totals grow whichever kind is shown. With expenses shown, an expense of 50 and
            // an income of 20 leave totals of 50 and 20, but one listed row and a sum of 50.
            if (t->transactionType() == shownKind) {
                result.transactionArray.append(t);
                sum += amount;
            }
        }
        return sum;
    };

    const Money own = take(category);
    if (own.isPositive())
        result.slices.append({displayName(category), own, 0, 0, -1, {}});

    const QString name = category->categoryName();
    // A name without a colon comes back whole, so the fetch works from the top-level name even
    // when a child was passed in.
    const QString topName = CategoryTree::parentName(name);
    const QList<Category*> children = context.fetch<Category>(FetchTemplates::fetchAllChildCategoyByName(topName),
                                                              sortBy(&Category::categoryName));
    for (const Category* child : children) {
        // This category was taken above; a second take would count its transactions twice.
        if (child == category)
            continue;
        const Money sum = take(child);
        // take has already added this child's rows and amounts to the result, so a zero or
        // negative sum costs it only its slice and its childCateArray entry.
        if (!sum.isPositive())
            continue;
        result.slices.append({displayName(child), sum, 0, 0, -1, {}});
        // "Auto: Gas" leaves " Gas", blank included. Without a colon indexOf gives -1, and mid(0)
        // keeps the whole name.
        const QString childName = child->categoryName();
        result.childCateArray.append({childName.mid(childName.indexOf(QLatin1Char(':')) + 1), QString(), sum, true});
    }
    SpendingSlices::finish(result.slices, showExpenses ? result.expenseTotal : result.incomeTotal, showExpenses,
                           int(result.slices.size()));
    return result;
}

QString CategorySpending::caption(int count)
{
    if (count == 0)
        return QStringLiteral("No Transactions");
    if (count == 1)
        return QStringLiteral("1 Transaction");
    return QStringLiteral("%1 Transactions").arg(count);
}
