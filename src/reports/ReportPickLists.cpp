/*
 * Builds the tick lists of accounts, categories and budgets from the store, each record in a
 * holder of its own that starts ticked. A list built anew is then passed to keepTicks with the one
 * it replaces, which copies the old ticks across in place and leaves the new order and membership
 * as they are.
 */
#include "reports/ReportPickLists.h"

#include <QHash>

#include "model/Accounts.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "store/Context.h"

namespace ReportPickLists {

namespace {

CategorySelectList ticked(const QList<Category*>& categories)
{
    CategorySelectList list;
    for (Category* category : categories)
        list.append(std::make_shared<CategorySelect>(CategorySelect{category, true, {}, {}}));
    return list;
}

// Records are matched by address alone, so a renamed one keeps its tick and the old list's records
// are not read through. With A unticked and B ticked before, a rebuilt list of A and C comes out
// with A unticked and C ticked.
template <class List, class RecordOf>
void carryTicks(List& rebuilt, const List& before, RecordOf recordOf)
{
    QHash<const void*, bool> ticks;
    for (const auto& holder : before)
        ticks.insert(recordOf(*holder), holder->isSelect);
    // The default of true is what ticks a record that the old list did not have.
    for (const auto& holder : rebuilt)
        holder->isSelect = ticks.value(recordOf(*holder), true);
}

// A budget without a category gets an empty name here, which spares the sort a null pointer and
// puts such budgets ahead of the named ones.
QString budgetName(const BudgetTemplate* budget)
{
    return budget->category() ? budget->category()->categoryName() : QString();
}

} // namespace

AccountSelectList accounts(const Context* context)
{
    AccountSelectList list;
    if (!context)
        return list;
    for (Accounts* account : context->fetch<Accounts>({}, sortBy(&Accounts::accName)))
        list.append(std::make_shared<AccountSelect>(AccountSelect{account, true}));
    return list;
}

CategorySelectList categories(const Context* context)
{
    if (!context)
        return {};
    return ticked(context->fetch<Category>(FetchTemplates::ipad_fetchAllCategory(), sortBy(&Category::categoryName)));
}

CategorySelectList categoriesWithBills(const Context* context)
{
    if (!context)
        return {};
    // The filter looks at each category's own bills only; a parent whose children alone have bills
    // is left out.
    return ticked(context->fetch<Category>([](const Category* c) { return !c->billItem().isEmpty(); },
                                           sortBy(&Category::categoryName)));
}

BudgetSelectList budgets(const Context* context)
{
    BudgetSelectList list;
    if (!context)
        return list;
    const auto byCategoryName = [](const BudgetTemplate* a, const BudgetTemplate* b) {
        return budgetName(a) < budgetName(b);
    };
    for (BudgetTemplate* budget : context->fetch<BudgetTemplate>({}, byCategoryName))
        list.append(std::make_shared<BudgetSelect>(BudgetSelect{budget, true}));
    return list;
}

void keepTicks(AccountSelectList& rebuilt, const AccountSelectList& before)
{
    carryTicks(rebuilt, before, [](const AccountSelect& s) -> const void* { return s.accounts; });
}

void keepTicks(CategorySelectList& rebuilt, const CategorySelectList& before)
{
    carryTicks(rebuilt, before, [](const CategorySelect& s) -> const void* { return s.category; });
}

void keepTicks(BudgetSelectList& rebuilt, const BudgetSelectList& before)
{
    carryTicks(rebuilt, before, [](const BudgetSelect& s) -> const void* { return s.budgetTemplate; });
}

} // namespace ReportPickLists
