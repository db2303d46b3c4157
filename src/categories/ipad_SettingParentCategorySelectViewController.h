#pragma once

#include "categories/ParentCategoryPicker.h"

// The tablet settings editor's parent picker: the top-level categories of
// the editor's type.
class ipad_SettingParentCategorySelectViewController : public ParentCategoryPicker
{
    Q_OBJECT
public:
    explicit ipad_SettingParentCategorySelectViewController(Session& session, QObject* parent = nullptr)
        : ParentCategoryPicker(session, CategoryEditForm::Editor::TabletSettings, parent)
    {
    }
};
