// The tablet's root screen: switching modules, its sheets and turning.
#include "TabletShellFixture.h"

#include <QDir>
#include <QLabel>

#include "accounts/ipad_AccountViewController.h"
#include "analysis/ipad_CategoryViewController.h"
#include "analysis/ipad_SearchViewController.h"
#include "bills/ipad_BillsViewController.h"
#include "bills/ipad_RemindViewController.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/DrawnImageView.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "model/BillRule.h"
#include "model/TransactionReports.h"
#include "reports/ipad_ReportViewController.h"
#include "settings/VRSplitViewController.h"
#include "settings/ipad_SettingViewController.h"

namespace {

// Both rectangles are 502 by 564; only the origin differs, so a turn has to move a sheet without
// resizing it.
const QRect kSheetPortrait(134, 200, 502, 564);
const QRect kSheetLandscape(264, 100, 502, 564);

} // namespace

// The tests launch the tablet program, drive the root screen through its buttons or actions, and
// read the result from the root controller, the presenter and the window's sheets. A new launch
// takes the running program down first, so a controller, popover or reference to root() taken
// before it must not be used after it.
class TabletRootScreenTest : public TabletShellTest
{
protected:
    // The switch may finish on the event loop after click() returns, so settle() runs before the
    // caller's checks. A test that looks at the moment between the two calls click() itself.
    void press(ImageButton* button)
    {
        button->click();
        settle();
    }

    // Shows a blank popover and hands it to the presenter at the given level, which is how the
    // delegate's popover code gets to know of it. No module opened it, so the caller also has to
    // mark which kind is shown, and has to delete the popover when done.
    Popover* openPopover(ShellPresenter::Level level, const QRect& anchor)
    {
        auto* popover = new Popover(new ViewController, &root());
        popover->setPopoverContentSize(QSize(320, 360));
        popover->presentPopoverFromRect(anchor, root().view(), Popover::ArrowDirectionAny);
        delegate->presenter().hold(level, popover);
        return popover;
    }

    QWidget* sheetFrame(ViewController* sheet) { return window().sheetFrame(sheet); }
};

// A save marks only the modules that show what it changed; the others keep
// what they show without reloading.
TEST_F(TabletRootScreenTest, ASaveMarksOnlyTheModulesThatShowWhatChanged)
{
    launch();
    ipad_MainViewController& r = root();
    // Accounts comes last so that the three modules under test are made but hidden. A module on
    // display refreshes during the save, and its mark would be gone before the checks could read
    // it.
    for (ImageButton* button : {r.categoryModuleBtn, r.budgetModuleBtn, r.billsModuleBtn, r.accountModuleBtn})
        press(button);
    TabletModuleViewController* spending = r.iCategoryViewController;
    TabletModuleViewController* budgets = r.iBudgetViewController;
    TabletModuleViewController* bills = r.iBillsViewController;
    ASSERT_TRUE(spending && budgets && bills);
    // Without this starting point a mark left over from the switches could pass for one set by the
    // saves below.
    for (TabletModuleViewController* module : {spending, budgets, bills})
        ASSERT_FALSE(module->needsReload());

    // An ASSERT inside a lambda returns from the lambda only: after a failed save the settling is
    // skipped, but the test goes on to its next checks.
    auto saved = [&](auto change) {
        change();
        ASSERT_TRUE(delegate->saveContext());
        settle();
    };
    saved([&] { context().insert<TransactionReports>()->setTransactionRepType(QStringLiteral("Summary")); });
    EXPECT_FALSE(spending->needsReload());
    EXPECT_FALSE(budgets->needsReload());
    EXPECT_FALSE(bills->needsReload());

    // No module is shown between the saves, so marks add up. Bills stays marked from here on,
    // which is why it is not checked again after the payee is saved.
    saved([&] { context().insert<BillRule>()->setName(QStringLiteral("Rent")); });
    EXPECT_FALSE(spending->needsReload());
    EXPECT_FALSE(budgets->needsReload());
    EXPECT_TRUE(bills->needsReload());

    saved([&] { addPayee(context(), "Grocer"); });
    EXPECT_TRUE(spending->needsReload());
    EXPECT_FALSE(budgets->needsReload());
}

