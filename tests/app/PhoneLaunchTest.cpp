// Launching the phone program: the settings row, the seeding or the repairs,
// the one-time upgrade, and the tab bar on the overview.
#include "PhoneShellFixture.h"

#include <QLabel>

#include "ReadOnlyPaths.h"
#include "MailHandOffs.h"
#include "SystemTempFolder.h"
#include "accounts/AccountsViewController.h"
#include "analysis/TodayOverViewController.h"
#include "bills/RemindViewController.h"
#include "kit/AlertView.h"
#include "kit/ImageButton.h"
#include "kit/IconCount.h"
#include "kit/TabBarController.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/ApplicationDBVersion.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Setting.h"
#include "model/Transaction.h"

namespace {

// Launches the phone program against stores in different states and checks both what it holds in
// memory and what reached the file. The fixture keeps one documents folder per test, so a second
// launch() reads what the first one left, and some tests write an old or unfinished store there
// before the first launch. The checks on the file open the store through a context of their own. A
// launch() without a lock or a reminder returns with the overview recalculated; under a lock the
// recalculation stays pending until the right code.
QString versionInFile(const QString& path)
{
    // A second context reads the file itself, so a stamp that exists only unsaved in the program's
    // own context does not count.
    Context reader(ZentrovaModel::shared());
    EXPECT_TRUE(reader.open(path));
    const QList<ApplicationDBVersion*> stamps = reader.fetch<ApplicationDBVersion>();
    // Exactly one stamp is expected. None or two come back as "(0 stamps)" or "(2 stamps)", so the
    // comparison in the test fails with the count in its message.
    return stamps.size() == 1 ? stamps.first()->versionNumber() : QStringLiteral("(%1 stamps)").arg(stamps.size());
}

} // namespace

TEST_F(PhoneShellTest, FirstLaunchSeedsTheStoreAndOpensOnTheOverview)
{
    AppDelegate_iPhone& app = launch();

    ASSERT_EQ(context().count<Setting>(), 1);
    const Setting* row = app.settings;
    EXPECT_EQ(row->currency(), QStringLiteral("$ - US Dollar"));
    EXPECT_EQ(row->weekstartday(), QStringLiteral("Sunday"));
    EXPECT_TRUE(row->budgetNewStyle());
    EXPECT_EQ(row->budgetNewStyleCycle(), QStringLiteral("Month"));
    EXPECT_EQ(row->expDRString(), QStringLiteral("Month"));
    // hasValue tells an attribute that was never written from one holding an empty string; the
    // launch leaves this one absent.
    EXPECT_FALSE(row->hasValue(Setting::Attr::accDRstring));
    EXPECT_EQ(row->others20(), QStringLiteral("4.5.1"));
    EXPECT_TRUE(row->passcode().isEmpty());
    // The checks above read the running program; from here on the file is read again, to show that
    // the seeding was saved as well.
    EXPECT_EQ(countInFile<Setting>(), 1);
    EXPECT_EQ(versionInFile(storePath()), QStringLiteral("1.0.2"));
    EXPECT_EQ(countInFile<AccountType>(), 8);
    EXPECT_EQ(countInFile<Category>(), 48);
    EXPECT_EQ(app.presenter().remindCount(), 0);

    // The tab bar, on the overview, with the recalculation done.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().rootViewController(), app.tabBarController);
    EXPECT_EQ(app.tabBarController->selectedIndex(), 0);
    EXPECT_TRUE(app.cusBudgetBtn->isSelected());
    for (ImageButton* other : {app.cusAccountBtn, app.cusTranBtn, app.cusBillBtn})
        EXPECT_FALSE(other->isSelected());
    EXPECT_TRUE(app.customerTabbarView->isVisible());
    // The bar's top is 568 - 49 = 519, so its 49 rows end exactly at 568.
    EXPECT_EQ(app.customerTabbarView->geometry(), QRect(0, 568 - 49, 320, 49));
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_FALSE(lockIsUp());
    EXPECT_FALSE(app.isNeedCalData);
    EXPECT_TRUE(app.cusAddTranBtn->isEnabled());
    EXPECT_EQ(app.todayOverViewController->appearance(), ViewController::Appearance::Shown);
}

