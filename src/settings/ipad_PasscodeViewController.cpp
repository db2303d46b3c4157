/*
 * Supplies the tablet's own old-code check to the base class's menu through a factory method,
 * setting the open type before handing the screen over.
 */
#include "settings/ipad_PasscodeViewController.h"

#include "settings/ipad_AlertPasscodeViewController.h"

ipad_PasscodeViewController::ipad_PasscodeViewController(Session& session, QObject* parent)
    : PasscodeViewController(session, false, parent)
{
}

AlertPasscodeViewController* ipad_PasscodeViewController::makeOldCodeCheck(const QString& openType)
{
    auto* check = new ipad_AlertPasscodeViewController(m_session);
    check->openType = openType;
    return check;
}
