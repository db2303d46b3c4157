/*
 * Checks the passcode in use, then either turns it off and returns to the first screen or pushes
 * the step that sets a new one. openType picks the way and must be set before the view loads,
 * because loadView takes the title from it. Any value other than "OFF" is handled as a change.
 */
#include "settings/AlertPasscodeViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "settings/SettingsBar.h"
#include "settings/PasscodeSettingViewController.h"

AlertPasscodeViewController::AlertPasscodeViewController(Session& session, QObject* parent)
    : AlertPasscodeViewController(session, Device::Phone, parent)
{
}

AlertPasscodeViewController::AlertPasscodeViewController(Session& session, Device device, QObject* parent)
    : PasscodeEntryScreen(session, device, parent)
    , m_form(session)
{
}

QWidget* AlertPasscodeViewController::loadView()
{
    QWidget* view = makeStepView(QStringLiteral("Enter your passcode"),
                                 QStringLiteral("Wrong passcode. Please try again."));
    SettingsBar::setTitle(this, isTurningOff() ? QStringLiteral("Turn off Passcode") : QStringLiteral("Old Passcode"),
                          isPhone(), false);
    navigationItem()->setHidesBackButton(true);
    BarButton* cancel = SettingsBar::cancelButton(isPhone());
    connect(cancel, &QAbstractButton::clicked, this, &ViewController::back);
    if (isPhone())
        navigationItem()->setLeftBarButton(cancel);
    else
        navigationItem()->setRightBarButton(cancel);
    return view;
}

void AlertPasscodeViewController::fourDigitsEntered(const QString& digits)
{
    // A wrong entry ends here, so neither turning off nor the set step is reached without a match.
    if (!m_form.checkEntry(digits)) {
        rejectEntry();
        return;
    }
    // This may be null; the passcode is then still turned off and only the move between screens is
    // left out.
    NavigationController* navigation = navigationController();
    if (!isTurningOff()) {
        // Cleared before the push, so the old digits are gone if the user comes back.
        clearEntry();
        if (navigation)
            navigation->push(makeSetStep());
        return;
    }
    // A failed save keeps the code (and was reported): the check stays.
    if (!m_form.turnOff()) {
        clearEntry();
        return;
    }
    if (navigation)
        navigation->popToRoot();
}

PasscodeSettingViewController* AlertPasscodeViewController::makeSetStep()
{
    return new PasscodeSettingViewController(m_session);
}
