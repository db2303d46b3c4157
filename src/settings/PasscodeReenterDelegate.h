#pragma once

#include <QString>

#include "kit/GuardedDelegate.h"

// Hears how the phone's re-enter step ended: the four digits typed again, or
// the word "Cancel".
class PasscodeReenterDelegate : public GuardedDelegate
{
public:
    virtual void passcodeDidReentered(const QString& passcode) = 0;

protected:
    PasscodeReenterDelegate() = default;
    ~PasscodeReenterDelegate() = default;
};