// Each step compares the module that was on display with the one that replaces it: the old one
// must end hidden, the new one shown in the content view at the frame for landscape, with the
// title and the selected button agreeing.
TEST_F(TabletRootScreenTest, ModulesAreMadeOnFirstUseAndKeepTheirState)
{
    launch();
    ipad_MainViewController& r = root();
    struct Step
    {
        ImageButton* button;
        int module;
        const char* title;
    };
    // Accounts is on display after a launch, so it stands last: pressed first, it would switch
    // nothing, and `before` and `shown` would be the same module, expected to be hidden and shown
    // at once.
    const Step steps[] = {
        {r.categoryModuleBtn, ipad_MainViewController::SpendingModule, "Spending"},
        {r.budgetModuleBtn, ipad_MainViewController::BudgetsModule, "Budgets"},
        {r.billsModuleBtn, ipad_MainViewController::BillsModule, "Bills"},
        {r.reportModuleBtn, ipad_MainViewController::ReportsModule, "Reports"},
        {r.accountModuleBtn, ipad_MainViewController::AccountsModule, "Accounts"},
    };
    for (const Step& step : steps) {
        // Read before the press, because currentModule() names the new module afterwards.
        TabletModuleViewController* before = r.currentModule();
        press(step.button);
        EXPECT_EQ(r.currentViewSelect, step.module) << step.title;
        EXPECT_EQ(r.appTitleLabel->text(), step.title);
        // The comparison covers both directions: the pressed button has to be selected and the
        // other four have to be cleared.
        for (ImageButton* button : {r.accountModuleBtn, r.categoryModuleBtn, r.budgetModuleBtn, r.billsModuleBtn,
                                    r.reportModuleBtn})
            EXPECT_EQ(button->isSelected(), button == step.button) << step.title;
        TabletModuleViewController* shown = r.currentModule();
        EXPECT_EQ(shown->view()->parentWidget(), r.contentView);
        EXPECT_TRUE(shown->view()->isVisibleTo(r.contentView));
        EXPECT_EQ(shown->view()->geometry(), TabletModuleViewController::moduleFrame(Orientation::Landscape));
        EXPECT_EQ(shown->appearance(), ViewController::Appearance::Shown);
        EXPECT_EQ(before->appearance(), ViewController::Appearance::Hidden) << step.title;
        EXPECT_FALSE(before->view()->isVisible());
        EXPECT_FALSE(r.indicatorView->isAnimating());
    }
    // Four modules come from the first four presses, and Accounts was there from the launch. The
    // fifth press has to reuse it, or the count would be 6.
    EXPECT_EQ(r.modules().size(), 5);

    // What a module holds survives the switches.
    r.iCategoryViewController->dateRangeString = QStringLiteral("Yearly");
    // The pointer is kept to show that coming back gives the same object, and not a new one that
    // happens to hold an equal range.
    ipad_CategoryViewController* spending = r.iCategoryViewController;
    press(r.budgetModuleBtn);
    press(r.categoryModuleBtn);
    EXPECT_EQ(r.iCategoryViewController, spending);
    EXPECT_EQ(r.iCategoryViewController->dateRangeString, "Yearly");
}

// The modules follow the store: a save marks every module made so far, the one
// on display refreshes at once, and the others when they are shown.
TEST_F(TabletRootScreenTest, ModulesFollowWhatTheStoreAnnounces)
{
    launch();
    ipad_MainViewController& r = root();
    // Bills is shown once and left again, which gives one hidden module beside the one on display
    // for the save to reach.
    press(r.billsModuleBtn);
    press(r.accountModuleBtn);
    TabletModuleViewController* accounts = r.currentModule();
    TabletModuleViewController* bills = r.iBillsViewController;
    EXPECT_FALSE(accounts->needsReload());
    EXPECT_FALSE(bills->needsReload());

    // There is no settle() between the save and the checks, so the module on display has to
    // refresh within saveContext() itself, not at a later turn of the event loop.
    expense(context(), 12);
    ASSERT_TRUE(delegate->saveContext());
    EXPECT_FALSE(accounts->needsReload()) << "the module on display refreshed at once";
    EXPECT_TRUE(bills->needsReload());
    press(r.billsModuleBtn);
    EXPECT_FALSE(bills->needsReload());

    r.reFlashShownListModule(); // nothing changed since: nothing to do
    EXPECT_FALSE(bills->needsReload());
}

