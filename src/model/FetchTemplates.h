/*
 * Offers the model's queries as functions that build a filter and don't fetch anything themselves.
 * The signatures use pointers to records, so forward declarations are enough here. Queries that
 * take an income and an expense account accept a match at either end, while those with one account
 * look at one end only. The family of a transaction query decides how a split payment appears:
 * register queries give the whole, the queries with Split in their name give the parts, and the
 * category queries don't tell the two apart.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include "store/Context.h"

class AccountType;
class Accounts;
class BudgetTemplate;
class Category;
class Payee;
class Transaction;

// The named queries of the model. Each is a function of its variables that
// returns the filter; the caller fetches with it and sorts as it needs:
//     context.fetch<Transaction>(FetchTemplates::fetchBudgetTrsaction(c, start, end));
// Variables are values compared with records, never text put into a query.
// The "EMPTY" placeholder that some queries declare always stands for "none"
// and is built into their filters. A range includes both ends; an invalid date
// leaves that end of the range open.
namespace FetchTemplates {

// Maintenance and lookup
Predicate<Category> fetchErrorRecord_Cash();
// Like fetchErrorRecord_Cash(), selects just the categories of that name that have another icon;
// an empty result means there is nothing to correct.
Predicate<Category> fetchErrorRecord_Loan();
Predicate<AccountType> fetchErrorRecord_Name();
// Linking a budget template to the category or clearing hasBudget takes it out of the result.
Predicate<Category> fetchErrorRecord_Category();
// Selects the full set of budget templates; a caller after particular ones has to test them
// itself.
Predicate<BudgetTemplate> fetchErrorRecord_Budget();
// Depends on the colon in the name, as Category stores no link between parent and child.
Predicate<Category> fetchChildCategoy();
// If several records share the name they all pass, so a caller that wants one has to choose.
Predicate<Category> fetchCategoryByName(const QString& cName);
// Pass the parent's name without the colon, which is added inside; given "Food:", the filter would
// look for names starting with "Food::".
Predicate<Category> fetchAllChildCategoyByName(const QString& cName);
// To cover a whole branch of the tree, run this for the parent and again for each of its children.
Predicate<Transaction> fetchBudgetTrsaction(const Category* iCategory, const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> getAllRuleTransactions();

// Category and payee lists
Predicate<Category> fetchCategory();
Predicate<Category> ipad_fetchAllCategory();
Predicate<Category> fetchExpenseCategory();
Predicate<Category> fetchIncomeCategory();
// Active means having at least one transaction directly, at any date.
Predicate<Category> fetchExpenseActiveCategory();
Predicate<Category> fetchIncomeActiveCategory();
Predicate<Category> fetchParentExpenseCategory();
Predicate<Category> fetchParentIncomeCategory();
Predicate<Category> fetchParentCategoy();
Predicate<Category> fetchDefaultCategory();
Predicate<Category> fetchUnBudgetCategory();
Predicate<Category> ipad_fetchAllHasTranCategory();
// A payee counts from its first linked transaction, with no date limit.
Predicate<Payee> ipad_fetchAllHasTranPayee();

// Budgets
Predicate<BudgetTemplate> fetchOldStyleBudget();
Predicate<BudgetTemplate> fetchNewStyleBudget();

// Transactions
Predicate<Transaction> getAllTranscations();
// Gives one row for a split payment; fetchTransactionByDate() gives its parts instead.
Predicate<Transaction> getAllTranscationsWithDate(const QDateTime& startDate, const QDateTime& endDate);
// Suits totals by category, where getAllTranscationsWithDate() suits a list of payments.
Predicate<Transaction> fetchTransactionByDate(const QDateTime& startDate, const QDateTime& endDate);
// For a single account, pass it as both arguments to get money in and money out.
Predicate<Transaction> getAllTranscationByAccountForParent(const Accounts* incomeAccount, const Accounts* expenseAccount);
Predicate<Transaction> getAllTransfromAccountforparent();
// Gives the same result as fetchTransactionByDate() for the same dates.
Predicate<Transaction> iPad_fetchTransactionByDateSplit(const QDateTime& startDate, const QDateTime& endDate);
// A split part counts when the part itself carries the account.
Predicate<Transaction> iPad_fetchTranscationByAccountWithDateSplit(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                                   const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchTranscationByCategoryWithDate(const QDateTime& startDate, const QDateTime& endDate,
                                                               const Category* category);
// Split payments aren't singled out: a parent filed under the category passes beside any of its
// parts filed there.
Predicate<Transaction> iPad_fetchTranscationByAccountCategoryWithDateAll(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                                         const QDateTime& startDate, const QDateTime& endDate,
                                                                         const Category* category);
// Money out of the account is matched by side and not by type, so a transfer filed under the
// category passes too.
Predicate<Transaction> iPad_fetchTranscationByAccountCategoryWithDateExpense(const Accounts* expenseAccount, const QDateTime& startDate,
                                                                             const QDateTime& endDate, const Category* category);
Predicate<Transaction> iPad_fetchTranscationByAccountCategoryWithDateIncome(const Accounts* incomeAccount, const QDateTime& startDate,
                                                                            const QDateTime& endDate, const Category* category);
// With the same account in both arguments, transfers into and out of it come back together, and
// the caller can tell the direction by comparing the accounts on each result.
Predicate<Transaction> iPad_fetchTransferByAccountWithDateAll(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                              const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchTransferByAccountWithDateExpense(const Accounts* expenseAccount, const QDateTime& startDate,
                                                                  const QDateTime& endDate);
Predicate<Transaction> iPad_fetchTransferByAccountWithDateIncome(const Accounts* incomeAccount, const QDateTime& startDate,
                                                                 const QDateTime& endDate);
Predicate<Transaction> iPad_fetchExpenseTransactionByCategoryWithDate(const QDateTime& startDate, const QDateTime& endDate,
                                                                      const Category* category);
Predicate<Transaction> iPad_fetchIncomeTransactionByCategoryWithDate(const QDateTime& startDate, const QDateTime& endDate,
                                                                     const Category* category);
// Amounts from this query can be added up without counting a split payment twice.
Predicate<Transaction> iPad_fetchExpenseSplitTransactionByDate(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchIncomeSplitTransactionByDate(const QDateTime& startDate, const QDateTime& endDate);
// The payee is matched by pointer, so it has to be the same object that the transaction returns
// from payee(). Accounts and categories in the other queries follow the same rule.
Predicate<Transaction> iPad_fetchExpenseSplitTransactionByDateWithPayee(const QDateTime& startDate, const QDateTime& endDate,
                                                                        const Payee* payee);
Predicate<Transaction> iPad_fetchIncomeSplitTransactionByDateWithPayee(const QDateTime& startDate, const QDateTime& endDate,
                                                                       const Payee* payee);

// The tablet register: the transactions of a range that are not split parts,
// narrowed by kind (all, expense, income), cleared state and, in the second
// group, one account.
Predicate<Transaction> iPad_fetchTransactionByDate(const QDateTime& startDate, const QDateTime& endDate);
// This query and the next divide the rows of iPad_fetchTransactionByDate() between them.
Predicate<Transaction> iPad_fetchTransactionByDateWithCleared(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchTransactionByDateWithUnCleared(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchExpenseTransactionByDate(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchExpenseTransactionByDateWithCleared(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchExpenseTransactionByDateWithUnCleared(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchIncomeTransactionByDate(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchIncomeTransactionByDateWithCleared(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchIncomeTransactionByDateWithUnCleared(const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchTranscationByAccountWithDate(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                              const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchTranscationByAccountWithDateCleared(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                                     const QDateTime& startDate, const QDateTime& endDate);
Predicate<Transaction> iPad_fetchTranscationByAccountWithDateUnCleared(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                                       const QDateTime& startDate, const QDateTime& endDate);
// Lists entries of type "expense" paid from the account; transfers out of it come from
// iPad_fetchTransferByAccountWithDateExpense().
Predicate<Transaction> iPad_fetchExpenseTranscationByAccountWithDate(const Accounts* expenseAccount, const QDateTime& startDate,
                                                                     const QDateTime& endDate);
Predicate<Transaction> iPad_fetchExpenseTranscationByAccountWithDateCleared(const Accounts* expenseAccount, const QDateTime& startDate,
                                                                            const QDateTime& endDate);
Predicate<Transaction> iPad_fetchExpenseTranscationByAccountWithDateUnCleared(const Accounts* expenseAccount, const QDateTime& startDate,
                                                                              const QDateTime& endDate);
// Lists entries of type "income" paid into the account, leaving transfers in to
// iPad_fetchTransferByAccountWithDateIncome().
Predicate<Transaction> iPad_fetchIncomeTranscationByAccountWithDate(const Accounts* incomeAccount, const QDateTime& startDate,
                                                                    const QDateTime& endDate);
Predicate<Transaction> iPad_fetchIncomeTranscationByAccountWithDateCleared(const Accounts* incomeAccount, const QDateTime& startDate,
                                                                           const QDateTime& endDate);
Predicate<Transaction> iPad_fetchIncomeTranscationByAccountWithDateUnCleared(const Accounts* incomeAccount, const QDateTime& startDate,
                                                                             const QDateTime& endDate);

} // namespace FetchTemplates
