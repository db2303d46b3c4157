#pragma once

#include "categories/CategoryEditViewController.h"

// The phone's category editor of the settings list: "ADD" in a navigation
// controller of its own, "EDIT" pushed.
class SettingCategoryEditViewController : public CategoryEditViewController
{
    Q_OBJECT
public:
    explicit SettingCategoryEditViewController(Session& session, QObject* parent = nullptr)
        : CategoryEditViewController(session, Editor::PhoneSettings, parent)
    {
    }
};
