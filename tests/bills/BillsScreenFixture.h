/*
 * Gives a test a stored starting state and the means to add bills and drive a screen over them.
 * SetUp() saves the category and accounts that bill() attaches, show() puts a screen in the
 * window, and presented() finds what a tap opened over it, with settle() running the pending
 * events in between. bill() only inserts, so a test calls save() once its bills are complete.
 */
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include "Moments.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "screens/ScreenSessionFixture.h"
#include "store/Clock.h"

// The phone's bill screens on a session of their own: a fixed "now"
// (Thursday, March 10 2016), two accounts, a default category, a phone
// window and a bill builder.
class BillsScreenTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        Clock::setFixedNow(at("2016-03-10 12:00:00"));
        home = context.insert<Category>();
        home->setCategoryName(QStringLiteral("Home"));
        home->setIconName(QStringLiteral("home.png"));
        home->setIsDefault(true);
        checking = account("Checking");
        savings = account("Savings");
        save();
    }
    void TearDown() override
    {
        for (AlertView* alert : AlertView::openAlerts())
            alert->tapButton(0);
        for (ActionSheet* sheet : ActionSheet::openSheets())
            sheet->tapButton(QStringLiteral("Cancel"));
        // Runs the closing of the alerts and sheets answered above, deferred deletions included,
        // while the time is still fixed.
        settle();
        Clock::release();
    }

    BillRule* bill(const char* name, const char* type, const char* cycle, const char* start, double amount)
    {
        auto* b = context.insert<BillRule>();
        b->setName(QString::fromLatin1(name));
        b->setBillType(QString::fromLatin1(type));
        b->setCycle(QString::fromLatin1(cycle));
        // "Monthly" or "Weekly" makes a repeating rule; "Only Once" makes a single bill.
        b->setIsRule(QLatin1String(cycle) != QLatin1String("Only Once"));
        b->setStartDate(at(start));
        b->setAmountDue(amount);
        b->setRemind(QStringLiteral("No Reminder"));
        b->setCategory(home);
        // Only income gets an account here; a transfer's two accounts are left to the caller.
        if (QLatin1String(type) == QLatin1String("income"))
            b->setFromAccount(savings);
        return b;
    }
    // A failed save fails the test but returns only from this helper, so the caller runs on.
    void save() { ASSERT_TRUE(context.save()); }

    // Shows `root` as the window's screen inside a navigation controller.
    template <class Screen>
    Screen* show(Screen* root)
    {
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.show();
        settle();
        return root;
    }
    // The screen presented over the shown one, inside its navigation controller.
    template <class Screen>
    Screen* presented(ViewController* over) const
    {
        // Null when nothing is presented or the top screen is of another type; `over` must itself
        // be inside a navigation controller.
        auto* nav = qobject_cast<NavigationController*>(over->navigationController()->presentedViewController());
        return nav ? qobject_cast<Screen*>(nav->topViewController()) : nullptr;
    }

    static void settle(int milliseconds = 0)
    {
        QElapsedTimer waited;
        waited.start();
        // The body runs before the time is checked, so settle() with 0 still makes one pass.
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents() leaves deleteLater() objects alone when no event loop is running, so
            // their deletion is delivered here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } while (waited.elapsed() < milliseconds);
    }

    Category* home = nullptr;
    Accounts* checking = nullptr;
    Accounts* savings = nullptr;
    Window window{Window::phoneSize()};
    NavigationController* navigation = nullptr;
};
