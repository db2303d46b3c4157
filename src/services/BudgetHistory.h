#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/BudgetHistoryCount.h"
#include "services/Money.h"

class BudgetItem;
class BudgetTemplate;
class Context;

// A budget's ended periods and their removal.
namespace BudgetHistory {

// The periods whose last day lies before today's, newest first, with their
// figures. A period that ends today is still running.
QList<BudgetHistoryCount> endedPeriods(BudgetTemplate* budget, const QDateTime& today);

// Every period of a budget in start order with its figures, and which of them
// is current, as the tablet's three panels page through them. Days are
// calendar days: a period is current from its first to its last day.
struct Timeline
{
    QList<BudgetItem*> periods;        // by start, oldest first
    QList<BudgetHistoryCount> entries; // one per period; none without a category
    // The current period's position; when several hold today, the last
    // to start. kNoCurrent when none does, kAllFuture when today lies before
    // the first period.
    int current = kNoCurrent;
    static constexpr int kNoCurrent = -1;
    static constexpr int kAllFuture = -2;
};
Timeline timeline(BudgetTemplate* budget, const QDateTime& today);

// A period as the panels date it: its start alone for a "No Cycle" or
// "Daily" budget, "<start> ~ <end>" otherwise (MediumDateStyle::rowDate).
QString periodText(const BudgetTemplate* budget, const BudgetItem* period);

// The entries the three panels show with `count` entries and the middle
// one at `index` (a position or one of the Timeline codes); -1 leaves a
// panel empty.
struct Panels
{
    int left = -1;
    int middle = -1;
    int right = -1;
};
Panels panelsFor(int count, int index);

// "<oldest start> ~ <newest end>" (MediumDateStyle::rowDate); empty without rows.
QString span(const QList<BudgetHistoryCount>& rows);

// The changes below run inside the caller's unit of work, which saves them
// together; outside any they are refused.

// Removes a period with every transfer out of or into it (they leave the
// other budgets' periods too), and recounts this budget and every budget on
// the other side of a removed transfer. The transactions stay: they belong
// to their category and date.
void removePeriod(Context& context, BudgetItem* period);

// A period's own amount changed and the budget's rollover recounted.
void setPeriodAmount(Context& context, BudgetItem* period, Money amount);

// Ends a budget after `period`: every later period of its budget goes with
// the transfers out of or into it, and this budget and every budget on the
// other side of a removed transfer are recounted.
void removePeriodsAfter(Context& context, BudgetItem* period);

} // namespace BudgetHistory
