#include "services/BudgetHistory.h"

#include <algorithm>

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "services/BudgetFigures.h"
#include "services/BudgetPeriods.h"
#include "services/BudgetRolloverRecount.h"
#include "store/UnitOfWork.h"

namespace BudgetHistory {

QList<BudgetHistoryCount> endedPeriods(BudgetTemplate* budget, const QDateTime& today)
{
    QList<BudgetItem*> ended;
    for (BudgetItem* period : budget->budgetItems())
        if (period->endDate().isValid() && period->endDate().date() < today.date())
            ended.append(period);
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
        row.availableAmount = row.incomeAmount + row.rolloverAmount + row.totalAmount - row.usedAmount;
        rows.append(row);
    }
    return rows;
}

QString span(const QList<BudgetHistoryCount>& rows)
{
    if (rows.isEmpty())
        return QString();
    const QString format = QStringLiteral("MMM dd, yyyy");
    return QStringLiteral("%1 ~ %2").arg(rows.last().bi->startDate().toString(format),
                                          rows.first().bi->endDate().toString(format));
}

bool removePeriod(Context& context, BudgetItem* period, StoreError* error)
{
    UnitOfWork work(context);
    BudgetsToRecount touched;
    touched.note(period->budgetTemplate());
    BudgetPeriods::deletePeriod(period, touched);
    touched.recountAll();
    return work.save(error);
}

} // namespace BudgetHistory
