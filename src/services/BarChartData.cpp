/*
 * Lays out a range's columns from the latest period back, then fills them from a single fetch of
 * transactions. One loop index numbers both the columns and the time buckets, so the bucket a
 * transaction falls in names the column that lists and totals it. The maxima are taken last, once
 * the totals are complete.
 */
#include "services/BarChartData.h"

#include <algorithm>

#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/PeriodSeconds.h"
#include "services/TabletSpendingRange.h"
#include "store/Context.h"

BarChartColumns BarChartColumns::build(const Context& context, const QString& rangeName, const QDateTime& startDate)
{
    BarChartColumns result;
    const int count = TabletSpendingRange::barColumnCount(rangeName);
    // Without columns the work must stop here, as first() and last() below need a non-empty list.
    if (count == 0)
        return result;
    PeriodSeconds::Buckets buckets;
    for (int i = 0; i < count; ++i) {
        BarChartData column;
        column.startDate = TabletSpendingRange::columnStart(rangeName, i, startDate);
        column.endDate = TabletSpendingRange::columnEnd(rangeName, column.startDate);
        column.titleString = TabletSpendingRange::columnCaption(rangeName, column.startDate, column.endDate);
        buckets.add(column.startDate, column.endDate);
        result.columns.append(column);
    }

    // One read over the span of all columns, each row placed in its column.
    const QDateTime first = result.columns.last().startDate;
    const QDateTime last = result.columns.first().endDate;
    QList<Transaction*> rows = context.fetch<Transaction>(FetchTemplates::fetchTransactionByDate(first, last));
    // Sorting before the rows are dealt out leaves both lists of a column newest first; equal
    // times keep the fetch order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Transaction* a, const Transaction* b) { return a->dateTimeSeconds() > b->dateTimeSeconds(); });
    for (Transaction* t : rows) {
        const bool expense = t->transactionType() == QLatin1String("expense");
        // A row of another type counts in neither bar.
        if (!expense && t->transactionType() != QLatin1String("income"))
            continue;
        const int index = buckets.indexOf(t);
        if (index < 0)
            continue;
        BarChartData& column = result.columns[index];
        (expense ? column.expTranArray : column.incTranArray).append(t);
        (expense ? column.totalExpAmount : column.totalIncAmount) += Money::fromAmount(t->amount());
    }
    for (BarChartData& column : result.columns) {
        // With expenses of 80 and incomes of 120, the column's maximum is 120.
        column.maxAmount = std::max(column.totalExpAmount, column.totalIncAmount);
        result.maxOfBarAmount = std::max(result.maxOfBarAmount, column.maxAmount);
    }
    return result;
}
