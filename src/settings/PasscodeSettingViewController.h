#pragma once

#include "settings/PasscodeEntryScreen.h"
#include "settings/PasscodeForm.h"
#include "settings/PasscodeReenterDelegate.h"

class PasscodeReenterViewController;

// The phone's "Set Passcode" step: four digits, then the re-enter step. It
// hears the re-entry: a mismatch brings it back with its notice; the same
// digits are stored (in digest form) and the flow ends, as it does on
// "Cancel" of either step. The flow ends by closing the presented screen that
// holds it: the set step's own sheet over the general settings, or the whole
// settings screen when the step was reached through a change of code.
class PasscodeSettingViewController : public PasscodeEntryScreen, public PasscodeReenterDelegate
{
    Q_OBJECT
public:
    explicit PasscodeSettingViewController(Session& session, QObject* parent = nullptr);

    void passcodeDidReentered(const QString& passcode) override;

protected:
    PasscodeSettingViewController(Session& session, Device device, QObject* parent);

    QWidget* loadView() override;
    void viewWillAppear(bool animated) override;
    void fourDigitsEntered(const QString& digits) override;
    virtual void cancel();
    // Pops what lies over this step.
    void comeBackToThisStep();

    PasscodeForm m_form;

private:
    // Closes the presented screen that holds the flow; after a re-entry the
    // stack first goes back to its second screen.
    void endFlow(bool fromReentry);

    QString m_firstEntry;
};
