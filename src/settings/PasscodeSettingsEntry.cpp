/*
 * Picks a screen by the device and by whether a passcode is stored, then presents it or pushes it
 * on the page's stack.
 */
#include "settings/PasscodeSettingsEntry.h"

#include "kit/NavigationController.h"
#include "settings/PasscodeForm.h"
#include "settings/ipad_PasscodeSettingViewController.h"
#include "settings/ipad_PasscodeViewController.h"

void openPasscodeSettings(Session& session, ViewController* generalPage, PasscodeEntryScreen::Device device)
{
    const bool phone = device == PasscodeEntryScreen::Device::Phone;
    // Comes before the check for a navigation controller, because the sheet brings its own and the
    // page needs none.
    if (phone && !PasscodeForm(session).hasPasscode()) {
        generalPage->presentModal(new NavigationController(new PasscodeSettingViewController(session)));
        return;
    }
    NavigationController* navigation = generalPage->navigationController();
    // Tested before a screen is made, so none is created without a stack to hold it.
    if (!navigation)
        return;
    if (PasscodeForm(session).hasPasscode()) {
        ViewController* menu = phone ? new PasscodeViewController(session) : new ipad_PasscodeViewController(session);
        menu->setHidesBottomBarWhenPushed(!phone);
        navigation->push(menu);
        return;
    }
    // The phone without a passcode has returned above, so this is the tablet's case.
    auto* setStep = new ipad_PasscodeSettingViewController(session);
    setStep->typeOftodo = QStringLiteral("ipad_add");
    navigation->push(setStep);
}
