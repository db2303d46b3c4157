/*
 * Builds the figures of a budget's periods for the history screens and changes or removes periods.
 * Both listing functions collect the periods, sort them by start, take rollover, spending and
 * income from BudgetFigures::periodRow, and let BudgetAvailable work out what is left; the amount
 * comes from the period itself, not the budget. The position that timeline() finds is what
 * panelsFor() takes as its index. The three editing functions need a unit of work, change the
 * store first and recount rollovers last.
 */
#include "services/BudgetHistory.h"

#include <algorithm>

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "services/BudgetAvailable.h"
#include "services/BudgetFigures.h"
#include "services/BudgetPeriods.h"
#include "services/BudgetRolloverRecount.h"
#include "services/MediumDateStyle.h"
#include "store/Context.h"

namespace BudgetHistory {

QList<BudgetHistoryCount> endedPeriods(BudgetTemplate* budget, const QDateTime& today)
{
    QList<BudgetItem*> ended;
    // The validity test matters because an invalid QDate compares as earlier than a valid one, so
    // a period without an end date would otherwise count as ended. With today at 10 March, an end
    // on 9 March qualifies and one on 10 March does not.
    for (BudgetItem* period : budget->budgetItems())
        if (period->endDate().isValid() && period->endDate().date() < today.date())
            ended.append(period);
    // span() depends on this order: it reads the oldest start from the last row and the newest end
    // from the first.
    std::stable_sort(ended.begin(), ended.end(),
                     [](const BudgetItem* a, const BudgetItem* b) { return a->startDate() > b->startDate(); });

    QList<BudgetHistoryCount> rows;
    rows.reserve(ended.size());
    for (BudgetItem* period : ended) {
        const BudgetCountClass figures = BudgetFigures::periodRow(budget, period);
        BudgetHistoryCount row;
        row.bi = period;
        row.totalAmount = Money::fromAmount(period->amount());
        row.rolloverAmount = figures.btTotalRellover;
        row.usedAmount = figures.btTotalExpense;
        row.incomeAmount = figures.btTotalIncome;
        row.availableAmount =
            BudgetAvailable::available(row.totalAmount, row.rolloverAmount, row.incomeAmount, row.usedAmount);
        rows.append(row);
    }
    return rows;
}

Timeline timeline(BudgetTemplate* budget, const QDateTime& today)
{
    Timeline out;
    for (BudgetItem* period : budget->budgetItems())
        out.periods.append(period);
    if (out.periods.isEmpty())
        return out;
    std::stable_sort(out.periods.begin(), out.periods.end(),
                     [](const BudgetItem* a, const BudgetItem* b) { return a->startDate() < b->startDate(); });
    const QDate day = today.date();
    if (day < out.periods.first()->startDate().date())
        out.current = Timeline::kAllFuture;
    // Without a category the periods are still listed, but entries stays empty and current never
    // becomes a position in it.
    if (!budget->category())
        return out;
    for (int i = 0; i < out.periods.size(); ++i) {
        BudgetItem* period = out.periods[i];
        const BudgetCountClass figures = BudgetFigures::periodRow(budget, period);
        BudgetHistoryCount entry;
        entry.bi = period;
        entry.dateString = periodText(budget, period);
        entry.totalAmount = Money::fromAmount(period->amount());
        entry.rolloverAmount = figures.btTotalRellover;
        entry.usedAmount = figures.btTotalExpense;
        entry.incomeAmount = figures.btTotalIncome;
        entry.availableAmount =
            BudgetAvailable::available(entry.totalAmount, entry.rolloverAmount, entry.incomeAmount, entry.usedAmount);
        if (day < period->startDate().date()) {
            entry.dateType = 1;
        } else if (day > period->endDate().date()) {
            entry.dateType = -1;
        } else {
            entry.dateType = 0;
            // Later matches overwrite earlier ones. With periods 1 to 31 March and 15 March to 14
            // April, 20 March sets 0 and then 1.
            out.current = i;
        }
        out.entries.append(entry);
    }
    return out;
}

QString periodText(const BudgetTemplate* budget, const BudgetItem* period)
{
    const QString cycle = budget->cycleType();
    if (cycle == QLatin1String("No Cycle") || cycle == QLatin1String("Daily"))
        return MediumDateStyle::rowDate(period->startDate());
    return QStringLiteral("%1 ~ %2").arg(MediumDateStyle::rowDate(period->startDate()),
                                         MediumDateStyle::rowDate(period->endDate()));
}

Panels panelsFor(int count, int index)
{
    Panels panels;
    // kAllFuture is negative, so the next test returns with only the right panel set, to the first
    // period. For a position, 5 entries at index 2 give 1, 2 and 3; index 0 gives -1, 0 and 1.
    if (index == Timeline::kAllFuture && count >= 1)
        panels.right = 0;
    if (count == 0 || index > count - 1 || index < 0)
        return panels;
    if (count == 1) {
        (index == 0 ? panels.middle : panels.right) = 0;
        return panels;
    }
    panels.middle = index;
    if (index + 1 < count)
        panels.right = index + 1;
    if (count >= 3 && index >= 1)
        panels.left = index - 1;
    return panels;
}

QString span(const QList<BudgetHistoryCount>& rows)
{
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("%1 ~ %2").arg(MediumDateStyle::rowDate(rows.last().bi->startDate()),
                                         MediumDateStyle::rowDate(rows.first().bi->endDate()));
}

void removePeriod(Context& context, BudgetItem* period)
{
    if (!context.requireUnitOfWork("BudgetHistory::removePeriod"))
        return;
    BudgetsToRecount touched;
    // The budget is noted while the period still exists to name it; the recount waits until the
    // deletion is done.
    touched.note(period->budgetTemplate());
    BudgetPeriods::deletePeriod(period, touched);
    touched.recountAll();
}

void setPeriodAmount(Context& context, BudgetItem* period, Money amount)
{
    if (!context.requireUnitOfWork("BudgetHistory::setPeriodAmount"))
        return;
    period->setAmount(amount.toAmount());
    BudgetRolloverRecount::recount(period->budgetTemplate());
}

void removePeriodsAfter(Context& context, BudgetItem* period)
{
    BudgetTemplate* budget = period->budgetTemplate();
    if (!budget || !context.requireUnitOfWork("BudgetHistory::removePeriodsAfter"))
        return;
    // The later periods are gathered first so that no deletion happens while budgetItems() is
    // being walked. A period with the same start as the given one stays.
    QList<BudgetItem*> later;
    for (BudgetItem* other : budget->budgetItems())
        if (other != period && other->startDate() > period->startDate())
            later.append(other);
    BudgetsToRecount touched;
    touched.note(budget);
    for (BudgetItem* gone : later)
        BudgetPeriods::deletePeriod(gone, touched);
    touched.recountAll();
}

} // namespace BudgetHistory