TEST_F(TabletRootScreenTest, PressingTheModuleOnDisplayDoesNothing)
{
    launch();
    ipad_MainViewController& r = root();
    // click() is used rather than press(): once the event loop has run, a finished switch would
    // leave the indicator at rest too, and the check below could not tell it from no switch.
    r.accountModuleBtn->click();
    EXPECT_FALSE(r.indicatorView->isAnimating()) << "no switch is started";
    settle();
    EXPECT_EQ(r.iAccountViewController->appearance(), ViewController::Appearance::Shown);
}

TEST_F(TabletRootScreenTest, ModulesAreMadeForTheOrientationAndTheSettingsOfTheirTime)
{
    launch(Orientation::Portrait);
    // Set after the launch but before the Budgets module exists, so the module can only show the
    // old style if it reads the setting when it is made.
    delegate->settings->setBudgetNewStyle(false);
    ipad_MainViewController& r = root();
    press(r.budgetModuleBtn);
    EXPECT_TRUE(r.iBudgetViewController->isV);
    EXPECT_FALSE(r.iBudgetViewController->isNewBudgetStyle);
    EXPECT_EQ(r.iBudgetViewController->view()->geometry(), TabletModuleViewController::moduleFrame(Orientation::Portrait));

    // Turned before Bills is first pressed: its isV has to come from the orientation at that
    // moment, not from the one at launch.
    turn(Orientation::Landscape);
    press(r.billsModuleBtn);
    EXPECT_FALSE(r.iBillsViewController->isV);
    press(r.reportModuleBtn);
    // Both backgrounds belong to portrait, so in landscape neither may show, not even with Reports
    // on display.
    EXPECT_FALSE(r.mainImageBg_V->isVisibleTo(r.contentView));
    EXPECT_FALSE(r.mainImageBg_V_Rep->isVisibleTo(r.contentView));
    turn(Orientation::Portrait);
    EXPECT_FALSE(r.mainImageBg_V->isVisibleTo(r.contentView));
    EXPECT_TRUE(r.mainImageBg_V_Rep->isVisibleTo(r.contentView)) << "Reports has a background of its own";
}

TEST_F(TabletRootScreenTest, TurningLaysOutTheScreenAndEveryModuleMade)
{
    launch(Orientation::Landscape);
    ipad_MainViewController& r = root();
    press(r.categoryModuleBtn);
    struct Case
    {
        Orientation to;
        QSize content;
        QRect navImage;
        QRect title;
        QRect setting;
        QRect indicator;
    };
    // Portrait comes first because the launch is in landscape, which makes both cases real turns.
    // The indicator is centred on the navigation image with halves rounded down: (768 - 37) / 2
    // gives 365 and (1004 - 37) / 2 gives 483; in landscape (1024 - 37) / 2 gives 493 and (748 -
    // 37) / 2 gives 355.
    const Case cases[] = {
        {Orientation::Portrait, QSize(768, 1024), QRect(0, 0, 768, 1004), QRect(299, 8, 270, 27),
         QRect(0, 788, 54, 50), QRect(365, 483, 37, 37)},
        {Orientation::Landscape, QSize(1024, 748), QRect(0, 0, 1024, 748), QRect(377, 8, 270, 27),
         QRect(0, 688, 54, 50), QRect(493, 355, 37, 37)},
    };
    for (const Case& k : cases) {
        turn(k.to);
        EXPECT_EQ(r.interfaceOrientation(), k.to);
        EXPECT_EQ(r.contentView->size(), k.content);
        EXPECT_EQ(r.contentView->pos(), QPoint(0, 20));
        EXPECT_EQ(r.navImageBg->geometry(), k.navImage);
        EXPECT_EQ(r.appTitleLabel->geometry(), k.title);
        EXPECT_EQ(r.settingModuleBtn->geometry(), k.setting);
        EXPECT_EQ(r.indicatorView->geometry(), k.indicator);
        // This holds with Spending on display; with Reports there, the plain portrait background
        // would be hidden in portrait as well.
        EXPECT_EQ(r.mainImageBg_V->isVisibleTo(r.contentView), isPortrait(k.to));
        // The list holds hidden modules too, so Accounts, left behind by the press above, must
        // have been laid out for the new orientation along with Spending.
        for (TabletModuleViewController* module : r.modules())
            EXPECT_EQ(module->view()->geometry(), TabletModuleViewController::moduleFrame(k.to));
    }
}

