/*
 * Collects the four digits a second time and hands them to its delegate, without comparing or
 * storing them. The digits and the cancel button share one callback, so the receiver tells them
 * apart by the text alone.
 */
#include "settings/PasscodeReenterViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "settings/SettingsBar.h"
#include "settings/PasscodeReenterDelegate.h"

PasscodeReenterViewController::PasscodeReenterViewController(Session& session, QObject* parent)
    : PasscodeReenterViewController(session, Device::Phone, parent)
{
}

PasscodeReenterViewController::PasscodeReenterViewController(Session& session, Device device, QObject* parent)
    : PasscodeEntryScreen(session, device, parent)
{
}

QWidget* PasscodeReenterViewController::loadView()
{
    QWidget* view = makeStepView(QStringLiteral("Enter the new passcode again"), QString());
    SettingsBar::setTitle(this, QStringLiteral("Re-enter Passcode"), isPhone());
    navigationItem()->setHidesBackButton(true);
    BarButton* cancelButton = SettingsBar::cancelButton(isPhone());
    connect(cancelButton, &QAbstractButton::clicked, this, &PasscodeReenterViewController::cancel);
    navigationItem()->setLeftBarButton(cancelButton);
    return view;
}

void PasscodeReenterViewController::fourDigitsEntered(const QString& digits)
{
    // Once the delegate has gone, the digits are dropped and the screen stays as it is.
    if (delegate)
        delegate->passcodeDidReentered(digits);
}

void PasscodeReenterViewController::cancel()
{
    // The word cannot be mistaken for an entry, which has four characters.
    if (delegate)
        delegate->passcodeDidReentered(QStringLiteral("Cancel"));
}
