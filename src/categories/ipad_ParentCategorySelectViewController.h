#pragma once

#include "categories/ParentCategoryPicker.h"

// The tablet transaction-entry editor's parent picker: the top-level
// categories of the editor's type, with removal.
class ipad_ParentCategorySelectViewController : public ParentCategoryPicker
{
    Q_OBJECT
public:
    explicit ipad_ParentCategorySelectViewController(Session& session, QObject* parent = nullptr)
        : ParentCategoryPicker(session, CategoryEditForm::Editor::TabletEntry, parent)
    {
    }
};
