// The phone program going to the background, coming back and ending.
#include "PhoneShellFixture.h"
#include "RefusedWrites.h"

#include <QFileDialog>

#include "accounts/AccountsViewController.h"
#include "analysis/TodayOverViewController.h"
#include "bills/RemindViewController.h"
#include "kit/ActionSheet.h"
#include "kit/ImageButton.h"
#include "kit/IconCount.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/TabBarController.h"
#include "model/Accounts.h"
#include "model/Transaction.h"
#include "screens/common/ScreenOpeners.h"
#include "transactions/TransactionPhotoRow.h"
#include "settings/PasscodeDigest.h"

// Drives the program through background, foreground and termination and checks what is saved, what
// is shown and what waits. Going to the background saves the context and marks the overview for
// recalculation; with a passcode it also lays the lock, and the rest then waits for the right
// code. Without a passcode a due reminder appears on return. The tests change the running context
// directly and mostly leave the saving to the life cycle, so a row found in the file shows that
// the event saved it. settle() runs the queued work between the steps.
TEST_F(PhoneShellTest, BackgroundSavesAndTheOverviewRecalculatesWhenNextShown)
{
    AppDelegate_iPhone& app = launch();
    // Left unsaved here, so the row found in the file below can only come from enterBackground().
    expense(context(), 12.5);

    lifeCycle->enterBackground();
    EXPECT_EQ(countInFile<Transaction>(), 1);
    EXPECT_TRUE(app.isNeedCalData);
    EXPECT_FALSE(lockIsUp());

    lifeCycle->enterForeground();
    settle();
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_TRUE(app.isNeedCalData) << "pending until the overview is shown again";

    // Leaving for another tab and coming back makes the overview appear anew, which is what starts
    // the recalculation.
    app.cusAccountBtn->click();
    settle();
    EXPECT_TRUE(app.isNeedCalData) << "the accounts tab does not recalculate";
    app.cusBudgetBtn->click();
    settle();
    EXPECT_FALSE(app.isNeedCalData);
}

TEST_F(PhoneShellTest, BackgroundWithAPasscodeLaysTheLockAndTheRightCodeRecalculates)
{
    AppDelegate_iPhone& app = launch();
    setPasscode(QStringLiteral("2468"));
    expense(context(), 3);

    lifeCycle->enterBackground();
    EXPECT_TRUE(lockIsUp());
    // A lock laid at launch sets this flag, one laid on the way to the background does not, so the
    // flag cannot be used to ask whether the lock is up.
    EXPECT_FALSE(app.presenter().hasPWDView()) << "the background leaves the flag alone";
    EXPECT_EQ(countInFile<Transaction>(), 1);
    lifeCycle->enterForeground();
    // Going away a second time while still locked must leave the lock in place, and one right code
    // must then be enough to remove it.
    lifeCycle->enterBackground();
    EXPECT_TRUE(lockIsUp());
    lifeCycle->enterForeground();
    settle();
    EXPECT_TRUE(app.isNeedCalData);

    typePasscode(QStringLiteral("2468"));
    settle();
    EXPECT_FALSE(lockIsUp());
    EXPECT_FALSE(app.isNeedCalData);
    // The fields are emptied on success, so the next lock does not start with digits of the last
    // entry.
    EXPECT_TRUE(app.enterView->txtP1->text().isEmpty());
    EXPECT_TRUE(app.enterView->txtPasscode->text().isEmpty());
}

TEST_F(PhoneShellTest, ADueReminderIsShownOnReturnAtOnceWithoutAPasscode)
{
    AppDelegate_iPhone& app = launch();
    dueBill(context());

    lifeCycle->enterBackground();
    // No settle() follows before the checks: the reminder has to be presented within
    // enterForeground() itself.
    lifeCycle->enterForeground();
    EXPECT_EQ(app.presenter().remindCount(), 1);
    EXPECT_TRUE(app.presenter().isShowRemind());
    EXPECT_TRUE(app.presenter().hasRemindView());
    ASSERT_EQ(presented().size(), 1);
    EXPECT_EQ(IconCount::shared().count(), 1) << "set by the reminder screen";

    // Away and back at once: the screen is put away and shown again.
    lifeCycle->enterBackground();
    // Also checked without settle(): the screen is gone by the time enterBackground() returns, so
    // the return that follows presents a new one and does not stack two.
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_FALSE(app.presenter().hasRemindView());
    lifeCycle->enterForeground();
    settle();
    ASSERT_EQ(presented().size(), 1);
    EXPECT_EQ(app.remindController->appearance(), ViewController::Appearance::Shown);
}

