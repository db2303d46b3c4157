#include "reports/ReportPickLists.h"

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

} // namespace ReportPickLists
