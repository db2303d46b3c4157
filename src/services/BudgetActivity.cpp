/*
 * Sums what a category and its children spent and took in, and what a budget period's transfers
 * moved. The category part gathers the categories, walks their transactions and adds the flow of
 * those in range. The transfer part sends both public forms through one loop that differs only in
 * its test.
 */
#include "services/BudgetActivity.h"

#include "model/BudgetItem.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/CategoryTree.h"

namespace BudgetActivity {

QList<const Category*> countedCategories(const Category* category)
{
    QList<const Category*> counted{category};
    const QString name = category->categoryName();
    if (name.isEmpty() || CategoryTree::isChildName(name))
        return counted;
    for (const Category* child : category->context()->fetch<Category>(FetchTemplates::fetchAllChildCategoyByName(name)))
        if (child != category)
            counted.append(child);
    return counted;
}

Flow flowOf(const Transaction* transaction)
{
    const QString type = transaction->transactionType();
    if (type == QLatin1String("expense"))
        return {Money::fromAmount(transaction->amount()), Money()};
    if (type == QLatin1String("income"))
        return {Money(), Money::fromAmount(transaction->amount())};
    return {};
}

Flow over(const Category* category, qint64 startSeconds, qint64 endSeconds)
{
    Flow total;
    for (const Category* counted : countedCategories(category)) {
        for (const Transaction* t : counted->transactions()) {
            if (!t->hasValue(Transaction::Attr::dateTime))
                continue;
            const qint64 when = t->dateTimeSeconds();
            // Both bounds count, so a range ending at 23:59:59 still takes in a transaction of
            // that second.
            if (when < startSeconds || when > endSeconds)
                continue;
            total += flowOf(t);
        }
    }
    return total;
}

namespace {

template <class Counts>
Flow transfersWhere(const BudgetItem* period, Counts counts)
{
    Flow flow;
    for (const BudgetTransfer* out : period->fromTransfer())
        if (counts(out))
            flow.spent += Money::fromAmount(out->amount());
    for (const BudgetTransfer* in : period->toTransfer())
        if (counts(in))
            flow.income += Money::fromAmount(in->amount());
    return flow;
}

} // namespace

Flow transfersOf(const BudgetItem* period)
{
    return transfersWhere(period, [](const BudgetTransfer*) { return true; });
}

Flow transfersOf(const BudgetItem* period, qint64 startSeconds, qint64 endSeconds)
{
    return transfersWhere(period, [=](const BudgetTransfer* transfer) {
        // A transfer without a date is left out here, although the form without a range counts it.
        if (!transfer->hasValue(BudgetTransfer::Attr::dateTime))
            return false;
        const qint64 when = transfer->dateSeconds(BudgetTransfer::Attr::dateTime);
        return when >= startSeconds && when <= endSeconds;
    });
}

} // namespace BudgetActivity