TEST_F(PhoneShellTest, WithAPasscodeAReminderDueOnReturnWaitsForTheRightCode)
{
    AppDelegate_iPhone& app = launch();
    setPasscode(QStringLiteral("1111"));
    dueBill(context());

    lifeCycle->enterBackground();
    lifeCycle->enterForeground();
    // With the lock up this flag stands for a reminder still to be shown. The right code presents
    // it and clears the flag, and only then does hasRemindView() become true.
    EXPECT_TRUE(app.presenter().isShowRemind());
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_TRUE(lockIsUp());

    typePasscode(QStringLiteral("1111"));
    settle();
    EXPECT_EQ(presented().size(), 1);
    EXPECT_FALSE(app.presenter().isShowRemind());
    EXPECT_TRUE(app.presenter().hasRemindView());
    EXPECT_FALSE(lockIsUp());
}

TEST_F(PhoneShellTest, AFailedSaveOnTheWayToTheBackgroundIsUndoneAndTellsTheUser)
{
    AppDelegate_iPhone& app = launch();
    refuseNewTransactions(storePath(), true);

    // Two rounds, so that the second failure meets the alert left open by the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        expense(context(), 40);
        lifeCycle->enterBackground();
        // The failed insert is rolled back in memory too. Otherwise the context would keep the
        // refused row and every later save would fail on it again.
        EXPECT_FALSE(context().hasChanges());
        EXPECT_EQ(context().count<Transaction>(), 0);
        EXPECT_EQ(countInFile<Transaction>(), 0);
        lifeCycle->enterForeground();
    }
    ASSERT_EQ(AlertView::openAlerts().size(), 1) << "a repeated failure does not stack alerts";
    AlertView* alert = AlertView::topAlert();
    EXPECT_EQ(alert->title(), QStringLiteral("Not Saved"));
    EXPECT_TRUE(alert->message().contains(QStringLiteral("undone")));
    EXPECT_TRUE(app.isNeedCalData);

    // Nothing of the failed attempts is left for the next save.
    refuseNewTransactions(storePath(), false);
    // Had the two refused entries of 40 been kept, this save would write three rows; the count of
    // 1 shows that only the 12 was stored.
    expense(context(), 12);
    lifeCycle->enterBackground();
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(countInFile<Transaction>(), 1);
}

TEST_F(PhoneShellTest, TheEndSavesAndSetsTheIconCount)
{
    launch();
    dueBill(context());
    expense(context(), 7);
    // Set to 0 so that the 1 read after terminate() must have been set by it, for the one due
    // bill.
    IconCount::shared().setCount(0);

    lifeCycle->terminate();
    EXPECT_EQ(IconCount::shared().count(), 1);
    EXPECT_EQ(countInFile<Transaction>(), 1);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Zentrova (1)"));
    // The count is shared by the whole process, so it is put back for the tests that follow.
    IconCount::shared().setCount(0);
}

// A code stored as typed by an older version unlocks, is stored as its digest
// from then on, and still unlocks the next launch.
TEST_F(PhoneShellTest, APlainPasscodeFromAnOlderVersionUnlocksAndIsKeptAsItsDigestAfterARestart)
{
    launch();
    setPasscode(QStringLiteral("0907"));
    quit();

    launch();
    ASSERT_TRUE(lockIsUp());
    typePasscode(QStringLiteral("0907"));
    settle();
    EXPECT_FALSE(lockIsUp());
    // Copied into a local string, because the delegate it comes from does not outlast the quit()
    // below.
    const QString stored = delegate->settings->passcode();
    EXPECT_FALSE(stored.contains(QStringLiteral("0907")));
    EXPECT_TRUE(PasscodeDigest::matches(stored, QStringLiteral("0907")));
    quit();

    launch();
    ASSERT_TRUE(lockIsUp());
    EXPECT_EQ(delegate->settings->passcode(), stored) << "the digest was saved at the unlock";
    typePasscode(QStringLiteral("0907"));
    settle();
    EXPECT_FALSE(lockIsUp());
}

