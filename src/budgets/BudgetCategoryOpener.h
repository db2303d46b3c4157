#pragma once

#include <QList>

#include "kit/GuardedDelegate.h"

class Category;

// The old-style budget editor as its category list sees it
// (`budgetEditView`): the categories it offers, its current choice, and the
// choice the list hands back.
class BudgetCategoryOpener : public GuardedDelegate
{
public:
    virtual QList<Category*> offeredCategories() const = 0;
    virtual const Category* chosenCategory() const = 0;
    // Shown in the editor's category row at once.
    virtual void setTmpCategory(Category* category) = 0;

protected:
    ~BudgetCategoryOpener() = default;
};
