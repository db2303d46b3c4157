/*
 * Brings the data of an existing store forward, with the stamp text as both guard and record. Each
 * migration reads the stamp, leaves if its version is already reached, writes the new text and
 * then changes rows in the same context. toVersion101 has to run before toVersion102, which
 * accepts any text but its own: a store stamped 1.0.2 first would be turned away by toVersion101
 * and not get the two categories.
 */
#include "services/StoreMigrations.h"

#include "model/ApplicationDBVersion.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "services/BudgetRolloverRecount.h"
#include "services/MaintenanceStore.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

namespace {

const QString kVersion101 = QStringLiteral("1.0.1");
const QString kVersion102 = QStringLiteral("1.0.2");

// The store's version stamp, when it has exactly one.
ApplicationDBVersion* theStamp(const Context& context)
{
    const QList<ApplicationDBVersion*> stamps = context.fetch<ApplicationDBVersion>();
    return stamps.size() == 1 ? stamps.first() : nullptr;
}

void addExpenseCategoryUnlessNamed(Context& context, const QString& name, const QString& icon)
{
    // An existing category of this name stays as it is, icon and type included.
    if (context.count<Category>(FetchTemplates::fetchCategoryByName(name)) > 0)
        return;
    Category* category = context.insert<Category>();
    category->setCategoryName(name);
    category->setIconName(icon);
    category->setCategoryType(QStringLiteral("EXPENSE"));
    category->setHasBudget(false);
    category->setIsSystemRecord(true);
    category->setIsDefault(false);
}

QString categoryNameOf(const BudgetTemplate* budget)
{
    // A budget without a category yields a null name, which sorts ahead of the named ones.
    return budget->category() ? budget->category()->categoryName() : QString();
}

} // namespace

namespace StoreMigrations {

void toVersion101(const MaintenanceStore& store)
{
    Context& context = store.context();
    ApplicationDBVersion* stamp = theStamp(context);
    // 1.0.2 is tested as well, or a later store would be set back to 1.0.1.
    if (!stamp || stamp->versionNumber() == kVersion101 || stamp->versionNumber() == kVersion102)
        return;
    stamp->setVersionNumber(kVersion101);
    addExpenseCategoryUnlessNamed(context, QStringLiteral("House Hold"), QStringLiteral("house_hold.png"));
    addExpenseCategoryUnlessNamed(context, QStringLiteral("Utilities: Gas& Electric"), QStringLiteral("utility_gas.png"));
}

void toVersion102(const MaintenanceStore& store)
{
    Context& context = store.context();
    ApplicationDBVersion* stamp = theStamp(context);
    if (!stamp || stamp->versionNumber() == kVersion102)
        return;
    stamp->setVersionNumber(kVersion102);
    const QList<BudgetTemplate*> budgets = context.fetch<BudgetTemplate>(
        {}, [](const BudgetTemplate* a, const BudgetTemplate* b) { return categoryNameOf(a) < categoryNameOf(b); });
    for (BudgetTemplate* budget : budgets)
        BudgetRolloverRecount::recount(budget);
    // Comes after the stamp is written, since the helper has to pick up the new text.
    store.zvnc().setDBVerString(context);
}

} // namespace StoreMigrations
