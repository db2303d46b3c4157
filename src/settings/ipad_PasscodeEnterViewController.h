#pragma once

#include "kit/Orientation.h"
#include "settings/PasscodeLockScreen.h"

class DrawnImageView;
class Setting;
class TabletRoot;

// The tablet's passcode lock, laid over the root screen at launch (over its
// content area) and when the program goes to the background (over the whole
// screen). The digits are typed into a hidden field and shown in four boxes
// in a centred box; at the fourth digit a right code takes the lock away
// (building the root screen's modules when it was laid at launch, then
// showing a pending bill reminder), a wrong one is refused.
class ipad_PasscodeEnterViewController : public PasscodeLockScreen
{
    Q_OBJECT
public:
    explicit ipad_PasscodeEnterViewController(Session& session, QObject* parent = nullptr);

    // Gives the hidden field the keys again.
    void showCharEnteredkeyboard();
    // Shows the background of the orientation and hides the other.
    void showBackgroundFor(Orientation orientation);

    Setting* setting = nullptr;                           // its passcode is the right code
    TabletRoot* iMainViewController = nullptr;            // rebuilt and asked for reminders
    bool needReflashMainView = false;                     // build the modules after unlocking

    QWidget* passcodeBGView = nullptr; // the centred box of title, digits and notice
    DrawnImageView* bgH = nullptr;     // landscape background
    DrawnImageView* bgV = nullptr;     // portrait background

protected:
    QWidget* loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    Setting* passcodeSetting() const override;
    void unlock() override;
};
