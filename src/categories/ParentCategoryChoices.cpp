#include "categories/ParentCategoryChoices.h"

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "store/Context.h"

void ParentCategoryChoices::reload(const Context& context, Kind kind)
{
    const Predicate<Category> parents = kind == Kind::Both      ? FetchTemplates::fetchParentCategoy()
                                        : kind == Kind::Expense ? FetchTemplates::fetchParentExpenseCategory()
                                                                : FetchTemplates::fetchParentIncomeCategory();
    m_sections.clear();
    for (Category* category : context.fetch<Category>(parents, sortBy(&Category::categoryName))) {
        const QString letter = category->groupName();
        if (m_sections.isEmpty() || m_sections.last().title != letter)
            m_sections.append({letter, {}});
        m_sections.last().categories.append(category);
    }
}

QStringList ParentCategoryChoices::indexTitles() const
{
    QStringList titles;
    for (const Section& section : m_sections)
        titles.append(section.title);
    return titles;
}

Category* ParentCategoryChoices::categoryAt(int section, int row) const
{
    if (section < 0 || section >= m_sections.size())
        return nullptr;
    return m_sections.at(section).categories.value(row);
}
