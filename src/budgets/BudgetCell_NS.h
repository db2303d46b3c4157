#pragma once

#include "budgets/BudgetCellBase.h"

// A new-style row: the budget's amount at the top right, and below it the bar
// and what is still available in the month shown.
class BudgetCell_NS : public BudgetCellBase
{
    Q_OBJECT
public:
    BudgetCell_NS();

    void fill(const BudgetCountClass& row, int index, const ZVNormalClass& zvnc) override;

    QLabel* spentLabel; // the available amount
};
