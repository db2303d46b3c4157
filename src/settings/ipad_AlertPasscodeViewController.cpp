/*
 * Runs the shared passcode check as Device::Tablet and overrides the factory for the set step,
 * returning a new tablet screen on each call.
 */
#include "settings/ipad_AlertPasscodeViewController.h"

#include "settings/ipad_PasscodeSettingViewController.h"

ipad_AlertPasscodeViewController::ipad_AlertPasscodeViewController(Session& session, QObject* parent)
    : AlertPasscodeViewController(session, Device::Tablet, parent)
{
}

PasscodeSettingViewController* ipad_AlertPasscodeViewController::makeSetStep()
{
    return new ipad_PasscodeSettingViewController(m_session);
}
