// The tablet program starting: its settings, its store and the root screen
// it opens on.
#include "TabletShellFixture.h"

#include <QLabel>

#include "ReadOnlyPaths.h"
#include "MailHandOffs.h"
#include "SystemTempFolder.h"
#include "accounts/ipad_AccountViewController.h"
#include "kit/AlertView.h"
#include "kit/DrawnImageView.h"
#include "kit/ImageButton.h"
#include "kit/NavigationBar.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/ApplicationDBVersion.h"
#include "model/Category.h"
#include "screens/TabletArt.h"

// The program starts with no earlier store prepared, so every value checked here was put there by
// the launch itself: one settings record, the version record, the seeded account types and
// categories, and then the root screen on its first module. launch() is given no orientation, and
// the frame expected further down is the landscape one.
TEST_F(TabletShellTest, ANewStoreGetsTheTabletDefaultsAndOpensOnAccounts)
{
    // Starts from 5 so that the 0 expected after the launch shows a reset; a count that began at 0
    // would pass even if the launch left it alone.
    IconCount::shared().setCount(5);
    AppDelegate_iPad& app = launch();

    // Fatal when it fails, because the checks that follow read their values from this single
    // record.
    ASSERT_EQ(countInFile<Setting>(), 1);
    const Setting& s = *app.settings;
    EXPECT_EQ(s.accDRstring(), "All Dates");
    EXPECT_EQ(s.cateDRstring(), "Monthly");
    EXPECT_EQ(s.sortType(), "DESC");
    EXPECT_EQ(s.expDRString(), "") << "the phone's range is not the tablet's";
    EXPECT_TRUE(s.budgetNewStyle());
    EXPECT_EQ(s.others20(), "4.5.1");
    EXPECT_TRUE(s.passcode().isEmpty());
    EXPECT_EQ(countInFile<ApplicationDBVersion>(
                  [](const ApplicationDBVersion* v) { return v->versionNumber() == QLatin1String("1.0.2"); }),
              1);
    EXPECT_EQ(countInFile<AccountType>(), 8);
    EXPECT_EQ(countInFile<Category>(), 48);
    Context& c = context();
    // Fetched by name and checked for size first, since indexing an empty list is not allowed in
    // Qt and two matches would mean the category was seeded twice.
    const QList<Category*> notSure =
        c.fetch<Category>([](const Category* k) { return k->categoryName() == QLatin1String("Not Sure"); });
    ASSERT_EQ(notSure.size(), 1);
    EXPECT_FALSE(notSure[0]->hasValue(Category::Attr::categoryType)) << "the tablet's seeding";
    EXPECT_EQ(app.presenter().remindCount(), 0);
    EXPECT_EQ(IconCount::shared().count(), 0);

    ipad_MainViewController& r = root();
    EXPECT_EQ(window().rootViewController(), &r);
    EXPECT_EQ(r.currentViewSelect, ipad_MainViewController::AccountsModule);
    ASSERT_TRUE(r.iAccountViewController);
    EXPECT_EQ(r.modules().size(), 1) << "the other modules are made on first use";
    EXPECT_EQ(r.iAccountViewController->view()->parentWidget(), r.contentView);
    EXPECT_EQ(r.iAccountViewController->view()->geometry(), TabletModuleViewController::moduleFrame(Orientation::Landscape));
    EXPECT_EQ(r.iAccountViewController->appearance(), ViewController::Appearance::Shown);
    EXPECT_EQ(r.appTitleLabel->text(), "Accounts");
    EXPECT_TRUE(r.accountModuleBtn->isSelected());
    EXPECT_FALSE(r.categoryModuleBtn->isSelected());
    // The selected module is marked by swapping the picture of the button's Normal state: Accounts
    // carries its "_sel" picture there while Categories, not selected, keeps its plain one.
    EXPECT_EQ(r.accountModuleBtn->imageName(ImageButton::State::Normal), "ipad_btn_account_sel_54_34.png");
    EXPECT_EQ(r.categoryModuleBtn->imageName(ImageButton::State::Normal), "ipad_icon_category_54_34.png");
    EXPECT_EQ(r.searchModuleBtn->imageName(ImageButton::State::Highlighted), "nav_btn_search_sel.png");
    EXPECT_FALSE(app.presenter().hasPWDView());
    EXPECT_FALSE(lockIsUp());
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_EQ(UserDefaults::standard().integer(QStringLiteral("kVostrelLaunchCount")), 1);
}

