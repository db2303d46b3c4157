// The tablet program going to the background and coming back.
#include "TabletShellFixture.h"
#include "RefusedWrites.h"

#include <QFileDialog>

#include "accounts/ipad_AccountViewController.h"
#include "analysis/ipad_SearchViewController.h"
#include "bills/ipad_RemindViewController.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/TableView.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "transactions/TransactionPhotoRow.h"

namespace {

// Gives null both when the sheet is no navigation controller and when its top screen is of another
// type, so a test can check the result directly without telling the two apart.
template <class Screen>
Screen* topOf(ViewController* sheet)
{
    auto* navigation = qobject_cast<NavigationController*>(sheet);
    return navigation ? qobject_cast<Screen*>(navigation->topViewController()) : nullptr;
}

} // namespace

class TabletLifeCycleTest : public TabletShellTest
{
protected:
    // Opens a popover in a slot of the delegate, as a screen of a module does.
    Popover* openPopover(ShellPresenter::Level level, int code)
    {
        // The popover is shown before it is put in the slot, so the presenter holds one that is
        // really open. A test that wants a used but closed slot dismisses the returned popover
        // itself.
        auto* popover = new Popover(new ViewController, &root());
        popover->setPopoverContentSize(QSize(320, 360));
        popover->presentPopoverFromRect(QRect(300, 100, 40, 30), root().view(), Popover::ArrowDirectionUp);
        delegate->presenter().open(level, popover, code);
        return popover;
    }
};

TEST_F(TabletLifeCycleTest, BackgroundSavesWhatIsNotInAnOpenPopover)
{
    launch();
    // A slot that once held a popover is no reason to drop the user's work.
    openPopover(ShellPresenter::FirstLevel, 1)->dismissPopoverAnimated(false);
    // Left unsaved on purpose: it is the work that going to the background has to write.
    expense(context(), 12.5);

    lifeCycle->enterBackground();
    EXPECT_EQ(countInFile<Transaction>(), 1);
    EXPECT_FALSE(context().hasChanges());
}

// An open popover means an edit may be half done, so the way out rolls the context back instead of
// saving it. This must hold for each of the three slots, and the popover itself stays up until the
// return.
TEST_F(TabletLifeCycleTest, BackgroundDropsTheUnfinishedEditsOfAnOpenPopover)
{
    struct Case
    {
        const char* slot;
        ShellPresenter::Level level;
    };
    const Case cases[] = {{"first", ShellPresenter::FirstLevel},
                          {"second", ShellPresenter::SecondLevel},
                          {"third", ShellPresenter::ThirdLevel}};
    for (const Case& k : cases) {
        AppDelegate_iPad& app = launch();
        Transaction* kept = expense(context(), 20);
        // Saved before the popover opens, which gives the rollback a state to go back to: amount
        // 20 and one transaction.
        ASSERT_TRUE(app.saveContext());
        Popover* open = openPopover(k.level, 5);
        // One changed object and one new object, since a rollback has to restore the first and
        // remove the second. Afterwards the amount is 20 again, not 99, and the expense of 7 is in
        // neither the context nor the file.
        kept->setAmount(99);
        expense(context(), 7);

        lifeCycle->enterBackground();
        EXPECT_FALSE(context().hasChanges()) << k.slot;
        EXPECT_EQ(kept->amount(), 20) << k.slot;
        EXPECT_EQ(countInFile<Transaction>(), 1) << k.slot;
        EXPECT_TRUE(open->isPopoverVisible()) << k.slot << ": closed only on the return";

        lifeCycle->enterForeground();
        settle();
        EXPECT_FALSE(open->isPopoverVisible()) << k.slot;
        // The program is closed before its files are removed. The "-wal" and "-shm" files belong
        // to SQLite's write-ahead log and go with the store; a store left behind would make the
        // next round count two transactions instead of one.
        quit();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(storePath() + QLatin1String(suffix));
    }
}

