#pragma once

#include <QString>

class Context;

// Fills a store with a realistic personal ledger, the same one every time:
// accounts, a two-level category tree, payees, years of transactions with
// splits, transfers and recurring rules, budgets with their periods, and bills.
struct LedgerShape
{
    int accounts = 10;
    int parentCategories = 12;
    int childrenPerParent = 4;
    int payees = 300;
    int transactions = 100000; // top-level rows; split parts come on top
    int years = 10;
    int splitPercent = 10;
    int mostSplitParts = 2; // a split goes over 2 to this many categories
    int transferPercent = 5;
    int recurringRules = 20;
    int budgets = 20;
    int bills = 30;

    // A household's ledger as people keep it without schedules: splits over
    // two or three categories, no recurring series, budgets or bills.
    static LedgerShape withoutSchedules()
    {
        LedgerShape shape;
        shape.mostSplitParts = 3;
        shape.recurringRules = 0;
        shape.budgets = 0;
        shape.bills = 0;
        return shape;
    }
};

class LedgerGenerator
{
public:
    explicit LedgerGenerator(LedgerShape shape = {}) : m_shape(shape) {}

    // Inserts the ledger into the context (it is not saved).
    void fill(Context& context) const;

    // Writes the ledger to a new store file at `path` unless one is there.
    // Returns false when the file cannot be made.
    bool ensureStoreFile(const QString& path) const;

private:
    LedgerShape m_shape;
};