// The settings gear stands at one place in portrait, whether the tablet was
// launched so or turned to it, and there a click opens the settings.
TEST_F(TabletRootScreenTest, TheSettingsGearStandsAtOnePlaceInPortraitHoweverItCameThere)
{
    // Window coordinates take in the position of the content view as well as the gear's place
    // inside it, so a shift in either one is noticed. root() is asked on each call because the
    // second launch replaces the controller.
    const auto gearInTheWindow = [this] {
        ImageButton* gear = root().settingModuleBtn;
        return QRect(gear->mapTo(&window(), QPoint()), gear->size());
    };
    launch(Orientation::Portrait);
    const QRect launched = gearInTheWindow();
    launch(Orientation::Landscape);
    turn(Orientation::Portrait);
    EXPECT_EQ(gearInTheWindow(), launched);
    // A second round trip shows that repeated turns do not add up to a drift.
    turn(Orientation::Landscape);
    turn(Orientation::Portrait);
    EXPECT_EQ(gearInTheWindow(), launched);
    // The click is aimed at the place recorded in the first launch, so it checks that the gear can
    // be reached there, not merely that its geometry is equal.
    clickThroughTheWindowAt(&window(), launched.center());
    settle();
    EXPECT_TRUE(root().splitViewController) << "the click at the gear opened the settings";
}

// The modules close the popovers that have no place in the other orientation,
// by the delegate's popover code; the others stay open and inside the window.
TEST_F(TabletRootScreenTest, TurningWithAPopoverInEachSlot)
{
    // `module` is the one put on display before the turn, `pvt` the kind the presenter is told is
    // shown, and the flags say which of the three slots the turn should empty. With all flags
    // false, the three popovers have to stay open.
    struct Case
    {
        const char* name;
        int module;
        int pvt;
        bool firstSlotClosed;
        bool everySlotClosed = false; // the bills module closes all three while on display
        bool subSlotClosed = false;   // the reports module, once made, closes the first two at every turn
    };
    const Case cases[] = {
        {"accounts' date range", ipad_MainViewController::AccountsModule, 1, false},
        {"accounts' account list", ipad_MainViewController::AccountsModule, 2, true},
        {"a spending category", ipad_MainViewController::SpendingModule, 3, true},
        {"a spending bar", ipad_MainViewController::SpendingModule, 4, true},
        {"a budget row", ipad_MainViewController::BudgetsModule, 6, true},
        {"the bills' day, bills shown", ipad_MainViewController::BillsModule, 6, true, true},
        {"a budget transfer, bills shown", ipad_MainViewController::BillsModule, 7, true, true},
        {"a report panel", ipad_MainViewController::ReportsModule, 10, true, false, true},
    };
    // One launch serves all the cases, so modules made in an earlier case still hear the turns of
    // the later ones.
    launch();
    // Case by case, so that the reports module is made last.
    for (const Case& k : cases) {
        // Both directions are tried, as a popover may fit one orientation and not the other.
        for (Orientation from : {Orientation::Landscape, Orientation::Portrait}) {
            const Orientation to = from == Orientation::Landscape ? Orientation::Portrait : Orientation::Landscape;
            turn(from);
            ipad_MainViewController& r = root();
            press(r.budgetModuleBtn); // made, so that it hears every turn
            // Indexed by the module's enum value, with an empty entry at 0. The buttons must keep
            // the order of the enum, or a case would show another module than the one it names.
            ImageButton* show[] = {nullptr, r.accountModuleBtn, r.categoryModuleBtn, r.budgetModuleBtn,
                                   r.billsModuleBtn, r.reportModuleBtn};
            press(show[k.module]);
            AppDelegate_iPad& app = *delegate;
            Popover* first = openPopover(ShellPresenter::FirstLevel, QRect(400, 60, 40, 30));
            Popover* second = openPopover(ShellPresenter::SecondLevel, QRect(600, 300, 40, 30));
            // The anchor at x = 900 lies within a width of 1024 but beyond one of 768, so a
            // popover that stays open has to be fitted into the portrait window and cannot simply
            // keep its place.
            Popover* third = openPopover(ShellPresenter::ThirdLevel, QRect(900, 700, 40, 30));
            // Marked after the popovers are held and before the turn, since the modules go by this
            // number when they decide what to close.
            app.presenter().markKindShown(k.pvt);

            turn(to);
            EXPECT_EQ(first->isPopoverVisible(), !k.firstSlotClosed) << k.name;
            for (Popover* open : {second, third}) {
                // For the report panel this gives second closed and third open; for the two bills
                // cases it gives both closed.
                const bool closed = k.everySlotClosed || (k.subSlotClosed && open == second);
                EXPECT_EQ(open->isPopoverVisible(), !closed) << k.name;
                if (closed)
                    continue;
                EXPECT_TRUE(window().rect().contains(open->panelFrame())) << k.name;
            }
            // Closing leaves the objects alive, as the checks above rely on, so open and closed
            // ones alike are deleted before the next round fills the slots.
            for (Popover* popover : {first, second, third})
                delete popover;
        }
    }
}

