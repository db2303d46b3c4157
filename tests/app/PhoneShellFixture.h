#pragma once

#include <QLineEdit>

#include "ShellTest.h"
#include "WindowClicks.h"
#include "analysis/TodayOverViewController.h"
#include "app/AppDelegate_iPhone.h"
#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "settings/SettingViewController.h"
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

    // Opens Settings by the overview's bar button, then the menu's row `row`,
    // by clicks through the window: the settings' navigation, or null when
    // the menu did not open.
    NavigationController* openSettingsRow(int row)
    {
        clickThroughTheWindow(delegate->todayOverViewController->navigationItem()->leftBarButton());
        settle();
        auto* navigation = qobject_cast<NavigationController*>(presented().value(0));
        auto* menu = navigation ? qobject_cast<SettingViewController*>(navigation->topViewController()) : nullptr;
        if (!menu)
            return nullptr;
        clickRowThroughTheWindow(menu->tableView, IndexPath::forRow(row, 0));
        settle();
        return navigation;
    }

    bool lockIsUp() { return delegate->enterView && window().hasOverlay(delegate->enterView->view()); }
};
