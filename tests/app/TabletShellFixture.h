#pragma once

#include <QLineEdit>

#include "ShellTest.h"
#include "app/AppDelegate_iPad.h"
#include "app/ipad_MainViewController.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "settings/ipad_PasscodeEnterViewController.h"

// The tablet program, launched and driven as ShellTest describes and turned
// by resizing its window.
class TabletShellTest : public ShellTest<AppDelegate_iPad>
{
protected:
    AppDelegate_iPad& launch(Orientation orientation = Orientation::Landscape)
    {
        quit();
        return start(std::make_unique<AppDelegate_iPad>(documents(), orientation));
    }

    // Resizes the window to the tablet's shape for the orientation.
    void turn(Orientation orientation)
    {
        window().resize(Window::tabletSize(orientation));
        settle();
    }

    ipad_MainViewController& root() { return *delegate->mainViewController; }

    // A store made by an earlier run, with the settings row as `prepare`
    // leaves it; the program is taken down again.
    template <class Prepare>
    void makeEarlierStore(Prepare prepare)
    {
        launch();
        ASSERT_TRUE(delegate->actions.perform([&] { prepare(context(), *delegate->settings); }));
        quit();
    }

    // The rows a module test's ledger is made of.
    static Category* addCategory(Context& c, const char* name, const char* type)
    {
        auto* category = c.insert<Category>();
        category->setCategoryName(QString::fromLatin1(name));
        category->setCategoryType(QString::fromLatin1(type));
        return category;
    }
    static Payee* addPayee(Context& c, const char* name)
    {
        auto* payee = c.insert<Payee>();
        payee->setName(QString::fromLatin1(name));
        return payee;
    }

    ipad_PasscodeEnterViewController& lock() { return *delegate->iPasscodeEnterViewController; }

    void typePasscode(const QString& digits)
    {
        for (const QChar digit : digits)
            lock().txtPasscode->insert(digit);
    }

    bool lockIsUp() { return lock().isViewLoaded() && lock().view()->parentWidget() && lock().view()->isVisible(); }
};
