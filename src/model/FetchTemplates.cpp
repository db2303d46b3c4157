/*
 * Builds the filters that select categories, payees, budgets, account types and transactions. Many
 * public functions just choose fixed arguments for a few builders in the unnamed namespace, which
 * return a lambda that tests one record at a time. Arguments are captured by value, so a filter
 * can outlive the dates and strings it was made from; accounts, categories and payees are held as
 * pointers that are compared and not dereferenced. Splits are treated in different ways: register
 * filters keep the whole and drop its parts, the parts filters do the reverse, and some filters
 * test neither.
 */
#include "model/FetchTemplates.h"

#include <limits>

#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"

namespace FetchTemplates {

namespace {

// Transaction types are compared in lower case, unlike the "EXPENSE" and "INCOME" of
// Category::categoryType(). QString comparison is case-sensitive, so one set can't stand in for
// the other.
const QString kExpense = QStringLiteral("expense");
const QString kIncome = QStringLiteral("income");
const QString kTransfer = QStringLiteral("transfer");

// A date range with both ends included, compared in whole seconds.
struct Range
{
    qint64 start;
    qint64 end;

    // An invalid date becomes the smallest or largest qint64, so contains() needs no special case
    // for an open end. An end at midnight on 31 January takes in just the first second of that
    // day; pass 23:59:59 to cover the whole day.
    Range(const QDateTime& from, const QDateTime& to)
        : start(from.isValid() ? from.toSecsSinceEpoch() : std::numeric_limits<qint64>::min())
        , end(to.isValid() ? to.toSecsSinceEpoch() : std::numeric_limits<qint64>::max())
    {
    }

