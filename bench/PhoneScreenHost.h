#pragma once

#include <QImage>
#include <QTemporaryDir>

#include "kit/Window.h"
#include "screens/PhoneShell.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"

class Context;
class NavigationController;
class ViewController;

// A phone screen in a window over a ledger, as the app would hold it: a
// session with both services, the settings row and shells that do nothing.
struct PhoneScreenHost
{
    explicit PhoneScreenHost(Context& context);
    PhoneScreenHost(const PhoneScreenHost&) = delete;
    PhoneScreenHost& operator=(const PhoneScreenHost&) = delete;

    // Shows `root` in a navigation controller of the window.
    void show(ViewController* root);
    static void settle();
    void draw();

    class QuietShell : public ShellActions, public PhoneShell
    {
    public:
        void updateScheduleBadge() override {}
        void setScheduleBadge(const QString&) override {}
        void showCustomerTabbar() override {}
        void hideCustomerTabbar() override {}
        void setAllBtnEnableStatus(bool) override {}
        void presentRemindController() override {}
        void focusPasscodeEntry() override {}
        void startOverviewCalculation() override {}
    };

    QTemporaryDir documents; // what a screen writes (a report) goes here, not to the working folder
    ZVNormalClass zvnc;
    ZVDataBaseModifyClass zvdc;
    QuietShell shell;
    Session session;
    Window window{Window::phoneSize()};
    NavigationController* navigation = nullptr;
    QImage image{Window::phoneSize(), QImage::Format_ARGB32_Premultiplied};
};
