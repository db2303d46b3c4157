/*
 * Takes the first entry of a new passcode and carries it to a fresh re-enter screen; nothing is
 * stored here.
 */
#include "settings/ipad_PasscodeSettingViewController.h"

#include "kit/NavigationController.h"
#include "settings/ipad_PasscodeReenterViewController.h"

ipad_PasscodeSettingViewController::ipad_PasscodeSettingViewController(Session& session, QObject* parent)
    : PasscodeSettingViewController(session, Device::Tablet, parent)
{
}

void ipad_PasscodeSettingViewController::fourDigitsEntered(const QString& digits)
{
    auto* reenter = new ipad_PasscodeReenterViewController(m_session);
    // Handed over before the push, because the re-enter step compares its own digits with this
    // value.
    reenter->passcode = digits;
    if (NavigationController* navigation = navigationController())
        navigation->push(reenter);
}

void ipad_PasscodeSettingViewController::cancel()
{
    back();
}
