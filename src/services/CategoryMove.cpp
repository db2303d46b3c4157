/*
 * Walks the marked rows once, noting the budgets of each category a transaction leaves, and
 * recounts them together after the last move.
 */
#include "services/CategoryMove.h"

#include "model/Category.h"
#include "model/Transaction.h"
#include "services/BudgetRolloverRecount.h"

namespace CategoryMove {

int moveSelected(const QList<TransactionSelect>& rows, Category* target)
{
    if (!target)
        return 0;
    BudgetsToRecount budgets;
    int moved = 0;
    for (const TransactionSelect& row : rows) {
        Transaction* transaction = row.transactionItem;
        if (!row.isSelect || !transaction || transaction->isDeleted())
            continue;
        if (!transaction->childTransactions().isEmpty() || transaction->category() == target)
            continue;
        // The old category has to be read before setCategory replaces it; afterwards the
        // transaction no longer leads to the budgets it left.
        budgets.noteBudgetsOf(transaction->category());
        transaction->setCategory(target);
        target->setOthers(QStringLiteral("HASUSE"));
        ++moved;
    }
    if (moved > 0) {
        budgets.noteBudgetsOf(target);
        budgets.recountAll();
    }
    return moved;
}

} // namespace CategoryMove
