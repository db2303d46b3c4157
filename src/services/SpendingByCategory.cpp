/*
 * Sums the transactions of a date range by top-level category and turns the sums into chart
 * slices. The rows are read newest first, their distinct categories are sorted by full name and
 * each is given the index of a group, and a second pass over the rows fills groups and totals.
 * Child entries and slices are derived last from those sums. The group index ties these steps
 * together, so groups must not be added, removed or reordered once it has been handed out, except
 * by appending before the second pass.
 */
#include "services/SpendingByCategory.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <vector>

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/CategoryTree.h"
#include "store/Context.h"

QList<Transaction*> SpendingByCategory::periodTransactions(const Context& context, const QDateTime& startDate,
                                                           const QDateTime& endDate)
{
    // Each date read once: a ledger's worth of rows sorts on plain keys.
    const QList<Transaction*> found = context.fetch<Transaction>(FetchTemplates::fetchTransactionByDate(startDate, endDate));
    std::vector<std::pair<qint64, Transaction*>> keyed;
    keyed.reserve(std::size_t(found.size()));
    for (Transaction* t : found)
        keyed.emplace_back(t->dateTimeSeconds(), t);
    // Only the seconds are compared, newest first, so rows of the same second keep the order of
    // the fetch.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<Transaction*> rows;
    rows.reserve(found.size());
    for (const auto& [seconds, t] : keyed)
        rows.append(t);
    return rows;
}

SpendingByCategory SpendingByCategory::build(const Context& context, const QDateTime& startDate,
                                             const QDateTime& endDate, bool showExpenses)
{
    const QList<Transaction*> rows = periodTransactions(context, startDate, endDate);

    // Sections by the category's full name, in name order: a parent's own
    // section comes before its children's, whose names begin with it. Each
    // category is placed in its group once; its rows then follow in date order.
    QMap<QString, QList<Category*>> sections;
    {
        QSet<const Category*> seen;
        for (const Transaction* t : rows) {
            Category* category = t->category();
            if (!seen.contains(category)) {
                seen.insert(category);
                // Transactions without a category come together under the empty name, which sorts
                // first. Several categories can share one name, so each section holds a list.
                sections[category ? category->categoryName() : QString()].append(category);
            }
        }
    }
    SpendingByCategory result;
    QList<TranscationCategoryCount>& groups = result.categoryArrayList;
    QHash<const Category*, int> groupOf;
    struct ChildSection
    {
        int group;
        QString name;
        QList<Category*> categories;
    };
    QList<ChildSection> children;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        const QString& name = section.key();
        int index = -1;
        if (!CategoryTree::isChildName(name)) {
            index = int(groups.size());
            groups.append({name, {}, {}, section.value().last()});
        } else {
            const QString parentName = CategoryTree::parentName(name);
            const QList<Category*> parents = context.fetch<Category>(FetchTemplates::fetchCategoryByName(parentName));
            if (parents.isEmpty())
                continue; // no group, no total, no slice
            // The parent's group exists already if the parent has rows itself or a sibling came
            // earlier. Otherwise it is made here, so that children still have a group to be
            // counted in.
            const auto found = std::find_if(groups.cbegin(), groups.cend(), [&parentName](const TranscationCategoryCount& g) {
                return g.categoryName == parentName;
            });
            index = int(found - groups.cbegin());
            if (found == groups.cend())
                groups.append({parentName, {}, {}, parents.last()});
            children.append({index, name, section.value()});
        }
        for (const Category* category : section.value())
            groupOf.insert(category, index);
    }

    QList<Money> slices(groups.size());
    QHash<const Category*, Money> shownByCategory;
    for (Transaction* t : rows) {
        // Categories skipped above for want of a parent have no index, and their rows stay out of
        // the groups and the totals alike.
        const int index = groupOf.value(t->category(), -1);
        if (index < 0)
            continue;
        // The row is listed before its type is looked at, so one that is neither expense nor
        // income appears in the group but adds to no sum.
        groups[index].transcationArray.append(t);
        const QString type = t->transactionType();
        const bool expense = type == QLatin1String("expense");
        const bool income = !expense && type == QLatin1String("income");
        if (!expense && !income)
            continue;
        const Money amount = Money::fromAmount(t->amount());
        if (expense) {
            result.expenseTotal += amount;
            ++result.expenseCount;
        } else {
            result.incomeTotal += amount;
            ++result.incomeCount;
        }
        // Both totals are kept whatever is shown, but slices and child sums take only the chosen
        // kind. With showExpenses set, an expense of 40 and an income of 10 in one group give a
        // slice of 40.
        if (expense == showExpenses) {
            slices[index] += amount;
            shownByCategory[t->category()] += amount;
        }
    }
    // A child's rows are already in its parent's slice, since both map to the same group; this sum
    // only breaks it down. "Food:Lunch" is captioned "Lunch", and a child whose sum is not
    // positive is left out.
    for (const ChildSection& child : children) {
        Money sum;
        for (const Category* category : child.categories)
            sum += shownByCategory.value(category);
        if (sum.isPositive())
            groups[child.group].childCateArray.append({child.name.section(QLatin1Char(':'), 1, 1), child.name, sum, true});
    }
    // Groups without a positive sum get no slice, so positions in the two lists can differ and
    // each slice stores its group's index. Sums of 40, 0 and 15 give two slices, for groups 0 and
    // 2.
    for (int i = 0; i < groups.size(); ++i) {
        if (!slices[i].isPositive())
            continue;
        const TranscationCategoryCount& group = groups[i];
        const QString caption = group.categoryName.isEmpty() ? QStringLiteral("Not Sure") : group.categoryName;
        // Transactions without a category have nothing to drill into.
        result.slices.append({caption, slices[i], 0, 0, group.c ? i : -1, {}});
    }
    SpendingSlices::finish(result.slices, showExpenses ? result.expenseTotal : result.incomeTotal, showExpenses, 0);
    return result;
}
