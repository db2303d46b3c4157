#pragma once

#include <QDateTime>

#include <set>
#include <utility>

class MaintenanceStore;
class Transaction;

// A recurring transaction is one record, the rule: its recurringType names the
// cycle and its dateTime is its latest occurrence. When occurrences come due,
// each one before the latest becomes an ordinary transaction (a copy) and the
// rule moves on to the latest occurrence that is not after now, so every
// occurrence exists exactly once and a second run finds nothing to do.
class RecurringCopies
{
public:
    explicit RecurringCopies(const MaintenanceStore& store) : m_store(store) {}

    // Makes the rule's due copies, moves the rule, recounts the budgets its
    // category counts in; announces the next occurrence when the
    // settings ask for it.
    void copyDueOccurrences(Transaction* rule);
    // The same for every rule, oldest first.
    void copyAllDue();

private:
    void copyAt(const Transaction* rule, const QDateTime& occurrence) const;
    // Schedules the "new expense" notification once per rule and occurrence
    // for the life of the program, however often the recalculation runs.
    void announce(const Transaction* rule, const QDateTime& occurrence);

    const MaintenanceStore& m_store;
    std::set<std::pair<const Transaction*, qint64>> m_announced;
};
