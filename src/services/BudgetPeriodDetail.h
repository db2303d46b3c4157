#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/BudgetDetailClassType.h"
#include "services/Money.h"

class BudgetItem;

// What happened in one budget period: the transactions of the budget's
// category and, for a top-level category, of its children, and the period's
// transfers, newest first. The two figures count the category's own
// transactions and the transfers; the children's rows are listed only.
namespace BudgetPeriodDetail {

struct Rows
{
    QList<BudgetDetailClassType> rows;
    Money spent;
    Money income;
};

enum class Transfers { All, DatedInRange };

// The rows over [start, end]. `transfers` DatedInRange keeps only the
// transfers dated within the range by calendar day (a new-style month). No
// period: no rows and both figures 0.
Rows build(const BudgetItem* period, const QDateTime& start, const QDateTime& end, Transfers transfers);

// The row's first line: a transaction's payee, else its notes, else "-";
// a transfer "XFER To <category>" or "XFER From <category>".
QString memoText(const BudgetDetailClassType& row);
// The row's second line: a transaction's category, "Not Sure" without one;
// nothing for a transfer.
QString categoryText(const BudgetDetailClassType& row);

} // namespace BudgetPeriodDetail
