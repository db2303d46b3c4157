/*
 * Holds the state and rules of the category editor, for adding and editing on phone and tablet.
 * open() fills the fields from the category, the user's choices change them, and newFullName()
 * joins them into the one stored name that validate() checks and save() writes. A parent is known
 * either as a chosen object or only by its name in the label, so the methods consider both. save()
 * does not call validate(), so the caller has to do that first.
 */
#include "categories/CategoryEditForm.h"

#include "model/Category.h"
#include "screens/Session.h"
#include "services/CategoryTree.h"
#include "services/NameRule.h"
#include "store/Context.h"

const QStringList& CategoryEditForm::iconArray()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList names{
        QStringLiteral("uncategorized.png"),    QStringLiteral("airplane.png"),
        QStringLiteral("auto.png"),             QStringLiteral("auto_gas.png"),
        QStringLiteral("auto_service.png"),     QStringLiteral("bank_charge.png"),
        QStringLiteral("bonus.png"),            QStringLiteral("bus.png"),
        QStringLiteral("charity.png"),          QStringLiteral("childcare.png"),
        QStringLiteral("clothing.png"),         QStringLiteral("credit_card-payment.png"),
        QStringLiteral("dinning.png"),          QStringLiteral("education.png"),
        QStringLiteral("entertainment.png"),    QStringLiteral("gifts.png"),
        QStringLiteral("groceries.png"),        QStringLiteral("health_fitness.png"),
        QStringLiteral("homerepair.png"),       QStringLiteral("house_hold.png"),
        QStringLiteral("insurance.png"),        QStringLiteral("interent.png"),
        QStringLiteral("IRA-trib.png"),         QStringLiteral("medical.png"),
        QStringLiteral("misc.png"),             QStringLiteral("mortgage.png"),
        QStringLiteral("my_kids.png"),          QStringLiteral("my_pets.png"),
        QStringLiteral("rent.png"),             QStringLiteral("salary.png"),
        QStringLiteral("tax-fed.png"),          QStringLiteral("travel.png"),
        QStringLiteral("utilities.png"),        QStringLiteral("cable-TV.png"),
        QStringLiteral("Garbage-&-Recycling.png"), QStringLiteral("utility_gas.png"),
        QStringLiteral("interent.png"),         QStringLiteral("telephone.png"),
        QStringLiteral("water.png"),
    };
    return names;
}

QString CategoryEditForm::placeholder() const
{
    switch (m_editor) {
    case Editor::PhoneSettings:
        return QStringLiteral("Select Parent");
    case Editor::TabletSettings:
        return QStringLiteral("Parent Category");
    case Editor::Phone:
    case Editor::TabletEntry:
        break;
    }
    return QStringLiteral("Select Parent Category");
}

QString CategoryEditForm::title() const
{
    return isAdding() ? QStringLiteral("New Category") : QStringLiteral("Edit Category");
}

// Resets the form for a new category or the one being edited. On the phone isIncome is left alone,
// and save() does not write the type there either.
void CategoryEditForm::open()
{
    selectPCategory = nullptr;
    const bool editing = !isAdding() && categories;
    const QString name = editing ? categories->categoryName() : QString();
    iconName = editing ? categories->iconName() : newCategoryIcon();
    if (isTablet())
        isIncome = editing ? categories->categoryType() == QLatin1String("INCOME") : !isExpense;
    // "Auto: Gas" gives the own name "Gas" and the parent label "Auto". selectPCategory stays
    // null, so this parent is known by name only until the user picks one.
    if (CategoryTree::splitsIntoParentAndChild(name)) {
        nameText = CategoryTree::shownOwnName(name);
        suCategoryNameLabel = CategoryTree::parentName(name);
    } else {
        nameText = name;
        suCategoryNameLabel = placeholder();
    }
    // True only when an existing top-level category is edited; rows() then leaves out the parent
    // row.
    isEditParCate = editing && !CategoryTree::splitsIntoParentAndChild(name);
}

// With a parent row, the phone shows Name, Icon, Parent and the tablet Name, Parent, Type, Icon.
// The order of the appends is the order of the rows.
QList<CategoryEditForm::Row> CategoryEditForm::rows() const
{
    QList<Row> shown{Row::Name};
    if (!isTablet())
        shown << Row::Icon;
    if (!isEditParCate)
        shown << Row::Parent;
    if (isTablet())
        shown << Row::Type << Row::Icon;
    return shown;
}

