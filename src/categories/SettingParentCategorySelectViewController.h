#pragma once

#include "categories/ParentCategoryPicker.h"

// The phone settings editor's parent picker: the top-level categories of the
// settings list's type (`isExpense`).
class SettingParentCategorySelectViewController : public ParentCategoryPicker
{
    Q_OBJECT
public:
    explicit SettingParentCategorySelectViewController(Session& session, QObject* parent = nullptr)
        : ParentCategoryPicker(session, CategoryEditForm::Editor::PhoneSettings, parent)
    {
    }
};
