#pragma once

#include "settings/PasscodeEntryScreen.h"
#include "settings/PasscodeForm.h"

class PasscodeSettingViewController;

// The phone's check of the code in use before it is turned off ("OFF",
// titled "Turn off Passcode") or changed ("CHANGE", titled "Old Passcode").
// A wrong code is refused. The right one turns the passcode off and goes back
// to the first screen of the stack, or goes on to the set step. "Cancel" pops
// it.
class AlertPasscodeViewController : public PasscodeEntryScreen
{
    Q_OBJECT
public:
    explicit AlertPasscodeViewController(Session& session, QObject* parent = nullptr);

    QString openType; // "OFF" or "CHANGE"

protected:
    AlertPasscodeViewController(Session& session, Device device, QObject* parent);

    QWidget* loadView() override;
    void fourDigitsEntered(const QString& digits) override;
    // The set step of the device, for "CHANGE".
    virtual PasscodeSettingViewController* makeSetStep();

    PasscodeForm m_form;

private:
    bool isTurningOff() const { return openType == QLatin1String("OFF"); }
};
