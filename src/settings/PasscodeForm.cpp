/*
 * Compares typed digits with the stored passcode and writes a new one or none, on the session's
 * settings row unless the caller names another. Both writers and the upgrade of a plain code in
 * checkEntry end in store, which makes each change one action.
 */
#include "settings/PasscodeForm.h"

#include "model/Setting.h"
#include "screens/Session.h"
#include "settings/PasscodeDigest.h"

PasscodeForm::PasscodeForm(Session& session)
    : m_session(session)
{
}

bool PasscodeForm::hasPasscode() const
{
    return m_session.settings && !m_session.settings->passcode().isEmpty();
}

bool PasscodeForm::checkEntry(const QString& entry, Setting* setting)
{
    setting = settingOr(setting);
    if (!setting || !PasscodeDigest::matches(setting->passcode(), entry))
        return false;
    if (PasscodeDigest::isPlainCode(setting->passcode()))
        store(setting, PasscodeDigest::digestOf(entry));
    return true;
}

bool PasscodeForm::savePasscode(const QString& code)
{
    return store(settingOr(nullptr), PasscodeDigest::digestOf(code));
}

bool PasscodeForm::turnOff()
{
    // hasPasscode reads an empty string as no passcode.
    return store(settingOr(nullptr), QString());
}

bool PasscodeForm::store(Setting* setting, const QString& value)
{
    // Without a row or a context nothing is written, and the caller gets the same false as for a
    // failed save.
    if (!setting || !m_session.context)
        return false;
    return m_session.actions.perform([&] { setting->setPasscode(value); });
}

Setting* PasscodeForm::settingOr(Setting* setting) const
{
    return setting ? setting : m_session.settings;
}
