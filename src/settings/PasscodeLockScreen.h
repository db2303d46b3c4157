#pragma once

#include <memory>

#include "settings/PasscodeEntryScreen.h"
#include "settings/PasscodeForm.h"

class LockInputGuard;
class Setting;

// What the phone's and the tablet's passcode locks share: the check at the
// fourth digit (a right code unlocks, a wrong one is refused) and, while the
// lock is on screen, no way around it to the rest of the program. Each lock
// lays out its view, names the row whose code is right and decides what
// unlocking does.
class PasscodeLockScreen : public PasscodeEntryScreen
{
    Q_OBJECT
public:
    ~PasscodeLockScreen() override;

protected:
    PasscodeLockScreen(Session& session, Device device, QObject* parent);

    // Once the view is made (in loadView, after the entry's widgets).
    void startLocking(QWidget* view);
    void fourDigitsEntered(const QString& digits) override;
    // The row whose passcode is the right code; null: none matches.
    virtual Setting* passcodeSetting() const = 0;
    virtual void unlock() = 0;

private:
    PasscodeForm m_form;
    std::unique_ptr<LockInputGuard> m_guard;
};