TEST_F(TabletRootScreenTest, SheetsSitAtTheirPlaceOnGreyAndMoveWhenTheScreenTurns)
{
    launch(Orientation::Portrait);
    ipad_MainViewController& r = root();
    r.searchModuleBtnAction();
    ASSERT_EQ(presented().size(), 1);
    ViewController* sheet = presented().first();
    EXPECT_EQ(r.popViewController, sheet);
    EXPECT_EQ(sheet->modalPresentationStyle(), ModalPresentationStyle::FormSheet);
    // The sheet is the navigation controller; the search screen is the top of its stack, so the
    // two are checked apart.
    auto* navigation = qobject_cast<NavigationController*>(sheet);
    ASSERT_TRUE(navigation);
    EXPECT_TRUE(qobject_cast<ipad_SearchViewController*>(navigation->topViewController()));
    EXPECT_EQ(sheetFrame(sheet)->geometry(), kSheetPortrait);
    EXPECT_EQ(sheetFrame(sheet)->palette().color(QPalette::Window), QColor(50, 50, 50));
    EXPECT_EQ(sheet->view()->palette().color(QPalette::Window), QColor(50, 50, 50));

    turn(Orientation::Landscape);
    EXPECT_EQ(sheetFrame(sheet)->geometry(), kSheetLandscape);
    turn(Orientation::Portrait);
    EXPECT_EQ(sheetFrame(sheet)->geometry(), kSheetPortrait);

    // A second sheet is refused and the one on display stays the recorded one.
    r.searchModuleBtnAction();
    settle();
    EXPECT_EQ(presented().size(), 1);
    EXPECT_EQ(r.popViewController, sheet);

    qobject_cast<ipad_SearchViewController*>(navigation->topViewController())->cancel();
    settle();
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_TRUE(r.popViewController.isNull());
}

TEST_F(TabletRootScreenTest, TheSettingsSheetIsTheSplitContainerWidenedByTwentyPoints)
{
    launch(Orientation::Landscape);
    ipad_MainViewController& r = root();
    r.settingModuleBtn->click();
    ASSERT_EQ(presented().size(), 1);
    auto* split = qobject_cast<VRSplitViewController*>(presented().first());
    ASSERT_TRUE(split);
    EXPECT_EQ(r.splitViewController, split);
    EXPECT_EQ(r.popViewController, split);
    // Centred in landscape: (1024 - 560) / 2 gives 232 and (768 - 620) / 2 gives 74.
    EXPECT_EQ(sheetFrame(split)->geometry(), QRect(232, 74, 560, 620));
    auto* master = qobject_cast<NavigationController*>(split->masterViewController());
    ASSERT_TRUE(master);
    EXPECT_TRUE(qobject_cast<ipad_SettingViewController*>(master->topViewController()));
    // The settings list takes 230 of the sheet's 560 points at full height, which leaves 330
    // beside it.
    EXPECT_EQ(master->view()->geometry(), QRect(0, 0, 230, 620));
    EXPECT_EQ(master->appearance(), ViewController::Appearance::Shown);

    turn(Orientation::Portrait);
    EXPECT_EQ(sheetFrame(split)->geometry(), QRect(110, 200, 560, 620));

    // Cancelling the screen inside the master pane has to take down the whole split sheet and
    // clear the root's pointer to it.
    qobject_cast<ipad_SettingViewController*>(master->topViewController())->cancel();
    settle();
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_TRUE(r.splitViewController.isNull());
}