// A save that fails must not leave the refused objects in the context, where they would make the
// next save fail as well. The user is told, and the program goes on with what the file holds.
TEST_F(TabletLifeCycleTest, AFailedSaveIsUndoneAndGoesOn)
{
    AppDelegate_iPad& app = launch();
    expense(context(), 30);
    refuseNewTransactions(storePath(), true);

    lifeCycle->enterBackground();
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(context().count<Transaction>(), 0);
    EXPECT_EQ(countInFile<Transaction>(), 0);
    ASSERT_TRUE(AlertView::topAlert());
    EXPECT_EQ(AlertView::topAlert()->title(), "Not Saved");

    lifeCycle->enterForeground();
    // Once the store accepts transactions again, only the expense of 31 arrives. A count of two
    // would mean that the refused expense of 30 had been kept and written after all.
    refuseNewTransactions(storePath(), false);
    expense(context(), 31);
    lifeCycle->enterBackground();
    EXPECT_EQ(countInFile<Transaction>(), 1);
    EXPECT_FALSE(app.managedObjectContext()->hasChanges());
}

// The way out does the counting and the return does the showing: the sheet is closed and the
// reminder flag and icon count are set in the background, and the reminder's own sheet comes up in
// the foreground.
TEST_F(TabletLifeCycleTest, BackgroundClosesTheOpenSheetAndCountsRemindersForTheReturn)
{
    AppDelegate_iPad& app = launch();
    root().searchModuleBtnAction();
    ASSERT_EQ(presented().size(), 1);
    dueBill(context());
    ASSERT_TRUE(app.saveContext());
    // Checked before leaving, so that the flag found true below is known to come from the way to
    // the background and not from the launch.
    EXPECT_FALSE(app.presenter().isShowRemind());

    lifeCycle->enterBackground();
    settle();
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_TRUE(app.presenter().isShowRemind());
    EXPECT_EQ(IconCount::shared().count(), 1);
    EXPECT_EQ(app.presenter().remindCount(), 0) << "the launch's count is kept";
    EXPECT_FALSE(lockIsUp());

    lifeCycle->enterForeground();
    settle();
    ASSERT_EQ(presented().size(), 1) << "no passcode: the reminder comes at once";
    EXPECT_TRUE(topOf<ipad_RemindViewController>(presented().first()));
    // The flag is raised on the return even when no passcode is set and the reminder is already on
    // screen.
    EXPECT_TRUE(root().needShowRemindAfterPWD);
}

// Leaves the program on another module than the one it opens on, so that a rebuild after the right
// code would show as a jump back to Accounts.
TEST_F(TabletLifeCycleTest, WithAPasscodeTheLockWaitsOverTheRootScreenAndTheReminderAfterIt)
{
    AppDelegate_iPad& app = launch(Orientation::Portrait);
    setPasscode(QStringLiteral("2468"));
    root().categoryModuleBtnAction();
    settle();
    dueBill(context());

    lifeCycle->enterBackground();
    ASSERT_TRUE(lockIsUp());
    // On a return the lock lies on the root's whole view, unlike the launch lock, which sits in
    // contentView. Its panel is centred across the portrait width: 104 + 560 / 2 = 384, half of
    // 768.
    EXPECT_EQ(lock().view()->parentWidget(), root().view());
    EXPECT_EQ(lock().passcodeBGView->geometry(), QRect(104, 153, 560, 358));
    // The modules already exist behind this lock, so the right code only has to uncover them. At
    // launch the same flag is true.
    EXPECT_FALSE(lock().needReflashMainView);
    EXPECT_EQ(lock().txtPasscode->text(), "");
    EXPECT_FALSE(app.presenter().hasPWDView()) << "not changed on the way out";

    lifeCycle->enterForeground();
    settle();
    EXPECT_TRUE(presented().isEmpty()) << "the reminder waits for the right code";
    // The flag carries the reminder across the lock: nothing is presented yet, and the right code
    // below brings up the sheet.
    EXPECT_TRUE(root().needShowRemindAfterPWD);

    typePasscode(QStringLiteral("2468"));
    settle();
    EXPECT_FALSE(lockIsUp());
    EXPECT_EQ(root().currentViewSelect, ipad_MainViewController::SpendingModule) << "the modules stay as they were";
    ASSERT_EQ(presented().size(), 1);
    EXPECT_TRUE(topOf<ipad_RemindViewController>(presented().first()));
}

