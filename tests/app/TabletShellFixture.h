#pragma once

#include <QLineEdit>

#include "ShellTest.h"
#include "WindowClicks.h"
#include "app/AppDelegate_iPad.h"
#include "app/ipad_MainViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "settings/VRSplitViewController.h"
#include "widgets/UICustomSwitch.h"
#include "settings/ipad_PasscodeEnterViewController.h"
#include "settings/ipad_SettingGeneralViewController.h"
#include "settings/ipad_SettingViewController.h"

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

    // The budget style switched as a person does: the settings gear, the
    // Monthly Budgets switch on General, "Yes" to its question, then Done.
    void switchBudgetStyleInSettings()
    {
        clickThroughTheWindow(root().settingModuleBtn);
        settle();
        ASSERT_TRUE(root().splitViewController);
        auto* list = qobject_cast<ipad_SettingViewController*>(
            qobject_cast<NavigationController*>(root().splitViewController->masterViewController())->topViewController());
        ASSERT_TRUE(list);
        ipad_SettingGeneralViewController* general = list->generalController;
        ASSERT_TRUE(general);
        general->mytableView->scrollToRowAtIndexPath(general->mytableView->indexPathForCell(general->budgetCell),
                                                     TableView::ScrollPosition::None);
        clickThroughTheWindow(general->budgetNewSwitch);
        settle();
        ASSERT_TRUE(answerTheAlert(QStringLiteral("Yes")));
        settle();
        clickThroughTheWindow(list->navigationItem()->leftBarButton()); // Done
        settle();
    }

    ipad_PasscodeEnterViewController& lock() { return *delegate->iPasscodeEnterViewController; }

    void typePasscode(const QString& digits)
    {
        for (const QChar digit : digits)
            lock().txtPasscode->insert(digit);
    }

    bool lockIsUp() { return lock().isViewLoaded() && lock().view()->parentWidget() && lock().view()->isVisible(); }
};