// Both rows go through the same checks. root() is asked again after each launch, because the
// screen of the previous round must not be used for the next.
TEST_F(TabletShellTest, TheRootScreenIsLaidOutForTheOrientationItStartsIn)
{
    struct Case
    {
        Orientation orientation;
        QRect content;
        QRect navImage;
        QRect title;
        bool portraitBackground;
    };
    // The content starts 20 below the top and fills the rest: 20 + 1004 = 1024 upright, 20 + 748 =
    // 768 on its side. The title is 270 wide; in landscape its middle is 377 + 135 = 512, half of
    // 1024, while in portrait it is 299 + 135 = 434, right of the middle at 384.
    const Case cases[] = {
        {Orientation::Portrait, QRect(0, 20, 768, 1004), QRect(0, 0, 768, 1004), QRect(299, 8, 270, 27), true},
        {Orientation::Landscape, QRect(0, 20, 1024, 748), QRect(0, 0, 1024, 748), QRect(377, 8, 270, 27), false},
    };
    for (const Case& k : cases) {
        launch(k.orientation);
        ipad_MainViewController& r = root();
        EXPECT_EQ(r.interfaceOrientation(), k.orientation);
        EXPECT_EQ(r.contentView->geometry(), k.content);
        EXPECT_EQ(r.navImageBg->geometry(), k.navImage);
        EXPECT_EQ(r.appTitleLabel->geometry(), k.title);
        // isVisibleTo asks whether the background would show if contentView did, so the answer
        // does not depend on the window being on screen.
        EXPECT_EQ(r.mainImageBg_V->isVisibleTo(r.contentView), k.portraitBackground);
        EXPECT_FALSE(r.mainImageBg_V_Rep->isVisibleTo(r.contentView));
        EXPECT_FALSE(r.adViewBG_H->isVisibleTo(r.contentView));
        EXPECT_EQ(r.iAccountViewController->view()->geometry(), TabletModuleViewController::moduleFrame(k.orientation));
        // The button's geometry is relative to its parent, so it is moved by the position of
        // contentView, 20 down, before it is compared with the window's own rectangle.
        EXPECT_TRUE(window().rect().contains(r.searchModuleBtn->geometry().translated(r.contentView->pos())));
    }
}

TEST_F(TabletShellTest, AStoreFromThePhoneGainsTheTabletFieldsAndKeepsItsOwn)
{
    struct Case
    {
        const char* stored;
        const char* afterLaunch;
    };
    // An empty range becomes "Monthly", and so do the two "to date" ranges, while "Quarterly" and
    // "Custom" pass through unchanged. A new range the tablet should accept needs a row here.
    const Case cases[] = {{"", "Monthly"}, {"Quarterly", "Quarterly"}, {"Custom", "Custom"},
                          {"Year to date", "Monthly"}, {"Month to date", "Monthly"}};
    for (const Case& k : cases) {
        // The date range for accounts and the sort order are stored as null and have to be filled
        // in by the launch, whereas "Last Month" is already there and has to survive. The lambda
        // holds k by reference, so it must not outlive this round of the loop.
        makeEarlierStore([&](Context&, Setting& s) {
            s.setExpDRString(QStringLiteral("Last Month"));
            s.setAccDRstring(QString());
            s.setSortType(QString());
            s.setCateDRstring(QString::fromLatin1(k.stored));
        });
        const Setting& s = *launch().settings;
        EXPECT_EQ(s.cateDRstring(), k.afterLaunch) << k.stored;
        EXPECT_EQ(s.accDRstring(), "All Dates");
        EXPECT_EQ(s.sortType(), "DESC");
        EXPECT_EQ(s.expDRString(), "Last Month");
    }
}

TEST_F(TabletShellTest, LaunchBringsRecurringCopiesUpToDateAndCountsReminders)
{
    makeEarlierStore([](Context& c, Setting&) {
        // A daily rule gives one copy for each day that has passed: 1 March to 9 March makes nine,
        // and the rule itself is the tenth transaction counted below.
        expense(c, 12.5, "2015-03-01 10:00:00")->setRecurringType(QStringLiteral("Daily"));
        dueBill(c);
    });
    AppDelegate_iPad& app = launch();
    EXPECT_EQ(countInFile<Transaction>(), 10) << "the rule and its copies of the 1st to the 9th";
    EXPECT_EQ(app.presenter().remindCount(), 1);
    EXPECT_TRUE(app.presenter().isShowRemind());
    EXPECT_EQ(IconCount::shared().count(), 1);
    EXPECT_TRUE(presented().isEmpty()) << "without a passcode the reminder waits for the first turn";
}

TEST_F(TabletShellTest, AnOldStoreIsUpgradedOnceWithTheTabletsNumbering)
{
    makeEarlierStore([](Context& c, Setting& s) {
        // With the version string cleared the record looks like one that has not been upgraded;
        // the launch then writes "4.5.1" back, which is checked below.
        s.setOthers20(QString());
        for (const char* name : {"Wallet", "Bank"}) {
            Accounts* a = c.insert<Accounts>();
            a->setAccName(QString::fromLatin1(name));
            // Both accounts get the same number on purpose. An upgrade that renumbered them would
            // leave fewer than two at 0.
            a->setOrderIndex(0);
        }
        Transaction* t = expense(c, 4);
        // The old numeric type 6 is what the upgrade turns into the recurring type "Every 3
        // Months".
        t->setType(6);
    });
    launch();
    EXPECT_EQ(countInFile<Setting>([](const Setting* s) { return s->others20() == QLatin1String("4.5.1"); }), 1);
    EXPECT_EQ(countInFile<Accounts>([](const Accounts* a) { return a->orderIndex() == 0; }), 2)
        << "accounts that carry a number, 0 included, keep it on the tablet";
    EXPECT_EQ(countInFile<Transaction>(
                  [](const Transaction* t) { return t->recurringType() == QLatin1String("Every 3 Months"); }),
              1);
}

