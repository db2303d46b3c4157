/*
 * Checks the second entry of a new passcode against the first and, on a match, stores it and
 * returns to the root page.
 */
#include "settings/ipad_PasscodeReenterViewController.h"

#include "kit/NavigationController.h"

ipad_PasscodeReenterViewController::ipad_PasscodeReenterViewController(Session& session, QObject* parent)
    : PasscodeReenterViewController(session, Device::Tablet, parent)
    , m_form(session)
{
}

void ipad_PasscodeReenterViewController::fourDigitsEntered(const QString& digits)
{
    NavigationController* navigation = navigationController();
    // The save runs only when the digits match, so getting past this block means either a mismatch
    // or a failed save.
    if (digits == passcode && m_form.savePasscode(digits)) {
        if (navigation)
            navigation->popToRoot();
        return;
    }
    // A mismatch, or a save that failed (reported; the old code stays): the
    // set step again, emptied; a mismatch shows its notice.
    const bool mismatch = digits != passcode;
    if (!navigation)
        return;
    const QList<ViewController*> stack = navigation->viewControllers();
    // Worked out before the pop, while this screen is still on the stack. At index 3 the set step
    // is at 2; at index 0 or when not found the result is negative and no step is touched.
    const qsizetype below = stack.indexOf(this) - 1;
    auto* setStep = below >= 0 ? qobject_cast<PasscodeEntryScreen*>(stack.at(below)) : nullptr;
    navigation->pop();
    if (setStep) {
        if (mismatch)
            setStep->rejectEntry();
        else
            setStep->clearEntry();
    }
}

void ipad_PasscodeReenterViewController::cancel()
{
    back();
}