// The program sent away and locked while the photo dialog of the editor is
// open: the dialog waits hidden under the lock and is there again after the
// right code; nothing is stored meanwhile.
TEST_F(PhoneShellTest, APhotoDialogLeftOpenWaitsUnderTheLockAndTheStoreIsUnchanged)
{
    // The dialog has to survive the lock as the same object, hidden and shown again, and
    // cancelling it must leave the transaction as it was saved.
    AppDelegate_iPhone& app = launch();
    setPasscode(QStringLiteral("2468"));
    auto* checking = context().insert<Accounts>();
    checking->setAccName(QStringLiteral("Checking"));
    Transaction* bought = expense(context(), 42);
    bought->setExpenseAccount(checking);
    // Saved before the dialog opens, so any unsaved change found at the end would come from the
    // photo steps or the lock.
    ASSERT_TRUE(app.saveContext());
    app.cusAccountBtn->click();
    settle();
    app.session().openers->openTransactionEditor(*app.accountsViewController, bought, ScreenOpeners::Device::Phone);
    settle();
    ViewController* editor = app.accountsViewController->navigationController()->topViewController();
    auto* photo = editor->findChild<TransactionPhotoRow*>();
    ASSERT_TRUE(photo);
    photo->tap();
    ASSERT_TRUE(ActionSheet::openSheets().last()->tapButton(QStringLiteral("Photo from Library")));
    // A QPointer becomes null when its object is deleted, so the later checks on it prove that the
    // dialog was kept alive and not closed and made again.
    QPointer<QFileDialog> dialog = editor->view()->findChild<QFileDialog*>();
    ASSERT_TRUE(dialog);

    lifeCycle->enterBackground();
    settle();
    ASSERT_TRUE(lockIsUp());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    lifeCycle->enterForeground();
    settle();
    EXPECT_FALSE(dialog->isVisible());
    typePasscode(QStringLiteral("2468"));
    settle();
    EXPECT_FALSE(lockIsUp());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // Rejecting is the same as cancelling the choice, so no photo may be attached.
    dialog->reject();
    settle();
    EXPECT_FALSE(photo->hasPhoto());

    EXPECT_FALSE(context().hasChanges());
    // Read through a separate context, to compare what is in the file and not what the editor
    // holds.
    Context reader(ZentrovaModel::shared());
    ASSERT_TRUE(reader.open(storePath()));
    const QList<Transaction*> stored = reader.fetch<Transaction>();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->amount(), 42);
    EXPECT_TRUE(stored.first()->photoName().isEmpty());
}

// Under the lock nothing of the user's shows: a popover, a sheet and a note
// are hidden, and so is a note made while locked; the right code brings them
// back.
TEST_F(PhoneShellTest, NothingShowsOverTheLockAndEverythingComesBackAfterIt)
{
    // Opens a popover, a modal sheet and an alert before the lock, and one more alert during it,
    // because each of them could otherwise show above the lock.
    AppDelegate_iPhone& app = launch();
    setPasscode(QStringLiteral("1111"));
    ViewController* tab = app.tabBarController->selectedViewController();
    auto* popover = new Popover(new ViewController, tab);
    popover->setPopoverContentSize(QSize(200, 200));
    popover->presentPopoverFromRect(QRect(100, 100, 40, 30), tab->view(), Popover::ArrowDirectionUp);
    auto* sheet = new ViewController;
    tab->presentModal(sheet, false);
    AlertView& before = PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("Before"), nullptr,
                                               QStringLiteral("OK"));

    lifeCycle->enterBackground();
    ASSERT_TRUE(lockIsUp());
    EXPECT_FALSE(popover->contentViewController()->view()->isVisible());
    EXPECT_FALSE(sheet->view()->isVisible());
    EXPECT_FALSE(before.isVisible());
    lifeCycle->enterForeground();
    // Made after the return but before the code is typed: it has to be held back at creation,
    // since no background event follows that could hide it.
    AlertView& meanwhile = PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("Meanwhile"), nullptr,
                                                  QStringLiteral("OK"));
    EXPECT_FALSE(meanwhile.isVisible());

    typePasscode(QStringLiteral("1111"));
    settle();
    EXPECT_FALSE(lockIsUp());
    EXPECT_TRUE(popover->contentViewController()->view()->isVisible());
    EXPECT_TRUE(sheet->view()->isVisible());
    // One alert at a time: the newest, then the one it covered.
    EXPECT_TRUE(meanwhile.isVisible());
    EXPECT_FALSE(before.isVisible());
    // Answering the newer alert uncovers the older one, which was kept waiting and not dropped.
    meanwhile.tapButton(0);
    EXPECT_TRUE(before.isVisible());
    popover->dismissPopoverAnimated(false);
}
