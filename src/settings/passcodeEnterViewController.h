#pragma once

#include "settings/PasscodeLockScreen.h"

// The phone's passcode lock. The shell lays its view over the whole window at
// launch and when the program goes to the background while a passcode is set.
// The digits are typed into a hidden field and shown in four boxes; at the
// fourth digit a right code takes the lock away, shows a pending bill reminder
// and starts the overview's pending recalculation, a wrong one is refused.
class passcodeEnterViewController : public PasscodeLockScreen
{
    Q_OBJECT
public:
    explicit passcodeEnterViewController(Session& session, QObject* parent = nullptr);

protected:
    QWidget* loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    Setting* passcodeSetting() const override;
    void unlock() override;
};
