/*
 * Puts the store's data maintenance behind one class that does little itself. A method that
 * changes data wraps its work in m_store.perform, and the rules live in the helpers it calls.
 * Three of these are members built on the same m_store, while the seeding, repair and migration
 * functions mostly take it as an argument. The reminder count goes round perform and is handed the
 * context directly.
 */
#include "services/ZVDataBaseModifyClass.h"

#include "services/BillReminderCount.h"
#include "services/BudgetRolloverRecount.h"
#include "services/StoreMigrations.h"
#include "services/StoreRepairs.h"
#include "services/StoreSeeding.h"

// m_store must stay declared before the three helpers in the class. Members are initialised in
// declaration order, whatever this list says, and the helpers are constructed from it.
ZVDataBaseModifyClass::ZVDataBaseModifyClass(Context& context, ZVNormalClass& zvnc)
    : m_store(context, zvnc)
    , m_budgetPeriods(m_store)
    , m_recurringCopies(m_store)
    , m_cascadeDeletes(m_store)
{
}

void ZVDataBaseModifyClass::initializeAccountType()
{
    // Passing the work to perform as a lambda keeps the handling of the unit of work in one place.
    // A new method that writes to the store has to go the same way.
    m_store.perform([&] { StoreSeeding::insertAccountTypes(m_store); });
}

void ZVDataBaseModifyClass::initializeCategory()
{
    // The phone and the tablet call the same insertCategories and differ only in this last
    // argument, so a change made there reaches both.
    m_store.perform([&] { StoreSeeding::insertCategories(m_store, StoreSeeding::NotSureType::EmptyText); });
}

void ZVDataBaseModifyClass::initializeCategory_IPAD()
{
    m_store.perform([&] { StoreSeeding::insertCategories(m_store, StoreSeeding::NotSureType::Absent); });
}

void ZVDataBaseModifyClass::CheckCategoryErrorIcon()
{
    m_store.perform([&] { StoreRepairs::mendCategoryIcons(m_store); });
}

void ZVDataBaseModifyClass::CheckAccountTypeErrorName()
{
    m_store.perform([&] { StoreRepairs::mendDebitCardName(m_store); });
}

void ZVDataBaseModifyClass::AddCategory_V100ToV101()
{
    m_store.perform([&] { StoreMigrations::toVersion101(m_store); });
}

void ZVDataBaseModifyClass::autoGenCategoryDataRelationShip()
{
    m_store.perform([&] { StoreRepairs::addMissingParentCategories(m_store); });
}

void ZVDataBaseModifyClass::CheckErrorCategoryBudgetRelation()
{
    m_store.perform([&] { StoreRepairs::clearBudgetFlagsWithoutBudget(m_store); });
}

void ZVDataBaseModifyClass::CheckErrorBudget()
{
    m_store.perform([&] { StoreRepairs::deleteBudgetsWithoutCategory(m_store); });
}

void ZVDataBaseModifyClass::autoReCountBudgetRollover_V101ToV102()
{
    // This method tests no version stamp itself; the caller decides when the migration is due.
    m_store.perform([&] { StoreMigrations::toVersion102(m_store); });
}

void ZVDataBaseModifyClass::ReCountBudgetRollover(BudgetTemplate* budget)
{
    // recount gets the budget alone, without m_store, yet still runs inside perform because it
    // changes stored rollover. The lambda captures the pointer parameter by reference, so it has
    // to run before this method returns.
    m_store.perform([&] { BudgetRolloverRecount::recount(budget); });
}

void ZVDataBaseModifyClass::ClearBudget(BudgetTemplate* budget)
{
    m_store.perform([&] { m_budgetPeriods.clear(budget); });
}

void ZVDataBaseModifyClass::insertBudgetItem(BudgetTemplate* budget, const QDateTime& withStartDate, const QDateTime& EndDate)
{
    m_store.perform([&] { m_budgetPeriods.insertBudgetItem(budget, withStartDate, EndDate); });
}

void ZVDataBaseModifyClass::autoGenCycleBudgetItem(BudgetTemplate* budget, const QDateTime& withEndDate, bool isIpad)
{
    m_store.perform([&] { m_budgetPeriods.generate(budget, withEndDate, isIpad); });
}

void ZVDataBaseModifyClass::autoInsertBudgets(BudgetTemplate* budget)
{
    m_store.perform([&] { m_budgetPeriods.addDuePeriods(budget); });
}

void ZVDataBaseModifyClass::autoInsertBudgets_ipad(BudgetTemplate* budget)
{
    // Here the tablet has a helper method of its own, whereas autoGenCycleBudgetItem and
    // AutoFillBudgetData pass the device as a flag. Look in both places when a rule differs by
    // device.
    m_store.perform([&] { m_budgetPeriods.addDuePeriodsAhead(budget); });
}

void ZVDataBaseModifyClass::AutoFillBudgetData(bool isIpad)
{
    m_store.perform([&] { m_budgetPeriods.addDuePeriodsToAll(isIpad); });
}

void ZVDataBaseModifyClass::autoInsertTransaction(Transaction* transaction)
{
    m_store.perform([&] { m_recurringCopies.copyDueOccurrences(transaction); });
}

void ZVDataBaseModifyClass::AutoFillTransactionData()
{
    m_store.perform([&] { m_recurringCopies.copyAllDue(); });
}

void ZVDataBaseModifyClass::recalculateDaily(bool isIpad)
{
    // Both steps sit in one perform call. Calling AutoFillBudgetData and AutoFillTransactionData
    // instead would make two operations of them.
    m_store.perform([&] {
        m_budgetPeriods.addDuePeriodsToAll(isIpad);
        m_recurringCopies.copyAllDue();
    });
}

int ZVDataBaseModifyClass::getNeedRemindCount() const
{
    return BillReminderCount::count(m_store.context(), m_store.zvnc());
}

void ZVDataBaseModifyClass::deleteTransactionRel(Transaction* transaction)
{
    m_store.perform([&] { m_cascadeDeletes.deleteTransaction(transaction); });
}

void ZVDataBaseModifyClass::deleteChildTransactionRel(Transaction* transaction)
{
    // Easily confused with deleteTransactionRel, which takes the same type: this one asks for the
    // split parts to be deleted, not for the transaction itself.
    m_store.perform([&] { m_cascadeDeletes.deleteSplitParts(transaction); });
}

void ZVDataBaseModifyClass::deleteTransferRel(BudgetTransfer* transfer)
{
    m_store.perform([&] { m_cascadeDeletes.deleteTransfer(transfer); });
}

void ZVDataBaseModifyClass::deleteAccountRel(Accounts* account)
{
    m_store.perform([&] { m_cascadeDeletes.deleteAccount(account); });
}

void ZVDataBaseModifyClass::deleteCategoryAndDeleteRel(Category* category)
{
    m_store.perform([&] { m_cascadeDeletes.deleteCategory(category); });
}

void ZVDataBaseModifyClass::deleteBudgetRel(BudgetTemplate* budget)
{
    m_store.perform([&] { m_cascadeDeletes.deleteBudget(budget); });
}
