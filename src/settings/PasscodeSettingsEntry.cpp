#include "settings/PasscodeSettingsEntry.h"

#include "kit/NavigationController.h"
#include "settings/PasscodeForm.h"
#include "settings/ipad_PasscodeSettingViewController.h"
#include "settings/ipad_PasscodeViewController.h"

void openPasscodeSettings(Session& session, ViewController* generalPage, PasscodeEntryScreen::Device device)
{
    const bool phone = device == PasscodeEntryScreen::Device::Phone;
    NavigationController* navigation = generalPage->navigationController();
    if (PasscodeForm(session).hasPasscode()) {
        ViewController* menu = phone ? new PasscodeViewController(session) : new ipad_PasscodeViewController(session);
        menu->setHidesBottomBarWhenPushed(!phone);
        if (navigation)
            navigation->push(menu);
        else
            delete menu;
        return;
    }
    if (phone) {
        generalPage->presentModal(new NavigationController(new PasscodeSettingViewController(session)));
        return;
    }
    auto* setStep = new ipad_PasscodeSettingViewController(session);
    setStep->typeOftodo = QStringLiteral("ipad_add");
    if (navigation)
        navigation->push(setStep);
    else
        delete setStep;
}
