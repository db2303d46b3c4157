#pragma once

#include "services/Money.h"

class BudgetTemplate;
class Category;
class Context;
class ZVDataBaseModifyClass;
class ZVNormalClass;

// A new-style budget: one amount for every month, no cycle, no rollover, and
// one period from the day it was set up to the day before the same date 99
// years later.
namespace NewStyleBudgets {

// Makes the budget of `category` with its one period, starting now; the
// caller's unit of work saves it.
BudgetTemplate* create(Context& context, ZVDataBaseModifyClass& zvdc, const ZVNormalClass& zvnc,
                       Category* category, Money amount);

} // namespace NewStyleBudgets