TEST_F(PhoneShellTest, TheBarIsDisabledWhileTheRecalculationWaitsForItsTurn)
{
    // The delegate is built by hand because launch() comes back with the recalculation already
    // done, and the state in between could not be seen.
    auto app = std::make_unique<AppDelegate_iPhone>(documents());
    // Holds a plain pointer to the delegate. Being declared after it, this object is destroyed
    // first and never outlives what it points to.
    Application lifeCycleHere(app.get());
    ASSERT_TRUE(lifeCycleHere.launch());
    EXPECT_TRUE(app->isNeedCalData);
    EXPECT_TRUE(app->todayOverViewController->isCalculating());
    for (ImageButton* button : {app->cusBudgetBtn, app->cusAccountBtn, app->cusAddTranBtn, app->cusTranBtn, app->cusBillBtn})
        EXPECT_FALSE(button->isEnabled());
    // Nothing but settle() stands between the two sets of checks, so the recalculation and the
    // enabling of the buttons both come from work that was still queued.
    settle();
    EXPECT_FALSE(app->isNeedCalData);
    for (ImageButton* button : {app->cusBudgetBtn, app->cusAccountBtn, app->cusAddTranBtn, app->cusTranBtn, app->cusBillBtn})
        EXPECT_TRUE(button->isEnabled());
}

TEST_F(PhoneShellTest, EachLaunchCountsTwoStartsForTheRatingPrompt)
{
    // The count is kept in the user defaults and survives the relaunch: 0 + 2 = 2 after the first
    // launch, 2 + 2 = 4 after the second.
    launch();
    EXPECT_EQ(UserDefaults::standard().integer(QStringLiteral("kVostrelLaunchCount")), 2);
    launch();
    EXPECT_EQ(UserDefaults::standard().integer(QStringLiteral("kVostrelLaunchCount")), 4);
}

// A store written by an older version: the settings row lacks what later
// versions added, accounts carry no numbers, transactions carry the old
// recurrence codes, and the version stamp is "1.0.0".
class OldStoreTest : public PhoneShellTest
{
protected:
    // Writes the old store before anything is launched, so that launch() in the tests finds a
    // settings row and an old stamp and has to upgrade instead of starting fresh.
    void SetUp() override
    {
        PhoneShellTest::SetUp();
        Context old(ZentrovaModel::shared());
        ASSERT_TRUE(old.open(documentsFile(QStringLiteral("Zentrova1.0.0.sqlite"))));
        old.allowChangesOutsideScope(true);
        Setting* row = old.insert<Setting>();
        row->setCurrency(QStringLiteral("€ - Euro"));
        // These two flags are stored while payeeName is left absent, so the test can tell a stored
        // value that is kept from a missing one that is filled in.
        row->setIsBefore(false);
        row->setPayeeMemo(true);
        row->setExpDRString(QString());
        old.insert<ApplicationDBVersion>()->setVersionNumber(QStringLiteral("1.0.0"));
        // Inserted out of alphabetical order on purpose: the expected numbers 0 Cash, 1 Savings, 2
        // Visa then show numbering by name and not by insertion.
        for (const char* name : {"Savings", "Cash", "Visa"})
            old.insert<Accounts>()->setAccName(QString::fromLatin1(name));
        Category* child = old.insert<Category>();
        // The name has a parent part, "Auto", but no such category is inserted; the repair has to
        // create it.
        child->setCategoryName(QStringLiteral("Auto: Gas"));
        child->setCategoryType(QStringLiteral("EXPENSE"));
        struct Legacy { qint64 code; const char* name; };
        // Code 6 without a name must become "Every 3 Months", 9 and -1 must stay without one, and
        // the row that already has "Monthly" must keep it.
        for (const Legacy& l : {Legacy{6, nullptr}, Legacy{9, nullptr}, Legacy{-1, nullptr}, Legacy{2, "Monthly"}}) {
            Transaction* t = old.insert<Transaction>();
            t->setAmount(10);
            t->setTransactionType(QStringLiteral("expense"));
            t->setDateTime(at("2015-03-01 10:00:00"));
            t->setType(l.code);
            if (l.name)
                t->setRecurringType(QString::fromLatin1(l.name));
        }
        ASSERT_TRUE(old.save());
    }

    // Lists the names by object id, which follows the order of insertion in these tests, so each
    // position can be matched to one row. An absent name shows as "(none)" and is not confused
    // with an empty one.
    QStringList recurrenceNames()
    {
        QStringList names;
        const auto byId = [](const Transaction* a, const Transaction* b) { return a->objectId() < b->objectId(); };
        for (const Transaction* t : context().fetch<Transaction>({}, byId))
            names << (t->hasValue(Transaction::Attr::recurringType) ? t->recurringType() : QStringLiteral("(none)"));
        return names;
    }
};

