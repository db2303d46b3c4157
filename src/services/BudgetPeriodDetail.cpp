/*
 * Lists what one period holds and words each row for display. build() walks the transactions of
 * the counted categories, then the transfers out and in, adds to the two sums as it goes and sorts
 * last. Each row carries either a transaction or a transfer, with the other pointer null, and
 * memoText() and categoryText() choose by the row's kind which pointer they read.
 */
#include "services/BudgetPeriodDetail.h"

#include <algorithm>

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "services/BudgetActivity.h"

namespace BudgetPeriodDetail {

namespace {

// A missing period, budget or category gives an empty name, so a transfer with one side gone still
// gets its text.
QString categoryNameOf(const BudgetItem* period)
{
    const BudgetTemplate* budget = period ? period->budgetTemplate() : nullptr;
    const Category* category = budget ? budget->category() : nullptr;
    return category ? category->categoryName() : QString();
}

} // namespace

Rows build(const BudgetItem* period, const QDateTime& start, const QDateTime& end, Transfers transfers)
{
    Rows result;
    if (!period)
        return result;
    const BudgetTemplate* budget = period->budgetTemplate();
    if (const Category* category = budget ? budget->category() : nullptr) {
        for (const Category* counted : BudgetActivity::countedCategories(category)) {
            // The fetch gives back a test for this category and range, which is then applied to
            // the category's own transactions.
            const auto inPeriod = FetchTemplates::fetchBudgetTrsaction(counted, start, end);
            for (Transaction* t : counted->transactions()) {
                if (!inPeriod(t))
                    continue;
                result.rows.append({t->dateTime(), BudgetDetailClassType::TransactionRow, nullptr, t});
                // With 30 spent in the budget's own category and 20 in a child, both rows are
                // listed and spent is 30.
                if (counted == category) {
                    const BudgetActivity::Flow flow = BudgetActivity::flowOf(t);
                    result.spent += flow.spent;
                    result.income += flow.income;
                }
            }
        }
    }
    const QDate firstDay = start.date();
    const QDate lastDay = end.date();
    // Comparing days lets a transfer at any time on the last day count. One without a valid date
    // counts only under All.
    const auto counts = [&](const BudgetTransfer* transfer) {
        if (transfers == Transfers::All)
            return true;
        const QDate day = transfer->dateTime().date();
        return day.isValid() && day >= firstDay && day <= lastDay;
    };
    for (BudgetTransfer* out : period->fromTransfer())
        if (counts(out)) {
            result.rows.append({out->dateTime(), BudgetDetailClassType::TransferOut, out, nullptr});
            result.spent += Money::fromAmount(out->amount());
        }
    for (BudgetTransfer* in : period->toTransfer())
        if (counts(in)) {
            result.rows.append({in->dateTime(), BudgetDetailClassType::TransferIn, in, nullptr});
            result.income += Money::fromAmount(in->amount());
        }
    // Rows with equal dates keep the order they were added in: transactions, then transfers out,
    // then transfers in.
    std::stable_sort(result.rows.begin(), result.rows.end(),
                     [](const BudgetDetailClassType& a, const BudgetDetailClassType& b) { return a.date > b.date; });
    return result;
}

QString memoText(const BudgetDetailClassType& row)
{
    if (row.dct == BudgetDetailClassType::TransferOut)
        return QStringLiteral("XFER To %1").arg(categoryNameOf(row.budgetTransfer->toBudget()));
    if (row.dct == BudgetDetailClassType::TransferIn)
        return QStringLiteral("XFER From %1").arg(categoryNameOf(row.budgetTransfer->fromBudget()));
    // What is left is a transaction row, which must carry its transaction.
    const Transaction* t = row.transaction;
    if (const Payee* payee = t->payee(); payee && !payee->name().isEmpty())
        return payee->name();
    if (!t->notes().isEmpty())
        return t->notes();
    return QStringLiteral("-");
}

QString categoryText(const BudgetDetailClassType& row)
{
    if (row.dct != BudgetDetailClassType::TransactionRow)
        return QString();
    const Category* category = row.transaction->category();
    return category ? category->categoryName() : QStringLiteral("Not Sure");
}

} // namespace BudgetPeriodDetail
