// Enter, Escape and the other keys of a desktop keyboard over alerts,
// sheets and pushed screens of both programs, typed at the window.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "accounts/AccountTranscationViewController.h"
#include "accounts/AccountsViewController.h"
#include "accounts/ipad_AccountViewController.h"
#include "bills/RemindViewController.h"
#include "kit/AlertView.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/TabBarController.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Accounts.h"
#include "screens/common/GuideOverlay.h"
#include "transactions/TranscactionQuickEditViewController.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"

namespace {

using PhoneKeyboardTest = PhoneShellTest;
using TabletKeyboardTest = TabletShellTest;

} // namespace

// The launch starts on a store with no account, so the add button raises an alert in place of the
// quick entry sheet. Keys are typed at the window, not sent to the alert, so the test also covers
// which widget gets them.
TEST_F(PhoneKeyboardTest, TheAddAnAccountFirstAlertTakesEveryKeyBeforeTheTabsBehindIt)
{
    AppDelegate_iPhone& app = launch();
    WindowKeyboard keyboard(&window());
    ASSERT_TRUE(keyboard.windowIsActive());
    // Each answer closes the alert, so each round opens its own. The second round also shows that
    // an alert answered by Return can be raised again.
    for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape}) {
        clickThroughTheWindow(app.cusAddTranBtn);
        settle();
        ASSERT_TRUE(AlertView::topAlert());
        // Space presses a focused button, while Tab and Right can move focus or the chosen tab. A
        // Space after each move would therefore press whatever a leaked key had reached.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space})
            keyboard.press(key);
        settle();
        EXPECT_EQ(app.tabBarController->selectedIndex(), 0) << "a key reached the tabs behind the alert";
        EXPECT_TRUE(presented().isEmpty());
        ASSERT_TRUE(AlertView::topAlert()) << "only Enter and Escape answer";
        keyboard.press(answer);
        settle();
        EXPECT_TRUE(AlertView::openAlerts().isEmpty());
        EXPECT_EQ(app.tabBarController->selectedIndex(), 0);
    }
}

TEST_F(PhoneKeyboardTest, EscapeLeavesSettingsQuickEntryAndAnAccountsRegisterAsTheirButtonsDo)
{
    AppDelegate_iPhone& app = launch();
    // Without an account the add button would raise the alert instead of quick entry, and the
    // register opened further down needs a row 0 to be clicked.
    context().insert<Accounts>()->setAccName(QStringLiteral("Cash"));
    ASSERT_TRUE(app.saveContext());
    WindowKeyboard keyboard(&window());
    ASSERT_TRUE(keyboard.windowIsActive());

    clickThroughTheWindow(app.todayOverViewController->navigationItem()->leftBarButton());
    settle();
    ASSERT_EQ(presented().size(), 1);
    keyboard.press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(presented().isEmpty()) << "Escape is Settings' Done";

    clickThroughTheWindow(app.cusAddTranBtn);
    settle();
    ASSERT_EQ(presented().size(), 1);
    // The presented controller is the navigation controller around the form, so the form itself is
    // its top controller.
    auto* quick = qobject_cast<TranscactionQuickEditViewController*>(
        qobject_cast<NavigationController*>(presented().first())->topViewController());
    ASSERT_TRUE(quick);
    // The note is filled first so that Escape has a draft to drop. The count of rows in the
    // store's file then shows that none of it was saved.
    clickThroughTheWindow(quick->noteLabel);
    keyboard.type("Lunch");
    ASSERT_EQ(quick->noteLabel->text(), QStringLiteral("Lunch"));
    keyboard.press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(presented().isEmpty()) << "Escape is quick entry's Cancel";
    EXPECT_EQ(countInFile<Transaction>(), 0);

    clickThroughTheWindow(app.cusAccountBtn);
    settle();
    // A visible guide is dismissed by its own button before the row is clicked, since the click
    // goes through the window and would land on whatever lies on top.
    for (GuideOverlay* guide : window().findChildren<GuideOverlay*>())
        if (guide->isVisible())
            guide->button()->click();
    settle();
    // The same navigation controller is asked before and after Escape: the register must be on its
    // top first, then the accounts screen again.
    NavigationController* accounts = app.accountsViewController->navigationController();
    clickRowThroughTheWindow(app.accountsViewController->mytableview, IndexPath::forRow(0, 0));
    settle();
    ASSERT_TRUE(qobject_cast<AccountTranscationViewController*>(accounts->topViewController()));
    keyboard.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(accounts->topViewController(), app.accountsViewController) << "Escape is the register's Back";
    // The stack is back at its first screen, so this second Escape has nothing to pop. Index 1,
    // the accounts tab, must stay selected.
    keyboard.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(app.tabBarController->selectedIndex(), 1) << "the first screen of a tab is left by no key";
    EXPECT_TRUE(presented().isEmpty());
}

TEST_F(PhoneKeyboardTest, EscapeSkipsTheBillReminderShownAtLaunch)
{
    // The first launch only provides a store to put the due bill in. The bill must be saved before
    // the second launch, which reads it and presents the reminder.
    launch();
    dueBill(context());
    ASSERT_TRUE(delegate->saveContext());
    AppDelegate_iPhone& app = launch();
    ASSERT_EQ(presented().size(), 1);
    ASSERT_TRUE(app.remindController);
    WindowKeyboard keyboard(&window());
    ASSERT_TRUE(keyboard.windowIsActive());

    keyboard.press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(presented().isEmpty()) << "Escape is the reminder's Skip";
    // The presenter keeps its own answer about the reminder, so it is checked apart from the list
    // of presented screens.
    EXPECT_FALSE(app.presenter().hasRemindView());
}

TEST_F(TabletKeyboardTest, QuickEntrysAlertTakesEnterThenEscapeIsItsCancel)
{
    // The account is written before the launch, so the program finds it at startup and the add
    // button can open quick entry.
    makeEarlierStore([](Context& c, Setting&) { c.insert<Accounts>()->setAccName(QStringLiteral("Cash")); });
    launch(Orientation::Landscape);
    WindowKeyboard keyboard(&window());
    ASSERT_TRUE(keyboard.windowIsActive());
    clickThroughTheWindow(root().iAccountViewController->registerPanel.addNewTranscationBtn);
    settle();
    auto* sheet = qobject_cast<NavigationController*>(root().popViewController.data());
    ASSERT_TRUE(sheet);
    auto* quick = qobject_cast<ipad_TranscactionQuickEditViewController*>(sheet->topViewController());
    ASSERT_TRUE(quick);
    // Nothing is clicked first: the text reaches the payee only if that field has the focus when
    // the sheet opens.
    keyboard.type("Lunch");
    ASSERT_EQ(quick->payeeLabel->text(), QStringLiteral("Lunch"));

    clickThroughTheWindow(quick->btnSave);
    settle();
    ASSERT_TRUE(AlertView::topAlert()) << "nothing to save without an amount";
    // A leaked key would turn "Lunch" into "Lunchx", so the unchanged payee shows that the alert
    // kept it.
    keyboard.type("x");
    EXPECT_EQ(quick->payeeLabel->text(), QStringLiteral("Lunch")) << "a key reached the sheet behind the alert";
    keyboard.press(Qt::Key_Return);
    settle();
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
    ASSERT_EQ(presented().size(), 1) << "the alert's answer leaves the sheet open";

    // With the alert gone, the same window now passes Escape to the sheet. The refused save and
    // this cancel must both leave the file without a transaction.
    keyboard.press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(presented().isEmpty()) << "Escape is quick entry's Cancel";
    EXPECT_EQ(countInFile<Transaction>(), 0);
}
