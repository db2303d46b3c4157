#pragma once

#include <QDateTime>

#include "services/BudgetPeriods.h"
#include "services/CascadeDeletes.h"
#include "services/MaintenanceStore.h"
#include "services/RecurringCopies.h"

class Accounts;
class BudgetTemplate;
class BudgetTransfer;
class Category;
class Context;
class MaintenanceNotices;
class Transaction;
class ZVNormalClass;

// The shared data maintenance, the delegate's `zvdc`: the rows of a new store,
// the launch repairs and data migrations, budget periods and rollover,
// recurring copies, the reminder count, and the deletions that cascade.
//
// Every operation that changes the store runs inside its caller's unit of
// work (a screen's action or a launch step), which saves it with the rest of
// the action and reports a failure; called outside any, it is refused. Budget
// notes ("New cycle of budget ... started.") go to the connected notices once
// that action is saved.
class ZVDataBaseModifyClass
{
public:
    ZVDataBaseModifyClass(Context& context, ZVNormalClass& zvnc);
    ZVDataBaseModifyClass(const ZVDataBaseModifyClass&) = delete;
    ZVDataBaseModifyClass& operator=(const ZVDataBaseModifyClass&) = delete;

    // Where notes go; with none connected they are dropped.
    void setNotices(MaintenanceNotices* notices) { m_store.setNotices(notices); }

    // --- A new store: the phone seeds with initializeCategory, the tablet with
    // initializeCategory_IPAD (they differ in the type of "Not Sure").
    void initializeAccountType();
    void initializeCategory();
    void initializeCategory_IPAD();

    // --- Every later launch, in this order.
    void CheckCategoryErrorIcon();
    void CheckAccountTypeErrorName();
    void AddCategory_V100ToV101();
    void autoGenCategoryDataRelationShip();
    void CheckErrorCategoryBudgetRelation();
    void CheckErrorBudget();
    // The daily recalculation runs it while zvnc's stamp is not "1.0.2".
    void autoReCountBudgetRollover_V101ToV102();

    // --- Budget periods and rollover.
    // Recounts the rollover of every period. A null budget is ignored.
    void ReCountBudgetRollover(BudgetTemplate* budget);
    void ClearBudget(BudgetTemplate* budget);
    void insertBudgetItem(BudgetTemplate* budget, const QDateTime& withStartDate, const QDateTime& EndDate);
    void autoGenCycleBudgetItem(BudgetTemplate* budget, const QDateTime& withEndDate, bool isIpad);
    void autoInsertBudgets(BudgetTemplate* budget);
    void autoInsertBudgets_ipad(BudgetTemplate* budget);
    // The daily recalculation of the budgets: the phone passes false.
    void AutoFillBudgetData(bool isIpad);

    // --- Recurring copies and the reminder count.
    void autoInsertTransaction(Transaction* transaction);
    void AutoFillTransactionData();
    int getNeedRemindCount() const;

    // The daily recalculation, as both shells run it: the budgets' due periods,
    // then the recurring copies, as one operation.
    void recalculateDaily(bool isIpad);

    // --- Cascade deletes.
    void deleteTransactionRel(Transaction* transaction);
    void deleteChildTransactionRel(Transaction* transaction);
    void deleteTransferRel(BudgetTransfer* transfer);
    void deleteAccountRel(Accounts* account);
    void deleteCategoryAndDeleteRel(Category* category);
    void deleteBudgetRel(BudgetTemplate* budget);

private:
    MaintenanceStore m_store;
    BudgetPeriods m_budgetPeriods;
    RecurringCopies m_recurringCopies;
    CascadeDeletes m_cascadeDeletes;
};