TEST_F(TabletLifeCycleTest, TheLockLaidAgainIsEmptiedAndPlacedForTheLandscapeReturn)
{
    launch(Orientation::Landscape);
    setPasscode(QStringLiteral("1357"));
    lifeCycle->enterBackground();
    lifeCycle->enterForeground();
    // Two digits of four leave the lock up with a half-typed code, which the next trip to the
    // background has to throw away.
    typePasscode(QStringLiteral("13"));

    lifeCycle->enterBackground();
    EXPECT_EQ(lock().passcodeBGView->geometry(), QRect(230, 23, 560, 358));
    EXPECT_EQ(lock().txtPasscode->text(), "");
    EXPECT_EQ(lock().txtP1->text(), "");
    // Looks only at immediate children, so the lock's view has to sit directly on the root's view
    // after being laid a second time.
    EXPECT_EQ(root().view()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).count(lock().view()), 1);
}

// Copies are made on the return, not on the way out: the file holds the rule alone until the
// foreground call.
TEST_F(TabletLifeCycleTest, TheReturnBringsRecurringCopiesUpToDate)
{
    launch();
    expense(context(), 5, "2015-03-10 08:00:00")->setRecurringType(QStringLiteral("Daily"));
    lifeCycle->enterBackground();
    EXPECT_EQ(countInFile<Transaction>(), 1);

    // The clock has to move before the return, which works out the missing days from it. From the
    // 10th to the 13th gives copies for the 10th, 11th and 12th; with the rule that makes four,
    // and the 13th itself gets none.
    Clock::setFixedNow(at("2015-03-13 12:00:00"));
    lifeCycle->enterForeground();
    EXPECT_EQ(countInFile<Transaction>(), 4) << "the copies of the 10th, 11th and 12th";
    EXPECT_TRUE(presented().isEmpty()) << "nothing was due when the program left";
}

// The program sent away while the photo dialog of a register row's editor is
// open: the editor's sheet closes with its dialog, nothing is left waiting on
// them, and the store is as it was.
TEST_F(TabletLifeCycleTest, APhotoDialogLeftOpenClosesWithItsSheetWhenTheProgramGoesAway)
{
    AppDelegate_iPad& app = launch();
    auto* checking = context().insert<Accounts>();
    checking->setAccName(QStringLiteral("Checking"));
    expense(context(), 42)->setExpenseAccount(checking);
    ASSERT_TRUE(app.saveContext());
    settle();
    ASSERT_TRUE(root().iAccountViewController);
    // Row 0 is the one expense of Checking, the only account with a transaction; tapping it opens
    // the editor's sheet.
    ASSERT_TRUE(root().iAccountViewController->registerPanel.rightTableView->tapRow(IndexPath::forRow(0, 0)));
    settle();
    ASSERT_EQ(presented().size(), 1);
    auto* photo = presented().first()->findChild<TransactionPhotoRow*>();
    ASSERT_TRUE(photo);
    photo->tap();
    ASSERT_TRUE(ActionSheet::openSheets().last()->tapButton(QStringLiteral("Photo from Library")));
    // A QPointer turns null when its object is destroyed, so the later check proves that the
    // dialog is gone and not merely hidden.
    QPointer<QFileDialog> dialog = presented().first()->view()->findChild<QFileDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());

    lifeCycle->enterBackground();
    settle();
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_FALSE(dialog);
    lifeCycle->enterForeground();
    settle();

    EXPECT_FALSE(context().hasChanges());
    // A second context opened on the same file sees what was stored, apart from anything the
    // program's own context still holds in memory.
    Context reader(ZentrovaModel::shared());
    ASSERT_TRUE(reader.open(storePath()));
    const QList<Transaction*> stored = reader.fetch<Transaction>();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->amount(), 42);
    EXPECT_TRUE(stored.first()->photoName().isEmpty());
}

