#pragma once

// What the phone's screens ask of the phone shell (the tab bar and the screens
// it keeps). The phone's delegate implements it.
class PhoneShell
{
public:
    // The bar of five buttons laid over the tab bar. Shown, it still hides
    // while a pushed screen that hides the bottom bar is up (the editors).
    virtual void showCustomerTabbar() = 0;
    virtual void hideCustomerTabbar() = 0;
    virtual void setAllBtnEnableStatus(bool enabled) = 0;
    // The reminder screen over the tab bar (left alone when on display).
    virtual void presentRemindController() = 0;
    // Gives the keys back to the passcode lock, when it is up.
    virtual void focusPasscodeEntry() = 0;
    // Starts the overview's daily recalculation.
    virtual void startOverviewCalculation() = 0;

    bool isNeedCalData = false; // the daily recalculation is pending

protected:
    PhoneShell() = default;
    ~PhoneShell() = default;
    PhoneShell(const PhoneShell&) = delete;
    PhoneShell& operator=(const PhoneShell&) = delete;
};