void CategoryEditForm::chooseParent(Category* parent)
{
    selectPCategory = parent;
    suCategoryNameLabel = parent ? parent->categoryName() : placeholder();
}

void CategoryEditForm::categoryRemoved(const Category* removed, const QString& removedName)
{
    // The name is compared as well because a parent taken over by open() has no object to match.
    if (removed == selectPCategory || (!hasPlaceholderParent() && suCategoryNameLabel == removedName))
        chooseParent(nullptr);
}

bool CategoryEditForm::hasChosenParent() const
{
    // False also for a child whose parent came from open(), so callers check the placeholder too
    // before treating the category as top-level.
    return selectPCategory != nullptr;
}

QString CategoryEditForm::newFullName() const
{
    // With "Gas" typed, a chosen "Auto" gives "Auto: Gas" and the placeholder gives plain "Gas".
    // Otherwise the parent name in the label is used, which keeps an unmoved child under its
    // parent.
    const QString own = CategoryTree::ownName(nameText);
    if (hasChosenParent())
        return CategoryTree::fullName(selectPCategory->categoryName(), own);
    if (hasPlaceholderParent())
        return own;
    return CategoryTree::fullName(suCategoryNameLabel, own);
}

QString CategoryEditForm::validate() const
{
    // The whole name as it would be stored, so that a second "Auto: Gas" is
    // refused while "Rent" under "Auto" is not taken for "Rent".
    const QString stored = newFullName();
    const Category* self = categories;
    // A category deleted meanwhile does not count as unchanged, even under the same name.
    const bool unchanged = self && !self->isDeleted() && self->categoryName() == stored;
    if (const QString problem = NameRule::problem(CategoryTree::ownName(nameText),
                                                  QStringLiteral("Category Name is required."), unchanged);
        !problem.isEmpty())
        return problem;
    // The edited category is skipped, or saving it without a new name would be refused as a
    // duplicate. The comparison distinguishes upper and lower case.
    const auto sameName = [&](const Category* c) { return c != self && c->categoryName() == stored; };
    if (m_session.context->count<Category>(sameName) > 0)
        return QStringLiteral("Category already exists.");
    return QString();
}

SaveOutcome CategoryEditForm::save()
{
    Category* category = categories;
    Context& context = *m_session.context;
    if (isAdding() || !category) {
        category = context.insert<Category>();
        category->setIsDefault(false);
        category->setIsSystemRecord(false);
        category->setHasBudget(false);
        category->setOthers(QStringLiteral("HASUSE"));
    }
    // The parent is named, not linked: one deleted meanwhile fails the save
    // as a gone link does.
    if (selectPCategory)
        context.relyOn(*selectPCategory);
    // Read before the new name is set, since the test below needs to know whether the category was
    // top-level.
    const QString oldName = category->categoryName();
    const QString fullName = newFullName();
    // A top-level category that stays top-level takes its children's names along.
    if (!hasChosenParent() && hasPlaceholderParent() && !oldName.isEmpty() && !CategoryTree::isChildName(oldName))
        renameChildren(category, fullName);
    // Set after the children are renamed: renameChildren() compares the stored name with the new
    // one and would return at once if they already matched.
    category->setCategoryName(fullName);
    category->setIconName(iconName);
    if (isTablet())
        category->setCategoryType(isIncome ? QStringLiteral("INCOME") : QStringLiteral("EXPENSE"));
    return SaveOutcome::saved(category);
}

// Renaming "Auto" to "Car" turns "Auto: Gas" into "Car: Gas". Each child keeps its own part and
// only the parent part is replaced.
void CategoryEditForm::renameChildren(const Category* parent, const QString& newOwnName) const
{
    if (parent->categoryName() == newOwnName)
        return;
    for (Category* child : CategoryTree::childrenOf(*m_session.context, parent))
        if (child != parent && CategoryTree::splitsIntoParentAndChild(child->categoryName()))
            child->setCategoryName(
                CategoryTree::fullName(newOwnName, CategoryTree::shownOwnName(child->categoryName())));
}

// Drops a chosen parent that was deleted while the editor was open and returns true when the label
// went back to the placeholder. A parent known only by name is not noticed here; categoryRemoved()
// handles that.
bool CategoryEditForm::forgetGoneLinks()
{
    if (!selectPCategory || !selectPCategory->isDeleted())
        return false;
    chooseParent(nullptr);
    return true;
}
