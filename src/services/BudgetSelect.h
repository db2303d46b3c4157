#pragma once

#include <QList>

#include <memory>

class BudgetTemplate;

// One budget offered to the budget report's filter, and whether it is ticked.
struct BudgetSelect
{
    BudgetTemplate* budgetTemplate = nullptr;
    bool isSelect = false;
};

using BudgetSelectList = QList<std::shared_ptr<BudgetSelect>>;
