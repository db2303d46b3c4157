#pragma once

#include <QDateTime>
#include <QString>

class BudgetItem;
class BudgetTemplate;
class BudgetsToRecount;
class MaintenanceStore;

// Cuts budgets into periods. A period runs from 00:00:00 of its first day to
// 23:59:59 of the day before the next one starts, and the next one starts one
// cycle step after it. A new period copies the budget's amount and rollover
// flag. Nothing here saves: the caller's unit of work does.
class BudgetPeriods
{
public:
    explicit BudgetPeriods(const MaintenanceStore& store) : m_store(store) {}

    // One period with the given bounds.
    void insertBudgetItem(BudgetTemplate* budget, const QDateTime& withStartDate, const QDateTime& EndDate) const;

    // The periods of a new or re-cycled budget: from its start through the
    // period that holds `endDate` and one more on the phone, two more on the
    // tablet. Then recounts the rollover.
    void generate(BudgetTemplate* budget, const QDateTime& endDate, bool isIpad) const;

    // The daily recalculation. The phone adds the periods that have begun
    // since the last one, up to today's; the tablet keeps one period ahead of
    // today. A budget that received periods is recounted and announced
    // in a note ("New cycle of budget ... started.").
    void addDuePeriods(BudgetTemplate* budget) const;
    void addDuePeriodsAhead(BudgetTemplate* budget) const;
    void addDuePeriodsToAll(bool isIpad) const;

    // Deletes every period of the budget with the transfers out of and into
    // it; the budgets that lose a transfer are recounted.
    void clear(BudgetTemplate* budget) const;

    // Deletes every period of the budget with its transfers out and in (they
    // leave the other budget's period too), noting the other budgets for a
    // recount. Neither recounts nor saves.
    static void deletePeriods(BudgetTemplate* budget, BudgetsToRecount& otherSides);
    // One period the same way.
    static void deletePeriod(BudgetItem* period, BudgetsToRecount& otherSides);

private:
    BudgetItem* addPeriod(BudgetTemplate* budget, const QDateTime& start, const QDateTime& end) const;
    // A period starting on `day`'s date and ending where its cycle step says.
    void addPeriodFrom(BudgetTemplate* budget, const QDateTime& day) const;
    // The period one cycle step after `previousStart`; returns its start.
    QDateTime appendPeriodAfter(BudgetTemplate* budget, const QDateTime& previousStart) const;
    // Appends the periods that have started by today; returns how many.
    int appendPeriodsThroughToday(BudgetTemplate* budget, QDateTime& lastStart) const;
    bool cycleAdvances(const BudgetTemplate* budget, const QDateTime& from) const;
    void completeNewPeriods(BudgetTemplate* budget, const QString& noteFormat) const;

    const MaintenanceStore& m_store;
};
