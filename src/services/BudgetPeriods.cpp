/*
 * Creates the periods of budgets, adds those that fall due and deletes them with their transfers.
 * Every new period passes through addPeriod(), and appended ones reach it by way of
 * appendPeriodAfter() and addPeriodFrom(); the start of the latest period is handed along from
 * step to step, since the next one is stepped from it. cycleAdvances() is checked before
 * appending, because a step that stands still would repeat one period. generate(), the due-period
 * methods and clear() recount rollovers at the end; insertBudgetItem(), deletePeriods() and
 * deletePeriod() leave that to the caller.
 */
#include "services/BudgetPeriods.h"

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "services/BudgetRolloverRecount.h"
#include "services/LedgerDates.h"
#include "services/MaintenanceStore.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

namespace {

const QString kNoCycle = QStringLiteral("No Cycle");

bool hasCycle(const BudgetTemplate* budget)
{
    return !budget->cycleType().isEmpty() && budget->cycleType() != kNoCycle;
}

} // namespace

void BudgetPeriods::insertBudgetItem(BudgetTemplate* budget, const QDateTime& withStartDate, const QDateTime& EndDate) const
{
    addPeriod(budget, withStartDate, EndDate);
}

BudgetItem* BudgetPeriods::addPeriod(BudgetTemplate* budget, const QDateTime& start, const QDateTime& end) const
{
    BudgetItem* period = m_store.context().insert<BudgetItem>();
    period->setAmount(budget->amount());
    period->setIsRollover(budget->isRollover());
    period->setStartDate(start);
    period->setEndDate(end);
    budget->addBudgetItemsObject(period);
    return period;
}

void BudgetPeriods::addPeriodFrom(BudgetTemplate* budget, const QDateTime& day) const
{
    const ZVNormalClass& zvnc = m_store.zvnc();
    // If the cycle step from 1 March gives 1 April, the period ends at the last second of 31
    // March, leaving neither gap nor overlap before the next one.
    const QDateTime start = zvnc.getFirstSecByDate(day);
    const QDateTime next = zvnc.getDate(start, budget->cycleType());
    addPeriod(budget, start, zvnc.getLastSecByDate(next.addDays(-1)));
}

QDateTime BudgetPeriods::appendPeriodAfter(BudgetTemplate* budget, const QDateTime& previousStart) const
{
    const QDateTime start = m_store.zvnc().getFirstSecByDate(m_store.zvnc().getDate(previousStart, budget->cycleType()));
    addPeriodFrom(budget, start);
    return start;
}

// Moves lastStart forward to the start of the newest period it adds, so the caller can go on from
// there. With a monthly step, a lastStart of 1 January and today 15 March, it adds February and
// March, leaves lastStart at 1 March and returns 2.
int BudgetPeriods::appendPeriodsThroughToday(BudgetTemplate* budget, QDateTime& lastStart) const
{
    const ZVNormalClass& zvnc = m_store.zvnc();
    const QDateTime now = Clock::now();
    int added = 0;
    for (;;) {
        const QDateTime next = zvnc.getDate(lastStart, budget->cycleType());
        // The first test ends the loop if a step stops advancing; without it the loop would not
        // finish.
        if (!(next > lastStart) || zvnc.dateCompare(next, now) > 0)
            return added;
        lastStart = appendPeriodAfter(budget, lastStart);
        ++added;
    }
}

// A cycle name that the steps do not know leaves a date where it is; such a
// budget gets no periods rather than the same period again and again.
bool BudgetPeriods::cycleAdvances(const BudgetTemplate* budget, const QDateTime& from) const
{
    if (!from.isValid() || !LedgerDates::accept(from, *budget))
        return false;
    const QDateTime next = m_store.zvnc().getDate(from, budget->cycleType());
    return next.isValid() && next > from;
}

void BudgetPeriods::generate(BudgetTemplate* budget, const QDateTime& endDate, bool isIpad) const
{
    const QDateTime budgetStart = budget->startDate();
    // The first period comes on top of this number: a count of 3 on the phone gives 4 more, so
    // five periods. A count of -1 gives 0 on the phone and creates nothing, but 1 on the tablet.
    const int more = m_store.zvnc().getCountOfInsert(budgetStart, endDate, budget->cycleType()) + (isIpad ? 2 : 1);
    if (more <= 0 || !cycleAdvances(budget, budgetStart) || !LedgerDates::accept(endDate, *budget))
        return;
    addPeriodFrom(budget, budgetStart);
    QDateTime previousStart = budgetStart;
    for (int i = 0; i < more; ++i)
        previousStart = appendPeriodAfter(budget, previousStart);
    BudgetRolloverRecount::recount(budget);
}

