#include "services/StoreRepairs.h"

#include "model/AccountType.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "services/BudgetPeriods.h"
#include "services/BudgetRolloverRecount.h"
#include "services/CategoryTree.h"
#include "services/MaintenanceStore.h"
#include "store/Context.h"

#include <QStringList>

namespace {

// Only a single mismatching row is mended: several would mean the user made
// a category or type of that name, which is left alone.
template <class T>
void mendTheOnlyRow(const MaintenanceStore& store, const Predicate<T>& faulty, void (T::*mend)(const QString&),
                    const QString& value)
{
    const QList<T*> rows = store.context().template fetch<T>(faulty);
    if (rows.size() == 1)
        (rows.first()->*mend)(value);
}

struct ParentStyle
{
    QString icon;
    bool isSystemRecord;
};

// "Tax" and "Utilities" are seeded parents and come back as they were seeded.
ParentStyle styleOfParent(const QString& name)
{
    if (name == QLatin1String("Tax"))
        return {QStringLiteral("tax-fed.png"), true};
    if (name == QLatin1String("Utilities"))
        return {QStringLiteral("utilities.png"), true};
    return {QStringLiteral("uncategorized.png"), false};
}

} // namespace

namespace StoreRepairs {

void mendCategoryIcons(const MaintenanceStore& store)
{
    mendTheOnlyRow<Category>(store, FetchTemplates::fetchErrorRecord_Cash(), &Category::setIconName,
                             QStringLiteral("category_cash.png"));
    mendTheOnlyRow<Category>(store, FetchTemplates::fetchErrorRecord_Loan(), &Category::setIconName,
                             QStringLiteral("category_loan.png"));
}

void mendDebitCardName(const MaintenanceStore& store)
{
    mendTheOnlyRow<AccountType>(store, FetchTemplates::fetchErrorRecord_Name(), &AccountType::setTypeName,
                                QStringLiteral("Debit Card"));
}

void addMissingParentCategories(const MaintenanceStore& store)
{
    Context& context = store.context();
    const QList<Category*> children =
        context.fetch<Category>(FetchTemplates::fetchChildCategoy(), sortBy(&Category::categoryName));

    // The first child met of each missing parent gives the parent its type, so
    // that the parent is listed with its children.
    QStringList missing;
    QStringList types;
    for (const Category* child : children) {
        const QString parentName = CategoryTree::parentName(child->categoryName());
        if (parentName.isEmpty() || missing.contains(parentName)
            || context.count<Category>(FetchTemplates::fetchCategoryByName(parentName)) > 0)
            continue;
        missing << parentName;
        types << child->categoryType();
    }
    if (missing.isEmpty())
        return;

    for (int i = 0; i < missing.size(); ++i) {
        const ParentStyle style = styleOfParent(missing[i]);
        Category* parent = context.insert<Category>();
        parent->setCategoryName(missing[i]);
        parent->setIconName(style.icon);
        parent->setIsSystemRecord(style.isSystemRecord);
        parent->setHasBudget(false);
        parent->setIsDefault(false);
        if (!types[i].isEmpty())
            parent->setCategoryType(types[i]);
    }
}

void clearBudgetFlagsWithoutBudget(const MaintenanceStore& store)
{
    for (Category* category : store.context().fetch<Category>(FetchTemplates::fetchErrorRecord_Category()))
        category->setHasBudget(false);
}

void deleteBudgetsWithoutCategory(const MaintenanceStore& store)
{
    Context& context = store.context();
    // The budget's periods and their transfers go with it, so that no budget
    // keeps counting money moved to or from one that is gone.
    BudgetsToRecount otherSides;
    for (BudgetTemplate* budget : context.fetch<BudgetTemplate>(FetchTemplates::fetchErrorRecord_Budget())) {
        if (budget->category())
            continue;
        BudgetPeriods::deletePeriods(budget, otherSides);
        context.deleteObject(budget);
    }
    otherSides.recountAll();
}

} // namespace StoreRepairs
