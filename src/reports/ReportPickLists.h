#pragma once

#include "services/AccountSelect.h"
#include "services/BudgetSelect.h"
#include "services/CategorySelect.h"

class Context;

// The selection lists a report opener fills when it is made: one holder per
// record, every one ticked. An opener without a store gets empty lists.
namespace ReportPickLists {

// Every account, by name.
AccountSelectList accounts(const Context* context);
// Every category, parents and children alike, by name ("ipad_fetchAllCategory").
CategorySelectList categories(const Context* context);
// The tablet bill report's: every category that has bills, by name.
CategorySelectList categoriesWithBills(const Context* context);
// Every budget, by its category's name.
BudgetSelectList budgets(const Context* context);

// A rebuilt list takes the ticks of the list it replaces: a record offered
// before keeps its tick, a new one comes in ticked (records gone from the
// store are simply no longer offered).
void keepTicks(AccountSelectList& rebuilt, const AccountSelectList& before);
void keepTicks(CategorySelectList& rebuilt, const CategorySelectList& before);
void keepTicks(BudgetSelectList& rebuilt, const BudgetSelectList& before);

} // namespace ReportPickLists
