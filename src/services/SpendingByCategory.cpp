#include "services/SpendingByCategory.h"

#include <QMap>

#include <algorithm>

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/CategoryTree.h"
#include "store/Context.h"

namespace {

bool newestFirst(const Transaction* a, const Transaction* b)
{
    return a->dateTimeSeconds() > b->dateTimeSeconds();
}

QString nameOf(const Transaction* t)
{
    return t->category() ? t->category()->categoryName() : QString();
}

bool isKind(const Transaction* t, bool expenses)
{
    return t->transactionType() == (expenses ? QLatin1String("expense") : QLatin1String("income"));
}

Money sumOf(const QList<Transaction*>& transactions, bool expenses)
{
    Money sum;
    for (const Transaction* t : transactions)
        if (isKind(t, expenses))
            sum += Money::fromAmount(t->amount());
    return sum;
}

TranscationCategoryCount* groupNamed(QList<TranscationCategoryCount>& groups, const QString& name)
{
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&name](const TranscationCategoryCount& g) { return g.categoryName == name; });
    return found == groups.end() ? nullptr : &*found;
}

} // namespace

QList<Transaction*> SpendingByCategory::periodTransactions(const Context& context, const QDateTime& startDate,
                                                           const QDateTime& endDate)
{
    return context.fetch<Transaction>(FetchTemplates::fetchTransactionByDate(startDate, endDate), newestFirst);
}

SpendingByCategory SpendingByCategory::build(const Context& context, const QDateTime& startDate,
                                             const QDateTime& endDate, bool showExpenses)
{
    // Sections by the category's full name: a parent's own section comes
    // before its children's, whose names begin with it.
    QMap<QString, QList<Transaction*>> sections;
    for (Transaction* t : context.fetch<Transaction>(FetchTemplates::fetchTransactionByDate(startDate, endDate)))
        sections[nameOf(t)].append(t);

    SpendingByCategory result;
    QList<TranscationCategoryCount>& groups = result.categoryArrayList;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        const QString& name = section.key();
        const QList<Transaction*>& rows = section.value();
        if (!CategoryTree::isChildName(name)) {
            groups.append({name, rows, {}, rows.last()->category()});
            continue;
        }
        const QString parentName = CategoryTree::parentName(name);
        const QList<Category*> parents = context.fetch<Category>(FetchTemplates::fetchCategoryByName(parentName));
        if (parents.isEmpty())
            continue;
        TranscationCategoryCount* group = groupNamed(groups, parentName);
        if (group)
            group->transcationArray += rows;
        else
            group = &groups.emplace_back(TranscationCategoryCount{parentName, rows, {}, parents.last()});
        const Money sum = sumOf(rows, showExpenses);
        if (sum.isPositive())
            group->childCateArray.append({name.section(QLatin1Char(':'), 1, 1), name, sum, true});
    }

    for (int i = 0; i < groups.size(); ++i) {
        TranscationCategoryCount& group = groups[i];
        std::stable_sort(group.transcationArray.begin(), group.transcationArray.end(), newestFirst);
        Money slice;
        for (const Transaction* t : group.transcationArray) {
            const Money amount = Money::fromAmount(t->amount());
            if (isKind(t, true)) {
                result.expenseTotal += amount;
                ++result.expenseCount;
            } else if (isKind(t, false)) {
                result.incomeTotal += amount;
                ++result.incomeCount;
            }
            if (isKind(t, showExpenses))
                slice += amount;
        }
        if (slice.isPositive()) {
            const QString caption = group.categoryName.isEmpty() ? QStringLiteral("Not Sure") : group.categoryName;
            // Transactions without a category have nothing to drill into.
            result.slices.append({caption, slice, 0, 0, group.c ? i : -1, {}});
        }
    }
    SpendingSlices::finish(result.slices, showExpenses ? result.expenseTotal : result.incomeTotal, showExpenses, 0);
    return result;
}
