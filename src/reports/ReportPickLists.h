#pragma once

#include "services/AccountSelect.h"
#include "services/BudgetSelect.h"
#include "services/CategorySelect.h"

class Context;

// The selection lists a report owner fills when it is made: one holder per
// record, every one ticked. An owner without a store gets empty lists.
namespace ReportPickLists {

// Every account, by name.
AccountSelectList accounts(const Context* context);
// Every category, parents and children alike, by name ("ipad_fetchAllCategory").
CategorySelectList categories(const Context* context);
// The tablet bill report's: every category that has bills, by name.
CategorySelectList categoriesWithBills(const Context* context);
// Every budget, by its category's name.
BudgetSelectList budgets(const Context* context);

} // namespace ReportPickLists
