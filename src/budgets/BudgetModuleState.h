#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/BudgetCountClass.h"
#include "services/BudgetDetailClassType.h"
#include "services/BudgetHistory.h"
#include "services/BudgetHistoryCount.h"
#include "services/Money.h"

class BudgetItem;
class Context;
class ZVNormalClass;

// What the tablet's Budgets module shows, without a widget: the budget list
// with its two totals, the chosen budget, its periods for the three history
// panels and the rows of the period on display (old style), or one month's
// budgets and the chosen budget's rows in it (new style). The module's panels
// draw from it; tests read it for a fixture.
class BudgetModuleState
{
public:
    // --- The list
    QList<BudgetCountClass> budgetArray;
    int currentBudgetItem = 0; // old style: rows with a current period
    Money totalAmount;
    Money totalAvailable;
    Money activityIncome; // new style: the month's own income and spending
    Money activitySpent;
    int indexOfBudgetArray = 0; // the chosen budget
    int lastSelectRow = 0;
    int lastSelectSection = 0;

    // Old style: the budgets with their current period.
    void loadBudgets(const Context& context, const QDateTime& today);
    // New style: the budgets over the month `dateTitleIndex` names.
    void loadMonthBudgets(const Context& context);

    bool hasBudgetRow(int row) const { return row >= 0 && row < budgetArray.size(); }
    // The chosen budget, the first for a choice out of range; none without rows.
    const BudgetCountClass* selectedBudget() const;
    // The chosen budget's category name; "All budgets" without rows.
    QString selectedBudgetName() const;

    // --- Old style: the chosen budget's periods
    QList<BudgetItem*> historyArray;
    QList<BudgetHistoryCount> amountArray;
    int indexOfHistoryArray = 0; // the period on display (a position or a Timeline code)

    void loadHistory(const QDateTime& today);
    // "Monthly: $25.00" over the panels, empty when the budget has no
    // current period; "Rollover: On" or "Off" beside it for a cycle.
    QString cycleCaption(const ZVNormalClass& zvnc) const;
    QString rolloverCaption() const;
    // Which entries the three panels show.
    BudgetHistory::Panels panels() const { return BudgetHistory::panelsFor(int(amountArray.size()), indexOfHistoryArray); }
    // The paging buttons beside the panels, by the first entry's place in time.
    struct Paging
    {
        bool back = false;
        bool forward = false;
    };
    Paging paging() const;
    bool hasShownPeriod() const { return indexOfHistoryArray >= 0 && indexOfHistoryArray < historyArray.size(); }

    // --- The rows of the transaction list
    QList<BudgetDetailClassType> dataSouceList;
    // Old style: the period on display; none without one.
    void loadPeriodRows();
    // New style: the chosen budget in the month.
    void loadMonthRows();

    // --- New style: the month
    int dateTitleIndex = 0; // -1 last month, 0 this month, 1 next month
    QDateTime startDate;
    QDateTime endDate;
    void setMonthByIndex();
    // "Mar, 2026".
    QString monthTitle() const { return endDate.toString(QStringLiteral("MMM, yyyy")); }
};
