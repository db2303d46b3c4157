/*
 * Derives the category tree from the colons in the names and turns it into display rows. The name
 * helpers cut at the colon, parentOf and childrenOf use the cut names for their queries, and rows
 * builds on both: it fetches, adds absent parents, sorts, and marks the parents in one last pass.
 * The tree is worked out afresh on each call, so it follows a renamed category without further
 * upkeep. The removal functions work from a finished row and test each category they collect with
 * canRemove.
 */
#include "services/CategoryTree.h"

#include <algorithm>
#include <tuple>

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "store/Context.h"

namespace CategoryTree {

namespace {

const QChar kColon(QLatin1Char(':'));

CategoryCount rowFor(Category* category, CategoryCount::Kind kind)
{
    CategoryCount row;
    row.categoryItem = category;
    row.pcType = kind;
    const QString name = category->categoryName();
    if (kind == CategoryCount::Child) {
        row.cellHeight = 38;
        // The blank after the colon is still in the child part, so "Auto: Gas" is shown as "-
        // Gas".
        row.cateName = QLatin1Char('-') + childPart(name);
    } else {
        row.cateName = name;
    }
    return row;
}

} // namespace

QString ownName(const QString& typed)
{
    // remove edits the string in place, hence the copy. "Gas: Car" becomes "Gas Car", so typed
    // text cannot add a level of its own.
    QString own = typed;
    return own.remove(kColon);
}

QString fullName(const QString& parentName, const QString& ownName)
{
    return parentName.isEmpty() ? ownName : QStringLiteral("%1: %2").arg(parentName, ownName);
}

QString parentName(const QString& categoryName)
{
    return categoryName.section(kColon, 0, 0);
}

bool isChildName(const QString& categoryName)
{
    return categoryName.contains(kColon);
}

QString childPart(const QString& categoryName)
{
    // Only the text between the first and second colon is returned: " B" for "A: B: C", and an
    // empty string for a name without a colon.
    return categoryName.section(kColon, 1, 1);
}

bool splitsIntoParentAndChild(const QString& categoryName)
{
    return categoryName.count(kColon) == 1;
}

QString shownOwnName(const QString& categoryName)
{
    // A name with two or more colons is shown whole here, although isChildName accepts it as a
    // child.
    if (!splitsIntoParentAndChild(categoryName))
        return categoryName;
    const QString part = childPart(categoryName);
    return part.startsWith(QLatin1Char(' ')) ? part.mid(1) : part;
}

Category* parentOf(const Context& context, const Category* child)
{
    if (!child || !isChildName(child->categoryName()))
        return nullptr;
    const QList<Category*> named = context.fetch<Category>(
        FetchTemplates::fetchCategoryByName(parentName(child->categoryName())), sortBy(&Category::categoryName));
    return named.isEmpty() ? nullptr : named.last();
}

QList<Category*> childrenOf(const Context& context, const Category* parent)
{
    if (!parent || isChildName(parent->categoryName()))
        return {};
    return context.fetch<Category>(FetchTemplates::fetchAllChildCategoyByName(parent->categoryName()),
                                   sortBy(&Category::categoryName));
}

QList<CategoryCount> rows(const Context& context, const std::function<bool(const Category*)>& predicate)
{
    QList<Category*> listed = context.fetch<Category>(predicate, sortBy(&Category::categoryName));
    // A child's parent of the other type is listed with it.
    const QList<Category*> ofList = listed;
    // The loop runs over the copy because appending to a list while iterating it would invalidate
    // the iterators. The contains test keeps a parent shared by several children from being added
    // twice.
    for (const Category* category : ofList)
        if (Category* parent = parentOf(context, category); parent && !listed.contains(parent))
            listed.append(parent);

    // Sorting by (parent name, child or not, full name) puts every child right
    // behind its parent, whatever names sort between them.
    auto key = [](const Category* c) {
        const QString name = c->categoryName();
        // "Auto: Gas" gives ("Auto", true, "Auto: Gas") and "Auto Loan" gives ("Auto Loan", false,
        // "Auto Loan"), so the loan comes after the gas. By full name alone it would come first,
        // since a blank sorts before a colon.
        return std::make_tuple(parentName(name), isChildName(name), name);
    };
    std::stable_sort(listed.begin(), listed.end(),
                     [&](const Category* a, const Category* b) { return key(a) < key(b); });

    QList<CategoryCount> result;
    int lastTopLevel = -1; // the row of the top-level category the following children belong to
    for (Category* category : listed) {
        const QString name = category->categoryName();
        if (!isChildName(name)) {
            result.append(rowFor(category, CategoryCount::TopLevel));
            // An index stays valid when later appends reallocate the list, which a pointer to the
            // row would not.
            lastTopLevel = int(result.size()) - 1;
            continue;
        }
        // The names are compared because an orphan can follow an unrelated top-level row, which
        // must not become a Parent through it.
        if (lastTopLevel >= 0 && result[lastTopLevel].categoryItem->categoryName() == parentName(name))
            result[lastTopLevel].pcType = CategoryCount::Parent;
        result.append(rowFor(category, CategoryCount::Child));
    }
    return result;
}

QList<CategoryCount> rows(const Context& context)
{
    return rows(context, FetchTemplates::fetchCategory());
}

QList<CategoryCount> expenseRows(const Context& context)
{
    return rows(context, FetchTemplates::fetchExpenseCategory());
}

QList<CategoryCount> incomeRows(const Context& context)
{
    return rows(context, FetchTemplates::fetchIncomeCategory());
}

bool canRemove(const Category* category)
{
    // Null and already deleted categories are refused as well, so callers can pass a row's
    // category unchecked.
    return category && !category->isDeleted() && !category->isDefault();
}

Category* defaultCategory(const Context& context)
{
    const QList<Category*> defaults =
        context.fetch<Category>(FetchTemplates::fetchDefaultCategory(), sortBy(&Category::categoryName));
    return defaults.isEmpty() ? nullptr : defaults.first();
}

QList<Category*> categoriesRemovedWith(const Context& context, const CategoryCount& row)
{
    // When the parent itself may not go, its children are not looked at and stay too.
    if (!canRemove(row.categoryItem))
        return {};
    QList<Category*> removed{row.categoryItem};
    // The children are fetched by name and not read from the displayed rows, so those that the
    // list's predicate left out are taken as well.
    if (row.pcType == CategoryCount::Parent)
        for (Category* child : childrenOf(context, row.categoryItem))
            if (canRemove(child))
                removed.append(child);
    return removed;
}

QString removalQuestion(const QString& categoryName, bool withChildren)
{
    if (withChildren)
        return QStringLiteral("Delete %1 will cause to also delete all its transactions, sub-categories ,related "
                              "bills and budgets.")
            .arg(categoryName);
    return QStringLiteral("Delete %1 will cause to also delete all its transactions, related bills and budgets.")
        .arg(categoryName);
}

} // namespace CategoryTree