// One launch has to fill the gaps in the settings row, number the accounts, translate the
// recurrence codes, repair the categories and move the stamp on.
TEST_F(OldStoreTest, IsCompletedUpgradedAndRepairedOnce)
{
    AppDelegate_iPhone& app = launch();

    const Setting* row = app.settings;
    EXPECT_EQ(row->currency(), QStringLiteral("€ - Euro"));
    EXPECT_FALSE(row->budgetNewStyle()) << "an absent style is the old style";
    // An absent flag also reads as false, so only hasValue proves that the launch wrote the old
    // style down.
    EXPECT_TRUE(row->hasValue(Setting::Attr::budgetNewStyle));
    EXPECT_FALSE(row->isBefore());
    EXPECT_TRUE(row->payeeMemo()) << "a stored flag is kept";
    EXPECT_TRUE(row->payeeName());
    EXPECT_EQ(row->expDRString(), QStringLiteral("Month"));
    EXPECT_EQ(row->budgetNewStyleCycle(), QStringLiteral("Month"));
    EXPECT_EQ(row->others20(), QStringLiteral("4.5.1"));

    QStringList numbered;
    for (const Accounts* a : context().fetch<Accounts>({}, sortBy(&Accounts::orderIndex)))
        numbered << QStringLiteral("%1 %2").arg(a->orderIndex()).arg(a->accName());
    EXPECT_EQ(numbered, (QStringList{"0 Cash", "1 Savings", "2 Visa"}));
    EXPECT_EQ(recurrenceNames(), (QStringList{"Every 3 Months", "(none)", "(none)", "Monthly"}));

    // The repairs added the missing parent and the categories of 1.0.1 once,
    // though both launch events ran them; the overview then moved the stamp on.
    EXPECT_EQ(context().count<Category>(FetchTemplates::fetchCategoryByName(QStringLiteral("Auto"))), 1);
    EXPECT_EQ(context().count<Category>(FetchTemplates::fetchCategoryByName(QStringLiteral("House Hold"))), 1);
    EXPECT_EQ(versionInFile(storePath()), QStringLiteral("1.0.2"));
    // The counts in the file show that the upgrade was saved and does not live in the context
    // alone.
    EXPECT_EQ(countInFile<Setting>([](const Setting* s) { return s->others20() == QLatin1String("4.5.1"); }), 1);
    EXPECT_EQ(countInFile<Transaction>([](const Transaction* t) { return t->recurringType() == QLatin1String("Every 3 Months"); }), 1);
}

// Adds a code without a name after the upgrade has run. It must still lack a name after the next
// launch, since the translation belongs to the first launch only.
TEST_F(OldStoreTest, TheUpgradeDoesNotRunAgainOnTheNextLaunch)
{
    launch();
    Transaction* later = context().insert<Transaction>();
    later->setType(5);
    context().fetch<Accounts>().first()->setOrderIndex(0);
    delegate->saveContext();

    AppDelegate_iPhone& app = launch();
    // The added transaction was inserted last and has the highest id, so it is the last name in
    // the list.
    EXPECT_EQ(recurrenceNames().last(), QStringLiteral("(none)"));
    EXPECT_EQ(context().count<Category>(FetchTemplates::fetchCategoryByName(QStringLiteral("House Hold"))), 1);
    EXPECT_EQ(app.settings->others20(), QStringLiteral("4.5.1"));
}