// The lock of a launch differs from that of a return: it sits in contentView, no module exists
// behind it yet, and the right code both builds the first module and lets the reminder through.
TEST_F(TabletShellTest, WithAPasscodeTheLockCoversTheContentUntilTheRightCode)
{
    makeEarlierStore([](Context& c, Setting& s) {
        s.setPasscode(QStringLiteral("1234"));
        dueBill(c);
    });
    AppDelegate_iPad& app = launch(Orientation::Portrait);
    ipad_MainViewController& r = root();
    EXPECT_TRUE(app.presenter().hasPWDView());
    ASSERT_TRUE(lockIsUp());
    EXPECT_EQ(lock().view()->parentWidget(), r.contentView);
    EXPECT_EQ(lock().passcodeBGView->geometry(), QRect(140, 85, 486, 321));
    EXPECT_TRUE(lock().bgV->isVisibleTo(lock().view()));
    EXPECT_FALSE(lock().bgH->isVisibleTo(lock().view()));
    // Each background draws its art where it stands, at the art's size.
    EXPECT_EQ(lock().bgV->imageName(), TabletArt::passcodePortraitBackground());
    // 1004 is the height of the content in portrait, the window's 1024 less the 20 at the top.
    EXPECT_EQ(lock().bgV->size(), QSize(768, 1004));
    EXPECT_TRUE(lock().needReflashMainView);
    EXPECT_TRUE(r.modules().isEmpty()) << "the modules wait for the right code";
    EXPECT_EQ(r.currentViewSelect, ipad_MainViewController::NoModule);
    EXPECT_TRUE(presented().isEmpty());

    // A wrong code leaves the lock up, shows the notice and empties the first box, so that the
    // next attempt starts from nothing.
    typePasscode(QStringLiteral("9999"));
    EXPECT_TRUE(lockIsUp());
    EXPECT_TRUE(lock().lblNotification->isVisibleTo(lock().view()));
    EXPECT_EQ(lock().txtP1->text(), "");

    typePasscode(QStringLiteral("1234"));
    settle();
    EXPECT_FALSE(lockIsUp());
    EXPECT_TRUE(app.presenter().hasPWDView()) << "kept, so that turning keeps placing the lock";
    EXPECT_EQ(r.currentViewSelect, ipad_MainViewController::AccountsModule);
    ASSERT_EQ(presented().size(), 1) << "the reminder due at launch follows the right code";
    EXPECT_EQ(r.popViewController, presented().first());
}

TEST_F(TabletShellTest, NavigationBarsWearTheTabletImageOnlyWhenWiderThanAPhone)
{
    launch();
    EXPECT_EQ(NavigationBar::backImageName(), "ipad_btn_back.png");
    const QColor barColor(40, 56, 74);
    struct Case
    {
        int width;
        bool drawn;
    };
    // The limit is strict: 321 gets the image and 320, a phone's width, does not. The sample is
    // taken from the last column, for instance x = 320 in a bar 321 wide, and the comparison with
    // barColor must come out equal to drawn.
    for (const Case& k : {Case{502, true}, Case{321, true}, Case{320, false}, Case{230, false}}) {
        NavigationBar bar;
        bar.resize(k.width, NavigationBar::barHeight);
        const QImage shot = bar.grab().toImage();
        EXPECT_EQ(shot.pixelColor(k.width - 1, 10) == barColor, k.drawn) << k.width;
    }
    // The name of the back picture is shared by all bars and not held by one, so quitting has to
    // put the phone's name back or later tests would see the tablet's.
    quit();
    EXPECT_EQ(NavigationBar::backImageName(), "btn_back.png") << "the phone's bars come back";
}

TEST_F(TabletShellTest, AStoreThatCanOnlyBeReadSaysSoWhenItOpens)
{
    // A first run creates the store and closes it; only then is it made read-only, since a store
    // that does not exist yet could not be opened for reading.
    launch();
    quit();
    ReadOnlyPaths readOnly(storePath(), QString());
    launch();
    const AlertView* alert = AlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Read-Only Store"));
    EXPECT_TRUE(alert->message().contains(storePath())) << alert->message().toStdString();
    quit();
}

// A mail handed to the mail program leaves its files for the mail program to
// read, and an HTML export its body; the next launch removes those of runs
// that have ended.
TEST_F(TabletShellTest, ALaunchRemovesTheMailAndExportFilesOfRunsThatHaveEnded)
{
    SystemTempFolder temp;
    const QStringList running = plantRunLeftovers(temp);
    ASSERT_EQ(temp.entries().size(), 5);
    launch();
    QStringList left = temp.entries();
    // List comparison depends on order, so the names are sorted before they are compared with
    // those expected to stay.
    left.sort();
    EXPECT_EQ(left, running);
    quit();
}
