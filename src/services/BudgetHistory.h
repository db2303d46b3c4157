#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/BudgetHistoryCount.h"

class BudgetTemplate;
class Context;
struct StoreError;

// A budget's ended periods and their removal.
namespace BudgetHistory {

// The periods whose last day lies before today's, newest first, with their
// figures. A period that ends today is still running.
QList<BudgetHistoryCount> endedPeriods(BudgetTemplate* budget, const QDateTime& today);

// "<oldest start> ~ <newest end>" ("MMM dd, yyyy"); empty without rows.
QString span(const QList<BudgetHistoryCount>& rows);

// Removes a period with every transfer out of or into it (they leave the
// other budgets' periods too), recounts this budget and every budget on the
// other side of a removed transfer, and saves, all as one unit of work. The
// transactions stay: they belong to their category and date. False when the
// save failed; nothing then changed.
bool removePeriod(Context& context, BudgetItem* period, StoreError* error = nullptr);

} // namespace BudgetHistory
