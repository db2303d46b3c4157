#include "services/CategoryTree.h"

#include <algorithm>
#include <tuple>

#include "model/Category.h"
#include "model/FetchTemplates.h"

namespace CategoryTree {

QString parentName(const QString& categoryName)
{
    return categoryName.section(QLatin1Char(':'), 0, 0);
}

bool isChildName(const QString& categoryName)
{
    return categoryName.contains(QLatin1Char(':'));
}

QList<CategoryCount> rows(const QList<Category*>& categories)
{
    // Sorting by (parent name, child or not, full name) puts every child right
    // behind its parent, whatever names sort between them.
    auto key = [](const Category* c) {
        const QString name = c->categoryName();
        return std::make_tuple(parentName(name), isChildName(name), name);
    };
    QList<Category*> ordered = categories;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const Category* a, const Category* b) { return key(a) < key(b); });

    QList<CategoryCount> result;
    int lastTopLevel = -1; // the row of the top-level category the following children belong to
    for (Category* category : ordered) {
        const QString name = category->categoryName();
        CategoryCount row;
        row.categoryItem = category;
        if (!isChildName(name)) {
            row.pcType = CategoryCount::TopLevel;
            row.cateName = name;
            result.append(row);
            lastTopLevel = int(result.size()) - 1;
            continue;
        }
        if (lastTopLevel >= 0 && result[lastTopLevel].categoryItem->categoryName() == parentName(name))
            result[lastTopLevel].pcType = CategoryCount::Parent;
        row.pcType = CategoryCount::Child;
        row.cellHeight = 38;
        row.cateName = QStringLiteral("-%1").arg(name.section(QLatin1Char(':'), 1, 1));
        result.append(row);
    }
    return result;
}

QList<CategoryCount> rows(const Context& context)
{
    return rows(context.fetch<Category>(FetchTemplates::fetchCategory()));
}

QList<Category*> childrenOf(const Context& context, const Category* parent)
{
    if (!parent || isChildName(parent->categoryName()))
        return {};
    return context.fetch<Category>(FetchTemplates::fetchAllChildCategoyByName(parent->categoryName()),
                                   sortBy(&Category::categoryName));
}

} // namespace CategoryTree