TEST_F(TabletRootScreenTest, AReminderDueAtLaunchComesWithTheFirstTurnOnly)
{
    // The due bill has to be in the store before the program starts, so it is written by an
    // earlier run.
    makeEarlierStore([](Context& c, Setting&) { dueBill(c); });
    launch(Orientation::Landscape);
    ipad_MainViewController& r = root();
    EXPECT_TRUE(presented().isEmpty());

    turn(Orientation::Portrait);
    ASSERT_EQ(presented().size(), 1);
    ViewController* sheet = presented().first();
    auto* navigation = qobject_cast<NavigationController*>(sheet);
    ASSERT_TRUE(navigation);
    auto* reminders = qobject_cast<ipad_RemindViewController*>(navigation->topViewController());
    ASSERT_TRUE(reminders);
    EXPECT_EQ(r.popViewController, sheet);
    EXPECT_EQ(sheetFrame(sheet)->geometry(), kSheetPortrait);

    reminders->cancel();
    settle();
    turn(Orientation::Landscape);
    EXPECT_TRUE(presented().isEmpty()) << "offered once a run";
}

TEST_F(TabletRootScreenTest, APopoverGivenToTheRootScreenRefreshesTheModuleWhenClosedByTheUser)
{
    launch();
    AppDelegate_iPad& app = *delegate;
    auto* popover = new Popover(new ViewController, &root());
    // With the root screen as its delegate, the popover reports a closing by the user there.
    popover->setDelegate(&root());
    popover->presentPopoverFromRect(QRect(400, 60, 40, 30), root().view(), Popover::ArrowDirectionUp);
    app.presenter().hold(ShellPresenter::FirstLevel, popover);
    // Any kind other than 0 would do: the final check needs a value that the dismissal has to
    // reset.
    app.presenter().markKindShown(5);

    popover->tapOutside();
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_EQ(app.presenter().pvt(), 0);
}

// Set ZV_SCREENSHOT_DIR to a folder to get the root screen in both
// orientations as PNG files there.
TEST_F(TabletRootScreenTest, ScreenshotsOfTheRootScreen)
{
    const QString folder = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
    for (Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        launch(orientation);
        const QPixmap shot = window().grab();
        // Compared in device-independent units, so a screen with a higher pixel ratio does not
        // fail the test. Without a folder this size check is all that runs.
        EXPECT_EQ(shot.deviceIndependentSize().toSize(), Window::tabletSize(orientation));
        if (folder.isEmpty())
            continue;
        const QString name = isPortrait(orientation) ? QStringLiteral("tablet-portrait.png")
                                                     : QStringLiteral("tablet-landscape.png");
        // Saving does not create folders, so the one named must exist already.
        EXPECT_TRUE(shot.save(QDir(folder).filePath(name)));
        press(root().budgetModuleBtn);
        root().searchModuleBtnAction();
        EXPECT_TRUE(window().grab().save(QDir(folder).filePath(QStringLiteral("search-") + name)));
        // The search sheet must be gone before the settings are asked for, because the root screen
        // refuses a second sheet while one is up.
        root().dismissModal(false);
        root().settingModuleBtnAction();
        EXPECT_TRUE(window().grab().save(QDir(folder).filePath(QStringLiteral("settings-") + name)));
        root().dismissModal(false);
        // The passcode is set just before the program goes to the background, so that the picture
        // shows the lock screen.
        delegate->settings->setPasscode(QStringLiteral("1234"));
        lifeCycle->enterBackground();
        EXPECT_TRUE(window().grab().save(QDir(folder).filePath(QStringLiteral("lock-") + name)));
        // The store outlives the launch: with the passcode left in it, the landscape round would
        // start from a locked program.
        delegate->settings->setPasscode(QString());
        delegate->saveContext();
    }
}