void BudgetPeriods::addDuePeriods(BudgetTemplate* budget) const
{
    if (!hasCycle(budget))
        return;
    const ZVNormalClass& zvnc = m_store.zvnc();
    const QDateTime now = Clock::now();
    const QList<BudgetItem*> periods = BudgetRolloverRecount::periodsOldestFirst(budget);

    if (periods.isEmpty()) {
        // A budget set up to start on a later day gets its first period once
        // that day has come, and the ones since if it came while the program
        // was closed.
        const QDateTime budgetStart = budget->startDate();
        if (zvnc.dateCompare(budgetStart, now) > 0 || !cycleAdvances(budget, budgetStart))
            return;
        QDateTime lastStart = zvnc.getFirstSecByDate(budgetStart);
        addPeriodFrom(budget, lastStart);
        appendPeriodsThroughToday(budget, lastStart);
    } else {
        // Counted from the last period's start, so that the periods never run
        // ahead of the one that holds today.
        BudgetItem* last = periods.last();
        QDateTime lastStart = last->startDate();
        if (zvnc.dateCompare(lastStart, now) >= 0 || !cycleAdvances(budget, lastStart))
            return;
        // Nothing due leaves the old period's current flag alone and shows no note.
        if (appendPeriodsThroughToday(budget, lastStart) == 0)
            return;
        last->setIsCurrent(false);
    }
    completeNewPeriods(budget, QStringLiteral("New cycle of budget \"%1\" started."));
}

// Works from the last period. In a monthly budget whose last period is March, 10 April adds April
// and May, while 10 March adds only April. On the next run the last period starts after today, so
// nothing more is added.
void BudgetPeriods::addDuePeriodsAhead(BudgetTemplate* budget) const
{
    if (!hasCycle(budget) || budget->budgetItems().isEmpty())
        return;
    const ZVNormalClass& zvnc = m_store.zvnc();
    const QDateTime now = Clock::now();
    BudgetItem* last = BudgetRolloverRecount::periodsOldestFirst(budget).last();
    QDateTime lastStart = last->startDate();
    if (zvnc.dateCompare(lastStart, now) >= 0 || !cycleAdvances(budget, lastStart))
        return;

    QString noteFormat;
    if (zvnc.dateCompare(now, last->endDate()) > 0) {
        // The last period is over: catch up to today's period and one beyond.
        // A budget whose start lies a cycle or more ahead waits for it.
        if (zvnc.getCountOfInsert(budget->startDate(), now, budget->cycleType()) == -1)
            return;
        appendPeriodsThroughToday(budget, lastStart);
        appendPeriodAfter(budget, lastStart);
        noteFormat = QStringLiteral("New cycle of budget \"%1\" started.");
    } else {
        // Today lies in the last period: the next one is made ahead of time.
        appendPeriodAfter(budget, lastStart);
        noteFormat = QStringLiteral("New cycle of budget %1 started.");
    }
    last->setIsCurrent(false);
    completeNewPeriods(budget, noteFormat);
}

// A budget without a category is announced with an empty name.
void BudgetPeriods::completeNewPeriods(BudgetTemplate* budget, const QString& noteFormat) const
{
    BudgetRolloverRecount::recount(budget);
    const Category* category = budget->category();
    m_store.showNote(noteFormat.arg(category ? category->categoryName() : QString()));
}

void BudgetPeriods::addDuePeriodsToAll(bool isIpad) const
{
    // Budgets are handled in order of their start date, so the notes are shown in that order.
    const QList<BudgetTemplate*> budgets = m_store.context().fetch<BudgetTemplate>(
        {}, [](const BudgetTemplate* a, const BudgetTemplate* b) {
            return a->dateSeconds(BudgetTemplate::Attr::startDate) < b->dateSeconds(BudgetTemplate::Attr::startDate);
        });
    for (BudgetTemplate* budget : budgets) {
        if (isIpad)
            addDuePeriodsAhead(budget);
        else
            addDuePeriods(budget);
    }
}

void BudgetPeriods::clear(BudgetTemplate* budget) const
{
    BudgetsToRecount otherSides;
    deletePeriods(budget, otherSides);
    otherSides.recountAll();
}

void BudgetPeriods::deletePeriods(BudgetTemplate* budget, BudgetsToRecount& otherSides)
{
    // toList() gives a list of its own to walk, so deleting periods does not disturb the loop.
    for (BudgetItem* period : budget->budgetItems().toList())
        deletePeriod(period, otherSides);
}

void BudgetPeriods::deletePeriod(BudgetItem* period, BudgetsToRecount& otherSides)
{
    Context* context = period->context();
    // Each other side is read from its transfer before that transfer is deleted, and the transfers
    // go before the period they hang on. A transfer without an other side is still deleted.
    for (BudgetTransfer* out : period->fromTransfer().toList()) {
        if (BudgetItem* receiver = out->toBudget())
            otherSides.note(receiver->budgetTemplate());
        context->deleteObject(out);
    }
    for (BudgetTransfer* in : period->toTransfer().toList()) {
        if (BudgetItem* sender = in->fromBudget())
            otherSides.note(sender->budgetTemplate());
        context->deleteObject(in);
    }
    context->deleteObject(period);
}