// Under the lock nothing of the user's shows: the popover, a sheet and the
// notes are hidden, and so is a note made while locked. The right code
// brings back what is still open (the return closed the popovers).
TEST_F(TabletLifeCycleTest, NothingShowsOverTheLockAndWhatIsStillOpenComesBackAfterIt)
{
    launch();
    setPasscode(QStringLiteral("2468"));
    Popover* popover = openPopover(ShellPresenter::FirstLevel, 2);
    auto* sheet = new ViewController;
    sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    root().presentModal(sheet, false); // not the root's sheet, which the way out closes
    AlertView& before = PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("Before"), nullptr,
                                               QStringLiteral("OK"));

    lifeCycle->enterBackground();
    ASSERT_TRUE(lockIsUp());
    // The content view is checked here, since the popover is only hidden on the way out; it is
    // closed for good on the return, and so does not come back with the sheet after the right
    // code.
    EXPECT_FALSE(popover->contentViewController()->view()->isVisible());
    EXPECT_FALSE(sheet->view()->isVisible());
    EXPECT_FALSE(before.isVisible());
    lifeCycle->enterForeground();
    settle();
    AlertView& meanwhile = PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("Meanwhile"), nullptr,
                                                  QStringLiteral("OK"));
    // The program is already in the foreground here, so it is the lock that holds back the new
    // alert, not the trip to the background.
    EXPECT_FALSE(meanwhile.isVisible());
    EXPECT_FALSE(sheet->view()->isVisible());

    typePasscode(QStringLiteral("2468"));
    settle();
    EXPECT_FALSE(lockIsUp());
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_TRUE(sheet->view()->isVisible());
    // One alert at a time: the newest, then the one it covered.
    EXPECT_TRUE(meanwhile.isVisible());
    EXPECT_FALSE(before.isVisible());
    meanwhile.tapButton(0);
    EXPECT_TRUE(before.isVisible());
}

// A note made at launch (a budget's new cycle) waits under the launch lock.
TEST_F(TabletLifeCycleTest, ANoteMadeAtLaunchIsReadAfterTheLaunchLock)
{
    // The store holds a monthly budget with periods for January and February only. The launch
    // takes place in March, so a new cycle is due and a note about it is made while the launch
    // lock is up.
    makeEarlierStore([](Context& c, Setting& settings) {
        settings.setPasscode(QStringLiteral("1357"));
        Category* dining = addCategory(c, "Dining", "EXPENSE");
        dining->setHasBudget(true);
        auto* budget = c.insert<BudgetTemplate>();
        budget->setCategory(dining);
        budget->setAmount(100);
        budget->setCycleType(QStringLiteral("Monthly"));
        budget->setStartDate(at("2015-01-01 00:00:00"));
        for (const char* month : {"2015-01-01", "2015-02-01"}) {
            auto* period = c.insert<BudgetItem>();
            period->setAmount(100);
            period->setStartDate(at((QByteArray(month) + " 00:00:00").constData()));
            // One month on, less a second, ends each period just before the next begins: January
            // runs to 31 January 23:59:59 and February to 28 February 23:59:59.
            period->setEndDate(period->startDate().addMonths(1).addSecs(-1));
            budget->addBudgetItemsObject(period);
        }
    });
    launch();
    ASSERT_TRUE(lockIsUp());
    // topAlert() returns the note even while the lock hides it, so existence and visibility are
    // checked separately.
    AlertView* note = AlertView::topAlert();
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->message().startsWith(QStringLiteral("New cycle of budget")));
    EXPECT_FALSE(note->isVisible());

    typePasscode(QStringLiteral("1357"));
    settle();
    EXPECT_FALSE(lockIsUp());
    EXPECT_TRUE(note->isVisible());
}
