/*
 * Takes a first entry of four digits, pushes the re-enter step and waits for its answer in
 * passcodeDidReentered. Equal digits are saved; a mismatch or a failed save pops back to this step
 * for a new try. A success or a cancel ends in endFlow, which closes the presented screen.
 */
#include "settings/PasscodeSettingViewController.h"

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "settings/SettingsBar.h"
#include "settings/PasscodeReenterViewController.h"

PasscodeSettingViewController::PasscodeSettingViewController(Session& session, QObject* parent)
    : PasscodeSettingViewController(session, Device::Phone, parent)
{
}

PasscodeSettingViewController::PasscodeSettingViewController(Session& session, Device device, QObject* parent)
    : PasscodeEntryScreen(session, device, parent)
    , m_form(session)
{
}

QWidget* PasscodeSettingViewController::loadView()
{
    QWidget* view = makeStepView(QStringLiteral("Enter a new passcode"),
                                 QStringLiteral("Passcodes did not match. Try again."));
    SettingsBar::setTitle(this, QStringLiteral("Set Passcode"), isPhone());
    navigationItem()->setHidesBackButton(true);
    BarButton* cancelButton = SettingsBar::cancelButton(isPhone());
    connect(cancelButton, &QAbstractButton::clicked, this, &PasscodeSettingViewController::cancel);
    navigationItem()->setLeftBarButton(cancelButton);
    return view;
}

void PasscodeSettingViewController::viewWillAppear(bool)
{
    NavigationController* navigation = navigationController();
    if (isPhone() && navigation)
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
}

void PasscodeSettingViewController::fourDigitsEntered(const QString& digits)
{
    // Kept for the comparison when the answer comes; a new first entry replaces it.
    m_firstEntry = digits;
    auto* reenter = new PasscodeReenterViewController(m_session);
    reenter->delegate = this;
    if (NavigationController* navigation = navigationController())
        navigation->push(reenter);
}

void PasscodeSettingViewController::passcodeDidReentered(const QString& passcode)
{
    // Tested before the comparison, where the word would count as a mismatch and restart the step.
    if (passcode == QLatin1String("Cancel")) {
        endFlow(true);
        return;
    }
    if (passcode != m_firstEntry) {
        comeBackToThisStep();
        rejectEntry();
        return;
    }
    // A failed save keeps the old code (and was reported): the user may try again.
    if (!m_form.savePasscode(passcode)) {
        comeBackToThisStep();
        // The two entries did agree, so the boxes are emptied without the mismatch notice.
        clearEntry();
        return;
    }
    endFlow(true);
}

void PasscodeSettingViewController::cancel()
{
    endFlow(false);
}

void PasscodeSettingViewController::comeBackToThisStep()
{
    NavigationController* navigation = navigationController();
    // If this step is not on the stack, the contains test ends the loop, which would otherwise go
    // on popping in search of it.
    while (navigation && navigation->topViewController() != this && navigation->viewControllers().contains(this))
        navigation->pop();
}

void PasscodeSettingViewController::endFlow(bool fromReentry)
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (fromReentry) {
        // Five screens lose the top three; a set step in its own sheet with the re-enter step over
        // it makes two, so nothing is popped. The loop can take this step itself off the stack,
        // which is why the controller was fetched before it.
        while (navigation->viewControllers().size() > 2)
            navigation->pop(false);
    }
    navigation->dismissModal(true);
}
