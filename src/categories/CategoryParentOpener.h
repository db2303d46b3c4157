#pragma once

#include "kit/GuardedDelegate.h"

class Category;
class QString;

// A category editor as the parent picker it pushes sees it (`ceControl`): the
// type it shows and its parent's caption, and the picker's choice or removal
// handed back.
class CategoryParentOpener : public GuardedDelegate
{
public:
    // The tablet editors' type control is on Income.
    virtual bool showsIncome() const = 0;
    // The parent's name or the placeholder, as the parent row shows it.
    virtual QString parentCaption() const = 0;
    // A parent chosen; none makes the category top-level.
    virtual void chooseParent(Category* parent) = 0;
    // The picker removed a category that this editor may show.
    virtual void categoryRemoved(const Category* removed, const QString& removedName) = 0;

protected:
    ~CategoryParentOpener() = default;
};
