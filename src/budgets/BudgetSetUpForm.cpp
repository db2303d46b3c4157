/*
 * Offers the categories without a budget and turns the ticked ones into budgets. load() fills the
 * offered list, rebuildSelection() gathers the ticked choices from it, and summaryText() and
 * save() read that gathered list, so a new tick counts once the selection has been rebuilt.
 */
#include "budgets/BudgetSetUpForm.h"

#include "budgets/NewStyleBudgets.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "store/Context.h"

BudgetSetUpForm::BudgetSetUpForm(Context& context, ZVDataBaseModifyClass& zvdc, ZVNormalClass& zvnc)
    : m_context(context)
    , m_zvdc(zvdc)
    , m_zvnc(zvnc)
{
}

void BudgetSetUpForm::load()
{
    unBudgetCategoryArray.clear();
    selectCategoryArray.clear();
    for (Category* category :
         m_context.fetch<Category>(FetchTemplates::fetchUnBudgetCategory(), sortBy(&Category::categoryName))) {
        auto choice = std::make_shared<CategorySelect>();
        choice->category = category;
        unBudgetCategoryArray.append(choice);
    }
}

void BudgetSetUpForm::rebuildSelection()
{
    selectCategoryArray.clear();
    // The gathered entries are the offered choices themselves, not copies, so an amount typed into
    // a row is also held by the offered list.
    for (const auto& choice : unBudgetCategoryArray)
        if (choice->isSelect)
            selectCategoryArray.append(choice);
}

QString BudgetSetUpForm::summaryText() const
{
    const qsizetype ticked = selectCategoryArray.size();
    if (ticked == 0)
        return QStringLiteral("Select Categories");
    // Tested before "All": with one category offered and ticked, 1 of 1, its name shows.
    if (ticked == 1)
        return selectCategoryArray.first()->category->categoryName();
    if (ticked == unBudgetCategoryArray.size())
        return QStringLiteral("All");
    return QStringLiteral("%1 Categories").arg(ticked);
}

SaveOutcome BudgetSetUpForm::save()
{
    // A category deleted since it was ticked is no longer offered: the others
    // get their budgets.
    for (const auto& choice : selectCategoryArray)
        if (choice->amount.isPositive() && !choice->category->isDeleted())
            NewStyleBudgets::create(m_context, m_zvdc, m_zvnc, choice->category, choice->amount);
    return SaveOutcome::saved();
}
