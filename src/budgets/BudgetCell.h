#pragma once

#include "budgets/BudgetCellBase.h"

// An old-style row: the available amount at the top right, the bar across,
// and below it what was spent and received and the budget's cycle.
class BudgetCell : public BudgetCellBase
{
    Q_OBJECT
public:
    BudgetCell();

    void fill(const BudgetCountClass& row, int index, const ZVNormalClass& zvnc) override;

    QLabel* spentLabel;
    QLabel* incomeLabel;
    QLabel* cycleLabel;
    QLabel* spentImage;
    QLabel* incomeImage;
};
