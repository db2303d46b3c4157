/*
 * Checks the four typed digits against the row that the concrete lock names, then unlocks or
 * empties the entry.
 */
#include "settings/PasscodeLockScreen.h"

#include <QLineEdit>

#include "settings/LockInputGuard.h"

PasscodeLockScreen::PasscodeLockScreen(Session& session, Device device, QObject* parent)
    : PasscodeEntryScreen(session, device, parent)
    , m_form(session)
{
}

PasscodeLockScreen::~PasscodeLockScreen() = default;

void PasscodeLockScreen::startLocking(QWidget* view)
{
    startEntry();
    m_guard = std::make_unique<LockInputGuard>(view, txtPasscode);
}

void PasscodeLockScreen::fourDigitsEntered(const QString& digits)
{
    Setting* setting = passcodeSetting();
    // A null row has to stop here: checkEntry would put the session's own row in its place and
    // could unlock with that code.
    if (setting && m_form.checkEntry(digits, setting))
        unlock();
    else
        rejectEntry();
}
