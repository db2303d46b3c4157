#pragma once

#include "kit/GuardedDelegate.h"
#include "screens/EditorPlacement.h"

class BudgetTemplate;
class QSize;
class ipad_BudgetCell;
class ipad_ExpenseCell_NS;
struct IndexPath;

// The tablet Budgets module as the popovers it opens see it
// (`iBudgetViewController`, `budgetViewController`): its budget rows and the
// chosen budget's month rows, filled as its own panels fill them, and the
// actions the popovers share with those panels.
class BudgetPopoverOpener : public GuardedDelegate
{
public:
    // The budget list.
    virtual int budgetRowCount() const = 0;
    virtual void fillBudgetRow(ipad_BudgetCell* cell, int row) const = 0;
    // The row's budget; none past the last row.
    virtual BudgetTemplate* budgetAtRow(int row) const = 0;
    // The row the user chose last; invalid when it is no longer listed.
    virtual IndexPath lastChosenBudgetRow() const = 0;
    // The user chose a row: the module shows that budget at once.
    virtual void chooseBudgetRow(IndexPath row) = 0;
    // A transfer needs two budgets or more.
    virtual bool offersTransfer() const = 0;

    // The chosen budget's transactions and transfers of the month (new style).
    virtual int monthTransactionRowCount() const = 0;
    virtual void fillMonthTransactionRow(ipad_ExpenseCell_NS* cell, int row) const = 0;

    // The old-style editor in the module's sheet; no budget: a new one.
    virtual void openOldStyleEditor(BudgetTemplate* budget, const QSize& sheetSize,
                                    EditorPlacement::SheetPlace place) = 0;
    virtual void deleteBudgetRow(int row) = 0;
    virtual void deleteTransactionRow(int row) = 0;
    virtual void addTransfer() = 0;
    virtual void addNewTranscationBtnAction() = 0;

protected:
    ~BudgetPopoverOpener() = default;
};
