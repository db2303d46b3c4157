#pragma once

#include <QString>

#include "services/Money.h"

class BudgetItem;

// One past period of a budget with its figures, as the history screens list
// it: its own amount, the rollover it received (0 unless the budget rolls
// over), what it spent and received (transfers and child categories
// included) and what it had left.
struct BudgetHistoryCount
{
    BudgetItem* bi = nullptr;
    Money totalAmount;
    Money rolloverAmount;
    Money usedAmount;
    Money incomeAmount;
    Money availableAmount;
    QString dateString; // kept for the tablet's panels
    int dateType = 0;
};
