#pragma once

#include "settings/AlertPasscodeViewController.h"

// The tablet's check of the code in use, with "Cancel" on the right; turning
// the passcode off goes back to the general settings page.
class ipad_AlertPasscodeViewController : public AlertPasscodeViewController
{
    Q_OBJECT
public:
    explicit ipad_AlertPasscodeViewController(Session& session, QObject* parent = nullptr);

protected:
    PasscodeSettingViewController* makeSetStep() override;
};
