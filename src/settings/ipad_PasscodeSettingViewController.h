#pragma once

#include "settings/PasscodeSettingViewController.h"

// The tablet's "Set Passcode" step in the settings detail pane: four digits
// go to the tablet's re-enter step, which compares and stores them itself.
// Its "Cancel" pops it.
class ipad_PasscodeSettingViewController : public PasscodeSettingViewController
{
    Q_OBJECT
public:
    explicit ipad_PasscodeSettingViewController(Session& session, QObject* parent = nullptr);

    QString typeOftodo; // "ipad_add" when opened for a program without a passcode

protected:
    void fourDigitsEntered(const QString& digits) override;
    void cancel() override;
};
