/*
 * Fills a new store from two constant tables, one for account types and one for categories. Each
 * insert function walks its table in order and creates one object per row in the store's context,
 * copying the texts into it. Neither looks for rows that exist already, so a second call on the
 * same store would insert the whole set again. Neither saves, which is left to the caller.
 */
#include "services/StoreSeeding.h"

#include "model/AccountType.h"
#include "model/Category.h"
#include "services/MaintenanceStore.h"
#include "store/Context.h"

namespace {

struct AccountTypeRow
{
    const char* name;
    const char* icon;
};

// Some of these texts are repeated elsewhere and have to change together: "Debit Card" is also the
// name that StoreRepairs::mendDebitCardName writes.
constexpr AccountTypeRow kAccountTypes[] = {
    {"Asset", "asset.png"},
    {"Cash", "cash.png"},
    {"Checking", "checking.png"},
    {"Credit Card", "credit-card.png"},
    {"Debit Card", "Debt.png"},
    {"Investing/Retirement", "investing.png"},
    {"Loan", "loan.png"},
    {"Savings", "Saving.png"},
};

// Default stands for a row that is neither expense nor income; it sets the default flag and leaves
// the type text to NotSureType.
enum class Kind { Expense, Income, Default };

// The tree exists in the names alone, as no parent link is stored: "Auto: Gas" belongs to "Auto"
// by the part before the colon. A child row therefore needs a row for its parent, or
// StoreRepairs::addMissingParentCategories will create one. "House Hold" and "Utilities: Gas&
// Electric" are spelled as in StoreMigrations::toVersion101, which looks them up by name before
// adding them.
struct CategoryRow
{
    const char* name;
    Kind kind;
    const char* icon;
};

// In the order of insertion, which is not quite alphabetical.
constexpr CategoryRow kCategories[] = {
    {"Auto", Kind::Expense, "auto.png"},
    {"Auto: Gas", Kind::Expense, "auto_gas.png"},
    {"Auto: Registration", Kind::Expense, "auto_resiger.png"},
    {"Auto: Service", Kind::Expense, "auto_service.png"},
    {"Bank Charge", Kind::Expense, "bank_charge.png"},
    {"Bonus", Kind::Income, "bonus.png"},
    {"Cash", Kind::Expense, "category_cash.png"},
    {"Charity", Kind::Expense, "charity.png"},
    {"Childcare", Kind::Expense, "childcare.png"},
    {"Clothing", Kind::Expense, "clothing.png"},
    {"Credit Card Payment", Kind::Expense, "credit_card-payment.png"},
    {"Dining", Kind::Expense, "dinning.png"},
    {"Education", Kind::Expense, "education.png"},
    {"Entertainment", Kind::Expense, "entertainment.png"},
    {"Gifts", Kind::Expense, "gifts.png"},
    {"Groceries", Kind::Expense, "groceries.png"},
    {"Health & Fitness", Kind::Expense, "health_fitness.png"},
    {"Home Repair", Kind::Expense, "homerepair.png"},
    {"House Hold", Kind::Expense, "house_hold.png"},
    {"Insurance", Kind::Expense, "insurance.png"},
    {"Interest Exp", Kind::Expense, "interent.png"},
    {"IRA Contrib", Kind::Expense, "IRA-trib.png"},
    {"Loan", Kind::Expense, "category_loan.png"},
    {"Medical", Kind::Expense, "medical.png"},
    {"Misc", Kind::Expense, "misc.png"},
    {"Mortgage Payment", Kind::Expense, "mortgage.png"},
    {"Kids", Kind::Expense, "my_kids.png"},
    {"Pets", Kind::Expense, "my_pets.png"},
    {"Not Sure", Kind::Default, "uncategorized.png"},
    {"Rent", Kind::Expense, "rent.png"},
    {"Salary", Kind::Income, "salary.png"},
    {"Savings Deposit", Kind::Income, "savings-deposit.png"},
    {"Tax", Kind::Expense, "tax-fed.png"},
    {"Tax: Fed", Kind::Expense, "tax-fed.png"},
    {"Tax: Medicare", Kind::Expense, "medicare.png"},
    {"Tax: Other", Kind::Expense, "tax-other.png"},
    {"Tax: Property", Kind::Expense, "tax-property.png"},
    {"Tax: SDI", Kind::Expense, "SDI.png"},
    {"Tax: Soc Sec", Kind::Expense, "soc-sec.png"},
    {"Tax: State", Kind::Expense, "tax-state.png"},
    {"Travel", Kind::Expense, "travel.png"},
    {"Utilities", Kind::Expense, "utilities.png"},
    {"Utilities: Cable TV", Kind::Expense, "cable-TV.png"},
    {"Utilities: Garbage & Recycling", Kind::Expense, "Garbage-&-Recycling.png"},
    {"Utilities: Gas& Electric", Kind::Expense, "utility_gas.png"},
    {"Utilities: Internet", Kind::Expense, "interent.png"},
    {"Utilities: Telephone", Kind::Expense, "telephone.png"},
    {"Utilities: Water", Kind::Expense, "water.png"},
};

} // namespace

namespace StoreSeeding {

void insertAccountTypes(const MaintenanceStore& store)
{
    for (const AccountTypeRow& row : kAccountTypes) {
        AccountType* type = store.context().insert<AccountType>();
        type->setTypeName(QString::fromUtf8(row.name));
        type->setIconName(QString::fromUtf8(row.icon));
        // Set on all the account types, unlike the categories, where the flag singles out one row.
        type->setIsDefault(true);
    }
}

void insertCategories(const MaintenanceStore& store, NotSureType notSureType)
{
    for (const CategoryRow& row : kCategories) {
        Category* category = store.context().insert<Category>();
        category->setCategoryName(QString::fromUtf8(row.name));
        category->setIconName(QString::fromUtf8(row.icon));
        // No budget exists for a seeded category yet, and a flag set without one would be cleared
        // again by StoreRepairs::clearBudgetFlagsWithoutBudget.
        category->setHasBudget(false);
        category->setIsSystemRecord(true);
        // True for "Not Sure" alone, the one row of Kind::Default; a second such row would give
        // the store two default categories.
        category->setIsDefault(row.kind == Kind::Default);
        switch (row.kind) {
        case Kind::Expense: category->setCategoryType(QStringLiteral("EXPENSE")); break;
        case Kind::Income: category->setCategoryType(QStringLiteral("INCOME")); break;
        case Kind::Default:
            // With Absent the setter is not called at all, so the type stays as the insert left
            // it.
            if (notSureType == NotSureType::EmptyText)
                category->setCategoryType(QString());
            break;
        }
    }
}

} // namespace StoreSeeding
