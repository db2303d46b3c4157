#pragma once

class Accounts;
class BudgetTemplate;
class BudgetTransfer;
class BudgetsToRecount;
class Category;
class MaintenanceStore;
class Transaction;

// Deleting a record that others depend on. Each operation removes or adjusts
// the dependent records (split transactions, bill payments, budget periods and
// transfers) and recounts the rollover of every budget the deletion changes;
// the caller's unit of work saves it all at once.
class CascadeDeletes
{
public:
    explicit CascadeDeletes(const MaintenanceStore& store) : m_store(store) {}

    // Deletes a transaction with its split parts. A split part leaves its
    // parent: with one part left the split dissolves into that part, with more
    // the parent's amount drops by the part's. A bill it paid is paid less.
    void deleteTransaction(Transaction* transaction);
    // Deletes the split parts of a transaction that stays (it is being
    // rewritten by its editor): the parent keeps its amount.
    void deleteSplitParts(Transaction* parent);
    void deleteTransfer(BudgetTransfer* transfer);
    // Deletes the account's transactions as deleteTransaction does, the bills
    // to be paid from it, and the account.
    void deleteAccount(Accounts* account);
    // Deletes the category's transactions as deleteTransaction does, its bills,
    // its budget with periods and transfers, and the category. Its child
    // categories and payees stay. The default category is refused.
    void deleteCategory(Category* category);
    void deleteBudget(BudgetTemplate* budget);

private:
    enum class SplitParent { Adjust, Untouched };

    void remove(Transaction* transaction, SplitParent parent, BudgetsToRecount& budgets) const;
    void removeBudget(BudgetTemplate* budget, BudgetsToRecount& otherSides) const;
    void finish(const BudgetsToRecount& budgets) const;

    const MaintenanceStore& m_store;
};
