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
// Every operation that changes the store is a unit of work: called inside an
// action's or a launch step's UnitOfWork it joins it and that one saves;
// called alone it saves itself. A failed save is logged ("Unresolved error
// ..."), rolled back and reported to the connected notices. Budget notes ("New
// cycle of budget ... started.") go to the same notices.
class ZVDataBaseModifyClass
{
public:
    ZVDataBaseModifyClass(Context& context, ZVNormalClass& zvnc);
    ZVDataBaseModifyClass(const ZVDataBaseModifyClass&) = delete;
    ZVDataBaseModifyClass& operator=(const ZVDataBaseModifyClass&) = delete;

    // Where notes and save failures go; with none connected they are only logged.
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
    // Recounts the rollover of every period; does not save (the caller's
    // action saves with its own changes). A null budget is ignored.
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
    // then the recurring copies, as one operation with one save.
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
