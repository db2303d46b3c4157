#pragma once

#include "categories/ParentCategoryPicker.h"

// The phone transaction-entry editor's parent picker: every top-level
// category, with removal.
class ParentCategorySelectViewController : public ParentCategoryPicker
{
    Q_OBJECT
public:
    explicit ParentCategorySelectViewController(Session& session, QObject* parent = nullptr)
        : ParentCategoryPicker(session, CategoryEditForm::Editor::Phone, parent)
    {
    }
};
