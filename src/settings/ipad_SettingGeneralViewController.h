#pragma once

#include "settings/SettingGeneralViewController.h"

// The General page of the tablet's settings sheet, made once per sheet. Its
// needReflsh tells the settings list, when the sheet closes, that the module
// behind it shows something that changed.
class ipad_SettingGeneralViewController : public SettingGeneralViewController
{
    Q_OBJECT
public:
    explicit ipad_SettingGeneralViewController(Session& session, QObject* parent = nullptr)
        : SettingGeneralViewController(session, true, parent)
    {
    }

    bool& needReflsh = form.needReflsh;
    UICustomSwitch*& budgetNewSwitch = budgetSwitch;
    TableViewCell*& inewBudgetStyleCell = budgetCell;
};