TEST_F(PhoneShellTest, ADueReminderAndAPasscodeAtLaunchShowTheReminderUnderTheLock)
{
    // The first launch only prepares a store; the bill and the passcode are added to it for the
    // second launch to meet.
    launch();
    dueBill(context());
    setPasscode(QStringLiteral("1234"));
    AppDelegate_iPhone& app = launch();

    EXPECT_EQ(app.presenter().remindCount(), 1);
    ASSERT_EQ(presented().size(), 1);
    EXPECT_TRUE(app.remindController);
    EXPECT_TRUE(lockIsUp());
    EXPECT_TRUE(app.presenter().hasPWDView());
    EXPECT_FALSE(app.presenter().isShowRemind());
    EXPECT_TRUE(app.isNeedCalData) << "no recalculation under the lock";

    // A wrong code keeps the lock, shows the notice and empties the field, so the next four digits
    // are not appended to these.
    typePasscode(QStringLiteral("1299"));
    EXPECT_TRUE(lockIsUp());
    // isVisibleTo asks only whether the label is hidden within the lock's view, whatever the state
    // of the windows above it.
    EXPECT_TRUE(app.enterView->lblNotification->isVisibleTo(app.enterView->view()));
    EXPECT_TRUE(app.enterView->txtPasscode->text().isEmpty());

    typePasscode(QStringLiteral("1234"));
    settle();
    EXPECT_FALSE(lockIsUp());
    EXPECT_FALSE(app.presenter().hasPWDView());
    EXPECT_EQ(presented().size(), 1) << "the reminder is not presented a second time";
    EXPECT_FALSE(app.isNeedCalData);
    EXPECT_TRUE(app.cusAddTranBtn->isEnabled());
}

TEST_F(PhoneShellTest, AReminderDueAtLaunchIsShownAndItsCountSet)
{
    launch();
    dueBill(context());
    // The bill has to be in the file, since the next launch finds its reminders by reading the
    // store again.
    delegate->saveContext();
    AppDelegate_iPhone& app = launch();

    ASSERT_EQ(presented().size(), 1);
    EXPECT_EQ(app.remindController->listedReminders(), 1);
    EXPECT_EQ(IconCount::shared().count(), 1);
    // Closing the reminder uncovers the overview, and that is what lets the pending recalculation
    // run during settle().
    app.remindController->cancel();
    settle();
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_FALSE(app.presenter().hasRemindView());
    EXPECT_FALSE(app.isNeedCalData) << "the overview recalculates once uncovered";
}

TEST_F(PhoneShellTest, AFirstLaunchCutShortBeforeSeedingIsSeededNextTime)
{
    // The settings row reached the file, the seeding did not.
    {
        // The block ends this context before launch() opens the same file.
        Context cut(ZentrovaModel::shared());
        ASSERT_TRUE(cut.open(documentsFile(QStringLiteral("Zentrova1.0.0.sqlite"))));
        cut.allowChangesOutsideScope(true);
        cut.insert<Setting>()->setCurrency(QStringLiteral("$ - US Dollar"));
        // The stamp is already the current one, so it cannot be what tells the launch that the
        // account types and categories are still missing.
        cut.insert<ApplicationDBVersion>()->setVersionNumber(QStringLiteral("1.0.2"));
        ASSERT_TRUE(cut.save());
    }
    launch();
    EXPECT_EQ(countInFile<AccountType>(), 8);
    EXPECT_EQ(countInFile<Category>(), 48);
    EXPECT_EQ(context().count<Category>(FetchTemplates::fetchDefaultCategory()), 1);
}

TEST_F(PhoneShellTest, AStoreThatCanOnlyBeReadSaysSoWhenItOpens)
{
    // The first launch creates the store and the second opens it as an existing, writable one,
    // which is the case that must show no alert.
    launch();
    quit();
    launch();
    EXPECT_FALSE(AlertView::topAlert()) << "a store that takes changes warns of nothing";
    quit();

    // Made only after quit(), when the program no longer has the store open. It lasts to the end
    // of the test, so the last quit() also runs against a read-only store.
    ReadOnlyPaths readOnly(storePath(), QString());
    launch();
    const AlertView* alert = AlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Read-Only Store"));
    EXPECT_TRUE(alert->message().contains(QStringLiteral("can be read but not changed"))) << alert->message().toStdString();
    EXPECT_TRUE(alert->message().contains(storePath())) << alert->message().toStdString();
    quit();
}

// A mail handed to the mail program leaves its files for the mail program to
// read, and an HTML export its body; the next launch removes those of runs
// that have ended.
TEST_F(PhoneShellTest, ALaunchRemovesTheMailAndExportFilesOfRunsThatHaveEnded)
{
    SystemTempFolder temp;
    // Returns the entries that must survive, those of runs still going; the other planted entries
    // are the ones the launch has to remove.
    const QStringList running = plantRunLeftovers(temp);
    ASSERT_EQ(temp.entries().size(), 5);
    launch();
    QStringList left = temp.entries();
    // Sorted so that the comparison does not depend on the order in which the folder is listed.
    left.sort();
    EXPECT_EQ(left, running);
    quit();
}
