#pragma once

#include "categories/SettingCategoryViewController.h"

// The tablet settings sheet's category page: the editors are pushed onto the
// page's own navigation, and opening one already asks for a refresh.
class ipad_SettingCategoryViewController : public SettingCategoryViewController
{
    Q_OBJECT
public:
    explicit ipad_SettingCategoryViewController(Session& session, QObject* parent = nullptr)
        : SettingCategoryViewController(session, true, parent)
    {
    }
};
