/*
 * Builds the list of possible parents by type and serves it by section and row. reload() must run
 * first; until then the list counts as empty.
 */
#include "categories/ParentCategoryChoices.h"

#include "model/Category.h"
#include "model/FetchTemplates.h"

// Both are defined here, where Category is complete; the header only forward-declares it, though
// the owned list is a template over it.
ParentCategoryChoices::ParentCategoryChoices() = default;
ParentCategoryChoices::~ParentCategoryChoices() = default;

void ParentCategoryChoices::reload(Context& context, Kind kind)
{
    const Predicate<Category> parents = kind == Kind::Both      ? FetchTemplates::fetchParentCategoy()
                                        : kind == Kind::Expense ? FetchTemplates::fetchParentExpenseCategory()
                                                                : FetchTemplates::fetchParentIncomeCategory();
    // Lets the old list go first, so that two never follow the store side by side while the new
    // one is made.
    m_fetchedResultsController.reset();
    m_fetchedResultsController = std::make_unique<FetchedResultsController<Category>>(
        context, parents, sortBy(&Category::categoryName), [](const Category* c) { return c->groupName(); });
    // Looks up m_changed when a change arrives, so onChange() may be called before or after
    // reload() and its function outlasts each new list.
    m_fetchedResultsController->setObserver([this](const std::vector<ResultsChange>& steps) {
        if (m_changed)
            m_changed(steps);
    });
}

int ParentCategoryChoices::numberOfSections() const
{
    return m_fetchedResultsController ? m_fetchedResultsController->numberOfSections() : 0;
}

int ParentCategoryChoices::numberOfRows(int section) const
{
    return section >= 0 && section < numberOfSections() ? m_fetchedResultsController->numberOfRows(section) : 0;
}

QStringList ParentCategoryChoices::indexTitles() const
{
    QStringList titles;
    for (int section = 0; section < numberOfSections(); ++section)
        titles.append(m_fetchedResultsController->sectionName(section));
    return titles;
}

Category* ParentCategoryChoices::categoryAt(int section, int row) const
{
    // A bad section has 0 rows, so this one test covers it as well.
    if (row < 0 || row >= numberOfRows(section))
        return nullptr;
    return m_fetchedResultsController->objectAtIndexPath(ResultsPath{section, row});
}
