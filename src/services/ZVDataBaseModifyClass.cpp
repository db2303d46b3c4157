#include "services/ZVDataBaseModifyClass.h"

#include "services/BillReminderCount.h"
#include "services/BudgetRolloverRecount.h"
#include "services/StoreMigrations.h"
#include "services/StoreRepairs.h"
#include "services/StoreSeeding.h"

ZVDataBaseModifyClass::ZVDataBaseModifyClass(Context& context, ZVNormalClass& zvnc)
    : m_store(context, zvnc)
    , m_budgetPeriods(m_store)
    , m_recurringCopies(m_store)
    , m_cascadeDeletes(m_store)
{
}

void ZVDataBaseModifyClass::initializeAccountType()
{
    StoreSeeding::insertAccountTypes(m_store);
}

void ZVDataBaseModifyClass::initializeCategory()
{
    StoreSeeding::insertCategories(m_store, StoreSeeding::NotSureType::EmptyText);
}

void ZVDataBaseModifyClass::initializeCategory_IPAD()
{
    StoreSeeding::insertCategories(m_store, StoreSeeding::NotSureType::Absent);
}

void ZVDataBaseModifyClass::CheckCategoryErrorIcon()
{
    StoreRepairs::mendCategoryIcons(m_store);
}

void ZVDataBaseModifyClass::CheckAccountTypeErrorName()
{
    StoreRepairs::mendDebitCardName(m_store);
}

void ZVDataBaseModifyClass::AddCategory_V100ToV101()
{
    StoreMigrations::toVersion101(m_store);
}

void ZVDataBaseModifyClass::autoGenCategoryDataRelationShip()
{
    StoreRepairs::addMissingParentCategories(m_store);
}

void ZVDataBaseModifyClass::CheckErrorCategoryBudgetRelation()
{
    StoreRepairs::clearBudgetFlagsWithoutBudget(m_store);
}

void ZVDataBaseModifyClass::CheckErrorBudget()
{
    StoreRepairs::deleteBudgetsWithoutCategory(m_store);
}

void ZVDataBaseModifyClass::autoReCountBudgetRollover_V101ToV102()
{
    StoreMigrations::toVersion102(m_store);
}

void ZVDataBaseModifyClass::ReCountBudgetRollover(BudgetTemplate* budget)
{
    BudgetRolloverRecount::recount(budget);
}

void ZVDataBaseModifyClass::ClearBudget(BudgetTemplate* budget)
{
    m_budgetPeriods.clear(budget);
}

void ZVDataBaseModifyClass::insertBudgetItem(BudgetTemplate* budget, const QDateTime& withStartDate, const QDateTime& EndDate)
{
    m_budgetPeriods.insertBudgetItem(budget, withStartDate, EndDate);
}

void ZVDataBaseModifyClass::autoGenCycleBudgetItem(BudgetTemplate* budget, const QDateTime& withEndDate, bool isIpad)
{
    m_budgetPeriods.generate(budget, withEndDate, isIpad);
}

void ZVDataBaseModifyClass::autoInsertBudgets(BudgetTemplate* budget)
{
    m_budgetPeriods.addDuePeriods(budget);
}

void ZVDataBaseModifyClass::autoInsertBudgets_ipad(BudgetTemplate* budget)
{
    m_budgetPeriods.addDuePeriodsAhead(budget);
}

void ZVDataBaseModifyClass::AutoFillBudgetData(bool isIpad)
{
    m_budgetPeriods.addDuePeriodsToAll(isIpad);
}

void ZVDataBaseModifyClass::autoInsertTransaction(Transaction* transaction)
{
    m_recurringCopies.copyDueOccurrences(transaction);
}

void ZVDataBaseModifyClass::AutoFillTransactionData()
{
    m_recurringCopies.copyAllDue();
}

int ZVDataBaseModifyClass::getNeedRemindCount() const
{
    return BillReminderCount::count(m_store.context(), m_store.zvnc());
}

void ZVDataBaseModifyClass::deleteTransactionRel(Transaction* transaction)
{
    m_cascadeDeletes.deleteTransaction(transaction);
}

void ZVDataBaseModifyClass::deleteChildTransactionRel(Transaction* transaction)
{
    m_cascadeDeletes.deleteSplitParts(transaction);
}

void ZVDataBaseModifyClass::deleteTransferRel(BudgetTransfer* transfer)
{
    m_cascadeDeletes.deleteTransfer(transfer);
}

void ZVDataBaseModifyClass::deleteAccountRel(Accounts* account)
{
    m_cascadeDeletes.deleteAccount(account);
}

void ZVDataBaseModifyClass::deleteCategoryAndDeleteRel(Category* category)
{
    m_cascadeDeletes.deleteCategory(category);
}

void ZVDataBaseModifyClass::deleteBudgetRel(BudgetTemplate* budget)
{
    m_cascadeDeletes.deleteBudget(budget);
}