    bool contains(const Transaction* t) const
    {
        // A transaction with no date fails even when both ends are open, so a range made from two
        // invalid dates is still narrower than no range at all.
        if (!t->hasValue(Transaction::Attr::dateTime))
            return false;
        const qint64 s = t->dateTimeSeconds();
        return s >= start && s <= end;
    }
};

// One colon anywhere is enough: "Food: Lunch" is a child, "Food" is not.
bool isChildName(const QString& name) { return name.contains(QLatin1Char(':')); }

// The default category carries no type and belongs to both lists.
bool isExpenseCategory(const Category* c)
{
    return c->categoryType() == QLatin1String("EXPENSE") || c->categoryType().isEmpty();
}
bool isIncomeCategory(const Category* c)
{
    return c->categoryType() == QLatin1String("INCOME") || c->categoryType().isEmpty();
}

// A split is a parent transaction with child transactions for its parts. An unsplit transaction is
// neither child nor parent, so it passes the split test of both the register filters and the parts
// filters.
bool isSplitChild(const Transaction* t) { return t->parTransaction() != nullptr; }
bool isSplitParent(const Transaction* t) { return !t->childTransactions().isEmpty(); }
bool touchesAccount(const Transaction* t, const Accounts* incomeAccount, const Accounts* expenseAccount)
{
    // One matching end is enough, so passing the same account twice finds money going both ways. A
    // null argument matches transactions whose own pointer on that side is null, which is why the
    // one-sided queries go through onAccountSide() with a definite side.
    return t->incomeAccount() == incomeAccount || t->expenseAccount() == expenseAccount;
}

// Used in two ways: as the transaction type in matches() and as the side of the account in
// onAccountSide().
enum class Kind { All, Expense, Income };
enum class Cleared { All, Yes, No };

// Money going out of (Expense) or into (Income) the account, or either (All).
bool onAccountSide(const Transaction* t, Kind side, const Accounts* incomeAccount, const Accounts* expenseAccount)
{
    switch (side) {
    case Kind::Expense:
        return t->expenseAccount() == expenseAccount;
    case Kind::Income:
        return t->incomeAccount() == incomeAccount;
    case Kind::All:
        break;
    }
    return touchesAccount(t, incomeAccount, expenseAccount);
}

bool matches(const Transaction* t, Kind kind, Cleared cleared)
{
    // Kind::All accepts transfers as well as expenses and income; the other two compare the stored
    // type and so reject transfers.
    if (kind == Kind::Expense && t->transactionType() != kExpense)
        return false;
    if (kind == Kind::Income && t->transactionType() != kIncome)
        return false;
    if (cleared == Cleared::Yes && !t->isClear())
        return false;
    if (cleared == Cleared::No && t->isClear())
        return false;
    return true;
}

// The tablet register: rows of a range that are not split parts.
Predicate<Transaction> registerRows(const QDateTime& startDate, const QDateTime& endDate, Kind kind, Cleared cleared)
{
    Range range(startDate, endDate);
    // For an expense of 100 split into 60 and 40, this gives the one row of 100.
    return [=](const Transaction* t) { return range.contains(t) && !isSplitChild(t) && matches(t, kind, cleared); };
}

Predicate<Transaction> accountRegisterRows(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                           const QDateTime& startDate, const QDateTime& endDate, Kind kind, Cleared cleared)
{
    // This applies the date, split, type and cleared tests, and the lambda adds the account. With
    // Kind::Expense a transfer out of the account passes the side test but is then rejected by its
    // type, so the expense register lists no transfers.
    Predicate<Transaction> rows = registerRows(startDate, endDate, kind, cleared);
    return [=](const Transaction* t) { return onAccountSide(t, kind, incomeAccount, expenseAccount) && rows(t); };
}

// The tablet account module's rows of one category on one side of the account.
Predicate<Transaction> accountCategoryRows(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                           const QDateTime& startDate, const QDateTime& endDate,
                                           const Category* category, Kind side)
{
    Range range(startDate, endDate);
    // Neither type nor splitting is tested: whole transactions and parts alike pass on their own
    // category, account and date.
    return [=](const Transaction* t) {
        return t->category() == category && onAccountSide(t, side, incomeAccount, expenseAccount) && range.contains(t);
    };
}

Predicate<Transaction> accountTransfers(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                        const QDateTime& startDate, const QDateTime& endDate, Kind side)
{
    Range range(startDate, endDate);
    return [=](const Transaction* t) {
        // The side picks the direction. A transfer from A to B passes as Expense for A and as
        // Income for B; with Kind::All it passes for either one, if that account is given for both
        // ends.
        return t->transactionType() == kTransfer && onAccountSide(t, side, incomeAccount, expenseAccount)
               && range.contains(t);
    };
}

Predicate<Transaction> typedInCategory(const QString& type, const Category* category, const QDateTime& startDate,
                                       const QDateTime& endDate)
{
    Range range(startDate, endDate);
    // The type has to match exactly, so a transfer filed under the category is left out, though
    // fetchBudgetTrsaction() would let it through.
    return [=](const Transaction* t) { return t->category() == category && t->transactionType() == type && range.contains(t); };
}

Predicate<Transaction> typedPartsInRange(const QString& type, const QDateTime& startDate, const QDateTime& endDate)
{
    Range range(startDate, endDate);
    // Drops the split parent and keeps its parts, so amounts add up once: 100 split into 60 and 40
    // gives 60 + 40, where keeping the parent too would give 200. Each part is tested on its own
    // type and date.
    return [=](const Transaction* t) { return t->transactionType() == type && range.contains(t) && !isSplitParent(t); };
}

Predicate<Transaction> typedPartsOfPayee(const QString& type, const QDateTime& startDate, const QDateTime& endDate,
                                         const Payee* payee)
{
    Predicate<Transaction> parts = typedPartsInRange(type, startDate, endDate);
    // The payee is compared on the part itself and not on its parent. Null selects transactions
    // whose payee() is null.
    return [=](const Transaction* t) { return t->payee() == payee && parts(t); };
}

Predicate<Category> categoryNamed(const QString& name, const QString& icon)
{
    // Selects records that have the name but another icon. Once the icon is the given one the
    // record drops out, so setting it and fetching again doesn't return the same record.
    return [=](const Category* c) { return c->categoryName() == name && c->iconName() != icon; };
}

} // namespace

// Maintenance and lookup

Predicate<Category> fetchErrorRecord_Cash()
{
    return categoryNamed(QStringLiteral("Cash"), QStringLiteral("category_cash.png"));
}

Predicate<Category> fetchErrorRecord_Loan()
{
    return categoryNamed(QStringLiteral("Loan"), QStringLiteral("category_loan.png"));
}

Predicate<AccountType> fetchErrorRecord_Name()
{
    return [](const AccountType* t) {
        return t->iconName() == QLatin1String("Debt.png") && t->typeName() != QLatin1String("Debit Card");
    };
}

Predicate<Category> fetchErrorRecord_Category()
{
    // Catches a flag with no budget behind it. The opposite case, a template linked while
    // hasBudget is false, isn't returned.
    return [](const Category* c) { return c->hasBudget() && !c->budgetTemplate(); };
}

Predicate<BudgetTemplate> fetchErrorRecord_Budget()
{
    return [](const BudgetTemplate*) { return true; };
}

Predicate<Category> fetchChildCategoy()
{
    return [](const Category* c) { return isChildName(c->categoryName()); };
}

Predicate<Category> fetchCategoryByName(const QString& cName)
{
    // Matches the full name exactly, including case, so a child needs its parent's part: "Food:
    // Lunch", not "Lunch".
    return [=](const Category* c) { return c->categoryName() == cName; };
}

Predicate<Category> fetchAllChildCategoyByName(const QString& cName)
{
    // The colon ends the parent's name: "Food:" matches "Food: Lunch" but neither "Food" itself
    // nor "Foodstuff". The string is built once and copied into the lambda.
    const QString prefix = cName + QLatin1Char(':');
    return [=](const Category* c) { return c->categoryName().startsWith(prefix); };
}

Predicate<Transaction> fetchBudgetTrsaction(const Category* iCategory, const QDateTime& startDate, const QDateTime& endDate)
{
    Range range(startDate, endDate);
    // Takes transactions filed under this very category and not those of its children, whatever
    // their type, cleared state or place in a split.
    return [=](const Transaction* t) { return t->category() == iCategory && range.contains(t); };
}

Predicate<Transaction> getAllRuleTransactions()
{
    return [](const Transaction* t) {
        // Two stored forms mean no recurrence, an empty string and "No Recurring"; testing just
        // one would let the other through as a rule.
        return !t->recurringType().isEmpty() && t->recurringType() != QLatin1String("No Recurring");
    };
}

// Category and payee lists

Predicate<Category> fetchCategory()
{
    return [](const Category*) { return true; };
}

Predicate<Category> ipad_fetchAllCategory()
{
    return [](const Category*) { return true; };
}

Predicate<Category> fetchExpenseCategory()
{
    // Typeless categories come back here and from fetchIncomeCategory() too, so joining both lists
    // can give duplicates.
    return [](const Category* c) { return isExpenseCategory(c); };
}

Predicate<Category> fetchIncomeCategory()
{
    return [](const Category* c) { return isIncomeCategory(c); };
}

Predicate<Category> fetchExpenseActiveCategory()
{
    // Looks at the category's own transactions: "Food" with records only under "Food: Lunch"
    // doesn't pass.
    return [](const Category* c) { return isExpenseCategory(c) && !c->transactions().isEmpty(); };
}

Predicate<Category> fetchIncomeActiveCategory()
{
    return [](const Category* c) { return isIncomeCategory(c) && !c->transactions().isEmpty(); };
}

Predicate<Category> fetchParentExpenseCategory()
{
    // Parent here means a name without a colon, whether or not a child exists.
    return [](const Category* c) { return isExpenseCategory(c) && !isChildName(c->categoryName()); };
}

Predicate<Category> fetchParentIncomeCategory()
{
    return [](const Category* c) { return isIncomeCategory(c) && !isChildName(c->categoryName()); };
}

Predicate<Category> fetchParentCategoy()
{
    return [](const Category* c) { return !isChildName(c->categoryName()); };
}

Predicate<Category> fetchDefaultCategory()
{
    // Goes by the stored flag and not by the empty type that the expense and income filters look
    // for.
    return [](const Category* c) { return c->isDefault(); };
}

Predicate<Category> fetchUnBudgetCategory()
{
    // Tests the stored flag and not the link, so a category whose flag is set but whose template
    // is null is left out; fetchErrorRecord_Category() finds that one.
    return [](const Category* c) { return !c->hasBudget(); };
}

Predicate<Category> ipad_fetchAllHasTranCategory()
{
    return [](const Category* c) { return !c->transactions().isEmpty(); };
}

Predicate<Payee> ipad_fetchAllHasTranPayee()
{
    return [](const Payee* p) { return !p->transaction().isEmpty(); };
}

// Budgets

Predicate<BudgetTemplate> fetchOldStyleBudget()
{
    // The flag divides the templates in two: a template passes either this filter or
    // fetchNewStyleBudget(), not both.
    return [](const BudgetTemplate* b) { return !b->isNew(); };
}

Predicate<BudgetTemplate> fetchNewStyleBudget()
{
    return [](const BudgetTemplate* b) { return b->isNew(); };
}

// Transactions

Predicate<Transaction> getAllTranscations()
{
    // Includes split parents along with their parts, so adding up amounts from this filter counts
    // a split twice.
    return [](const Transaction*) { return true; };
}

Predicate<Transaction> getAllTranscationsWithDate(const QDateTime& startDate, const QDateTime& endDate)
{
    // Leaves out split parts and undated transactions, so it can return fewer than
    // getAllTranscations() even when both dates are invalid.
    return registerRows(startDate, endDate, Kind::All, Cleared::All);
}

Predicate<Transaction> fetchTransactionByDate(const QDateTime& startDate, const QDateTime& endDate)
{
    // Every payment once: a split through its parts, which carry the categories.
    Range range(startDate, endDate);
    return [=](const Transaction* t) { return range.contains(t) && !isSplitParent(t); };
}

Predicate<Transaction> getAllTranscationByAccountForParent(const Accounts* incomeAccount, const Accounts* expenseAccount)
{
    // No date range is applied, so undated transactions pass too.
    return [=](const Transaction* t) { return touchesAccount(t, incomeAccount, expenseAccount) && !isSplitChild(t); };
}

Predicate<Transaction> getAllTransfromAccountforparent()
{
    // Tests neither account nor type: transfers, expenses and income pass alike, as long as they
    // aren't split parts.
    return [](const Transaction* t) { return !isSplitChild(t); };
}

Predicate<Transaction> iPad_fetchTransactionByDateSplit(const QDateTime& startDate, const QDateTime& endDate)
{
    return fetchTransactionByDate(startDate, endDate);
}

Predicate<Transaction> iPad_fetchTranscationByAccountWithDateSplit(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                                   const QDateTime& startDate, const QDateTime& endDate)
{
    Range range(startDate, endDate);
    return [=](const Transaction* t) {
        // The account is compared on each part itself, since the parent that stands for the whole
        // is dropped.
        return touchesAccount(t, incomeAccount, expenseAccount) && range.contains(t) && !isSplitParent(t);
    };
}

Predicate<Transaction> iPad_fetchTranscationByCategoryWithDate(const QDateTime& startDate, const QDateTime& endDate,
                                                               const Category* category)
{
    return fetchBudgetTrsaction(category, startDate, endDate);
}

Predicate<Transaction> iPad_fetchTranscationByAccountCategoryWithDateAll(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                                         const QDateTime& startDate, const QDateTime& endDate,
                                                                         const Category* category)
{
    return accountCategoryRows(incomeAccount, expenseAccount, startDate, endDate, category, Kind::All);
}

Predicate<Transaction> iPad_fetchTranscationByAccountCategoryWithDateExpense(const Accounts* expenseAccount, const QDateTime& startDate,
                                                                             const QDateTime& endDate, const Category* category)
{
    // The nullptr is a filler: Kind::Expense keeps onAccountSide() from comparing it. With
    // Kind::All it would match each transaction that has no income account.
    return accountCategoryRows(nullptr, expenseAccount, startDate, endDate, category, Kind::Expense);
}

Predicate<Transaction> iPad_fetchTranscationByAccountCategoryWithDateIncome(const Accounts* incomeAccount, const QDateTime& startDate,
                                                                            const QDateTime& endDate, const Category* category)
{
    return accountCategoryRows(incomeAccount, nullptr, startDate, endDate, category, Kind::Income);
}

Predicate<Transaction> iPad_fetchTransferByAccountWithDateAll(const Accounts* incomeAccount, const Accounts* expenseAccount,
                                                              const QDateTime& startDate, const QDateTime& endDate)
{
    return accountTransfers(incomeAccount, expenseAccount, startDate, endDate, Kind::All);
}

Predicate<Transaction> iPad_fetchTransferByAccountWithDateExpense(const Accounts* expenseAccount, const QDateTime& startDate,
                                                                  const QDateTime& endDate)
{
    return accountTransfers(nullptr, expenseAccount, startDate, endDate, Kind::Expense);
}

Predicate<Transaction> iPad_fetchTransferByAccountWithDateIncome(const Accounts* incomeAccount, const QDateTime& startDate,
                                                                 const QDateTime& endDate)
{
    return accountTransfers(incomeAccount, nullptr, startDate, endDate, Kind::Income);
}

Predicate<Transaction> iPad_fetchExpenseTransactionByCategoryWithDate(const QDateTime& startDate, const QDateTime& endDate,
                                                                      const Category* category)
{
    // Goes by the type of the transaction and not of the category, so an income entry filed under
    // an expense category is left out.
    return typedInCategory(kExpense, category, startDate, endDate);
}

Predicate<Transaction> iPad_fetchIncomeTransactionByCategoryWithDate(const QDateTime& startDate, const QDateTime& endDate,
                                                                     const Category* category)
{
    return typedInCategory(kIncome, category, startDate, endDate);
}

Predicate<Transaction> iPad_fetchExpenseSplitTransactionByDate(const QDateTime& startDate, const QDateTime& endDate)
{
    return typedPartsInRange(kExpense, startDate, endDate);
}

Predicate<Transaction> iPad_fetchIncomeSplitTransactionByDate(const QDateTime& startDate, const QDateTime& endDate)
{
    return typedPartsInRange(kIncome, startDate, endDate);
}

Predicate<Transaction> iPad_fetchExpenseSplitTransactionByDateWithPayee(const QDateTime& startDate, const QDateTime& endDate,
                                                                        const Payee* payee)
{
    return typedPartsOfPayee(kExpense, startDate, endDate, payee);
}

Predicate<Transaction> iPad_fetchIncomeSplitTransactionByDateWithPayee(const QDateTime& startDate, const QDateTime& endDate,
                                                                       const Payee* payee)
{
    return typedPartsOfPayee(kIncome, startDate, endDate, payee);
}

// The tablet register

Predicate<Transaction> iPad_fetchTransactionByDate(const QDateTime& s, const QDateTime& e)
{
    return registerRows(s, e, Kind::All, Cleared::All);
}
Predicate<Transaction> iPad_fetchTransactionByDateWithCleared(const QDateTime& s, const QDateTime& e)
{
    return registerRows(s, e, Kind::All, Cleared::Yes);
}
Predicate<Transaction> iPad_fetchTransactionByDateWithUnCleared(const QDateTime& s, const QDateTime& e)
{
    // Yes and No divide the rows of Cleared::All between them, so the cleared and uncleared
    // registers together make up the full one.
    return registerRows(s, e, Kind::All, Cleared::No);
}
Predicate<Transaction> iPad_fetchExpenseTransactionByDate(const QDateTime& s, const QDateTime& e)
{
    return registerRows(s, e, Kind::Expense, Cleared::All);
}
Predicate<Transaction> iPad_fetchExpenseTransactionByDateWithCleared(const QDateTime& s, const QDateTime& e)
{
    return registerRows(s, e, Kind::Expense, Cleared::Yes);
}
Predicate<Transaction> iPad_fetchExpenseTransactionByDateWithUnCleared(const QDateTime& s, const QDateTime& e)
{
    return registerRows(s, e, Kind::Expense, Cleared::No);
}
Predicate<Transaction> iPad_fetchIncomeTransactionByDate(const QDateTime& s, const QDateTime& e)
{
    return registerRows(s, e, Kind::Income, Cleared::All);
}
Predicate<Transaction> iPad_fetchIncomeTransactionByDateWithCleared(const QDateTime& s, const QDateTime& e)
{
    return registerRows(s, e, Kind::Income, Cleared::Yes);
}
Predicate<Transaction> iPad_fetchIncomeTransactionByDateWithUnCleared(const QDateTime& s, const QDateTime& e)
{
    return registerRows(s, e, Kind::Income, Cleared::No);
}
Predicate<Transaction> iPad_fetchTranscationByAccountWithDate(const Accounts* i, const Accounts* x, const QDateTime& s, const QDateTime& e)
{
    // Transfers pass here, unlike in the expense and income versions below, which test the type as
    // well as the side.
    return accountRegisterRows(i, x, s, e, Kind::All, Cleared::All);
}
Predicate<Transaction> iPad_fetchTranscationByAccountWithDateCleared(const Accounts* i, const Accounts* x, const QDateTime& s, const QDateTime& e)
{
    return accountRegisterRows(i, x, s, e, Kind::All, Cleared::Yes);
}
Predicate<Transaction> iPad_fetchTranscationByAccountWithDateUnCleared(const Accounts* i, const Accounts* x, const QDateTime& s, const QDateTime& e)
{
    return accountRegisterRows(i, x, s, e, Kind::All, Cleared::No);
}
Predicate<Transaction> iPad_fetchExpenseTranscationByAccountWithDate(const Accounts* x, const QDateTime& s, const QDateTime& e)
{
    return accountRegisterRows(nullptr, x, s, e, Kind::Expense, Cleared::All);
}
Predicate<Transaction> iPad_fetchExpenseTranscationByAccountWithDateCleared(const Accounts* x, const QDateTime& s, const QDateTime& e)
{
    return accountRegisterRows(nullptr, x, s, e, Kind::Expense, Cleared::Yes);
}
Predicate<Transaction> iPad_fetchExpenseTranscationByAccountWithDateUnCleared(const Accounts* x, const QDateTime& s, const QDateTime& e)
{
    return accountRegisterRows(nullptr, x, s, e, Kind::Expense, Cleared::No);
}
Predicate<Transaction> iPad_fetchIncomeTranscationByAccountWithDate(const Accounts* i, const QDateTime& s, const QDateTime& e)
{
    // The account is matched as the receiving side and the type must be "income", so a transfer
    // into the account isn't listed; iPad_fetchTransferByAccountWithDateIncome() gives those.
    return accountRegisterRows(i, nullptr, s, e, Kind::Income, Cleared::All);
}
Predicate<Transaction> iPad_fetchIncomeTranscationByAccountWithDateCleared(const Accounts* i, const QDateTime& s, const QDateTime& e)
{
    return accountRegisterRows(i, nullptr, s, e, Kind::Income, Cleared::Yes);
}
Predicate<Transaction> iPad_fetchIncomeTranscationByAccountWithDateUnCleared(const Accounts* i, const QDateTime& s, const QDateTime& e)
{
    return accountRegisterRows(i, nullptr, s, e, Kind::Income, Cleared::No);
}

} // namespace FetchTemplates
