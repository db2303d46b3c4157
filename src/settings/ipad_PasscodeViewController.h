#pragma once

#include "settings/PasscodeViewController.h"

// The tablet's "Passcode Setting" menu in the settings detail pane, with a
// text back button on the pane's light bar; its rows open the tablet's
// old-code check.
class ipad_PasscodeViewController : public PasscodeViewController
{
    Q_OBJECT
public:
    explicit ipad_PasscodeViewController(Session& session, QObject* parent = nullptr);

protected:
    AlertPasscodeViewController* makeOldCodeCheck(const QString& openType) override;
};
