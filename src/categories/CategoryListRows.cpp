/*
 * Keeps the expense and income rows of a settings list and answers questions about them by row
 * number. The questions go through rowAt(), which reads the list now shown and gives null outside
 * it, so callers need no range check. Its pointers lead into that list and do not outlive a
 * rebuild.
 */
#include "categories/CategoryListRows.h"

#include "model/Category.h"
#include "screens/Session.h"
#include "services/CategoryTree.h"
#include "services/ZVDataBaseModifyClass.h"

void CategoryListRows::getExpDataSouce()
{
    categoryExpArray = CategoryTree::expenseRows(*m_session.context);
}

void CategoryListRows::getIncDataSouce()
{
    categoryIncArray = CategoryTree::incomeRows(*m_session.context);
}

const CategoryCount* CategoryListRows::rowAt(int row) const
{
    const QList<CategoryCount>& rows = shown();
    return row >= 0 && row < rows.size() ? &rows.at(row) : nullptr;
}

bool CategoryListRows::opensEditor(int row) const
{
    const CategoryCount* r = rowAt(row);
    return r && r->categoryItem && !r->categoryItem->isSystemRecord();
}

bool CategoryListRows::showsSubShadow(int row) const
{
    const CategoryCount* r = rowAt(row);
    // For row 0 this asks for row -1 and gets null, so the first row shows no shadow.
    const CategoryCount* above = rowAt(row - 1);
    return r && above && r->pcType == CategoryCount::Child && above->pcType == CategoryCount::Parent;
}

bool CategoryListRows::canRemove(int row) const
{
    const CategoryCount* r = rowAt(row);
    return r && CategoryTree::canRemove(r->categoryItem);
}

QString CategoryListRows::removalQuestion(int row) const
{
    const CategoryCount* r = rowAt(row);
    if (!r)
        return QString();
    return CategoryTree::removalQuestion(r->categoryItem->categoryName(), r->pcType == CategoryCount::Parent);
}

bool CategoryListRows::remove(int row)
{
    const CategoryCount* r = rowAt(row);
    // Also false when there is no such row, so r is not null below. Nothing to remove counts as
    // success, because false is kept for a refused save.
    if (!canRemove(row))
        return true;
    // Collected before the action, while r and the categories it leads to are still intact.
    const QList<Category*> removed = CategoryTree::categoriesRemovedWith(*m_session.context, *r);
    // The same cascade as everywhere else: split parents, paid bills and
    // budgets are recounted, not left pointing at what went.
    const bool saved = m_session.actions.perform([&] {
        for (Category* category : removed)
            if (!category->isDeleted())
                m_session.zvdc->deleteCategoryAndDeleteRel(category);
    });
    needReflsh = true;
    // Runs after a refusal too, and r is not valid beyond this point.
    rebuild();
    return saved;
}
