#pragma once

#include "screens/EditorPlacement.h"

class BudgetModuleState;
class BudgetTemplate;
class QSize;

// The tablet Budgets module as the popovers it opens see it
// (`iBudgetViewController`, `budgetViewController`): the rows it shows and
// the actions the popovers share with its own panels.
class BudgetPopoverOwner
{
public:
    virtual BudgetModuleState& budgetState() = 0;
    // Fills the module again now.
    virtual void reloadNow() = 0;
    // The old-style editor in the module's sheet; no budget: a new one.
    virtual void openOldStyleEditor(BudgetTemplate* budget, const QSize& sheetSize,
                                    EditorPlacement::SheetPlace place) = 0;
    virtual void deleteBudgetRow(int row) = 0;
    virtual void deleteTransactionRow(int row) = 0;
    virtual void addTransfer() = 0;
    virtual void addNewTranscationBtnAction() = 0;

protected:
    ~BudgetPopoverOwner() = default;
};
