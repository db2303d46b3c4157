#pragma once

#include "categories/CategoryEditViewController.h"

// The tablet's category editor of the settings page, pushed in "ADD" and
// "EDIT".
class ipad_SettingCategoryEditViewController : public CategoryEditViewController
{
    Q_OBJECT
public:
    explicit ipad_SettingCategoryEditViewController(Session& session, QObject* parent = nullptr)
        : CategoryEditViewController(session, Editor::TabletSettings, parent)
    {
    }
};
