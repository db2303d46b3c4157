#pragma once

class MaintenanceStore;

// The repairs that every launch runs over an existing store, in this order:
// mendCategoryIcons, mendDebitCardName, (the 1.0.0 to 1.0.1 migration),
// addMissingParentCategories, clearBudgetFlagsWithoutBudget,
// deleteBudgetsWithoutCategory. A repaired store gives them nothing to do at
// the next launch. None saves: the launch's unit of work does.
namespace StoreRepairs {

// The seeded "Cash" and "Loan" categories take their own icons.
void mendCategoryIcons(const MaintenanceStore& store);
// The seeded debit-card account type ("Debt.png") is named "Debit Card".
void mendDebitCardName(const MaintenanceStore& store);
// A child category ("Tax: Fed") whose parent ("Tax") is missing gets it back.
void addMissingParentCategories(const MaintenanceStore& store);
// A category marked as budgeted that has no budget is not budgeted.
void clearBudgetFlagsWithoutBudget(const MaintenanceStore& store);
// A budget whose category was deleted goes too, with its periods and their
// transfers; the budgets on the other side of those transfers are recounted.
void deleteBudgetsWithoutCategory(const MaintenanceStore& store);

} // namespace StoreRepairs
