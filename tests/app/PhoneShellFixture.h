#pragma once

#include <QLineEdit>

#include "ShellTest.h"
#include "app/AppDelegate_iPhone.h"
#include "kit/AlertView.h"
#include "settings/passcodeEnterViewController.h"

// The phone program, launched and driven as ShellTest describes.
class PhoneShellTest : public ShellTest<AppDelegate_iPhone>
{
protected:
    AppDelegate_iPhone& launch()
    {
        quit();
        return start(std::make_unique<AppDelegate_iPhone>(documents()));
    }

    void typePasscode(const QString& digits)
    {
        for (const QChar digit : digits)
            delegate->enterView->txtPasscode->insert(digit);
    }

    bool lockIsUp() { return delegate->enterView && window().hasOverlay(delegate->enterView->view()); }
};
