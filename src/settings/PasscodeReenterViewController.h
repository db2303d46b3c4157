#pragma once

#include "kit/DelegatePointer.h"
#include "settings/PasscodeEntryScreen.h"

class PasscodeReenterDelegate;

// The phone's "Re-enter Passcode" step: the four digits typed again, or
// "Cancel", go to its delegate (the set step), which decides what follows.
class PasscodeReenterViewController : public PasscodeEntryScreen
{
    Q_OBJECT
public:
    explicit PasscodeReenterViewController(Session& session, QObject* parent = nullptr);

    DelegatePointer<PasscodeReenterDelegate> delegate; // the set step below it; null once it has gone

protected:
    PasscodeReenterViewController(Session& session, Device device, QObject* parent);

    QWidget* loadView() override;
    void fourDigitsEntered(const QString& digits) override;
    virtual void cancel();
};
