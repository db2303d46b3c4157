// The bar of five buttons over the tab bar: the four tabs and quick entry.
#include "PhoneShellFixture.h"

#include <QPushButton>
#include <memory>

#include "PaintedScreen.h"
#include "WindowClicks.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/AccountTranscationViewController.h"
#include "accounts/AccountsViewController.h"
#include "analysis/TodayOverViewController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "screens/common/GuideOverlay.h"
#include "transactions/TransacationEditViewController.h"
#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/TabBarController.h"
#include "model/Accounts.h"
#include "transactions/TranscactionQuickEditViewController.h"

namespace {

// The account gets only a name here. It is not saved: each test calls saveContext() once its rows
// are ready, so the screens it drives then find them stored.
Accounts* addAccount(Context& context, const char* name)
{
    Accounts* account = context.insert<Accounts>();
    account->setAccName(QString::fromLatin1(name));
    return account;
}

} // namespace

TEST_F(PhoneShellTest, ModuleButtonsShowTheirTabAndTheShownOneChangesNothing)
{
    AppDelegate_iPhone& app = launch();
    int switched = 0;
    // Connected after the launch, so whatever tab the start selects is not counted; only the
    // clicks below add to `switched`.
    QObject::connect(app.tabBarController, &TabBarController::selectedIndexChanged, [&switched] { ++switched; });

    app.cusBillBtn->click();
    EXPECT_EQ(app.tabBarController->selectedIndex(), 3);
    EXPECT_TRUE(app.cusBillBtn->isSelected());
    EXPECT_FALSE(app.cusBudgetBtn->isSelected());

    // The second click on the same button must emit nothing: the count stays at the 1 of the first
    // click.
    app.cusBillBtn->click();
    EXPECT_EQ(switched, 1);

    app.cusAccountBtn->click();
    EXPECT_EQ(app.tabBarController->selectedIndex(), 1);
    EXPECT_TRUE(app.cusAccountBtn->isSelected());
    EXPECT_FALSE(app.cusBillBtn->isSelected());
    // The flag is set by showing the tab. The quick entry tests below use it to tell an accounts
    // tab that has been opened from one that has not.
    EXPECT_TRUE(app.accountsViewController->hasBeenViewDidLoad);
}

// Both passes share one launch, so their order matters: once the accounts tab has been opened its
// flag stays set, and the pass that needs it unopened could no longer run.
TEST_F(PhoneShellTest, QuickEntryWithoutAnAccountWarnsAndOpensNothing)
{
    AppDelegate_iPhone& app = launch();
    // Once with the accounts tab never opened (the store is asked), once
    // after it listed its rows.
    for (bool accountsTabOpened : {false, true}) {
        if (accountsTabOpened) {
            app.cusAccountBtn->click();
            ASSERT_TRUE(app.accountsViewController->hasBeenViewDidLoad);
        }
        // Checks the premise of the pass. In the first one it also proves that nothing but a click
        // on the tab has loaded the accounts screen.
        EXPECT_EQ(app.accountsViewController->hasBeenViewDidLoad, accountsTabOpened);
        app.cusAddTranBtn->click();
        AlertView* alert = AlertView::topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), QStringLiteral("Warning"));
        EXPECT_EQ(alert->message(), QStringLiteral("In order to add transactions you need to add an account first."));
        ASSERT_EQ(alert->numberOfButtons(), 1);
        EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("Ok"));
        // Looked at twice, with the alert open and after its Ok: the editor must neither lie
        // behind the warning nor follow it.
        EXPECT_TRUE(presented().isEmpty());
        alert->tapButton(0);
        settle();
        EXPECT_TRUE(AlertView::openAlerts().isEmpty());
        EXPECT_TRUE(presented().isEmpty());
    }
}

TEST_F(PhoneShellTest, QuickEntryOpensWithTheSelectedAccountPreset)
{
    AppDelegate_iPhone& app = launch();
    // The order indexes fix the places in the list: Cash before Visa, so that index 2 below,
    // counted after the "All" row, means Visa.
    addAccount(context(), "Cash")->setOrderIndex(0);
    Accounts* visa = addAccount(context(), "Visa");
    visa->setOrderIndex(1);
    app.saveContext();

    // The accounts tab not opened yet, so nothing selected: nothing preset.
    app.cusAddTranBtn->click();
    ASSERT_EQ(presented().size(), 1);
    auto* navigation = qobject_cast<NavigationController*>(presented().first());
    ASSERT_TRUE(navigation);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    auto* quickEntry = qobject_cast<TranscactionQuickEditViewController*>(navigation->topViewController());
    ASSERT_TRUE(quickEntry);
    EXPECT_EQ(quickEntry->form.fromAccounts, nullptr); // nothing preset; the entry takes its default
    // The add button under the account wheel gets the account editor, adding.
    ASSERT_TRUE(quickEntry->makeAccountAdder);
    // The maker hands over a bare pointer with no owner named, so the test takes the editor and
    // deletes it at its end.
    std::unique_ptr<ViewController> adder(quickEntry->makeAccountAdder());
    auto* accountEditor = qobject_cast<AccountEditViewController*>(adder.get());
    ASSERT_TRUE(accountEditor);
    EXPECT_EQ(accountEditor->form.typeOftodo, AccountForm::kAdd);
    // The first entry has to be closed before the second is opened, or the later check for exactly
    // one presented screen would count both. `quickEntry` is not used again until it is assigned
    // anew.
    quickEntry->btnCancel->click();
    settle();
    EXPECT_TRUE(presented().isEmpty());

    app.cusAccountBtn->click();
    ASSERT_EQ(app.accountsViewController->accountArray.size(), 3); // "All", Cash, Visa
    // Set directly instead of by a click on the row. The list is already loaded, so the index
    // reaches the entry opened next: 0 is "All", 1 is Cash, 2 is Visa.
    app.accountsViewController->selAccountIndex = 2;
    app.cusAddTranBtn->click();
    ASSERT_EQ(presented().size(), 1);
    quickEntry = qobject_cast<TranscactionQuickEditViewController*>(
        qobject_cast<NavigationController*>(presented().first())->topViewController());
    ASSERT_TRUE(quickEntry);
    // The preset fills both fields with the same account, while the entry opened before the tab
    // had `fromAccounts` null.
    EXPECT_EQ(quickEntry->form.accounts, visa);
    EXPECT_EQ(quickEntry->form.fromAccounts, visa);
}

TEST_F(PhoneShellTest, TheAllAccountsRowPresetsNoAccount)
{
    AppDelegate_iPhone& app = launch();
    addAccount(context(), "Cash");
    app.saveContext();
    app.cusAccountBtn->click();
    // A row made of defaults alone is put in front, so row 0 stands for no account whatever the
    // list holds for a single one. Index 0 is then a row that exists, and the null preset below
    // comes from the row's content, not from an index outside the list.
    app.accountsViewController->accountArray.prepend(AccountCount{});
    app.accountsViewController->selAccountIndex = 0;

    app.cusAddTranBtn->click();
    ASSERT_EQ(presented().size(), 1);
    auto* quickEntry = qobject_cast<TranscactionQuickEditViewController*>(
        qobject_cast<NavigationController*>(presented().first())->topViewController());
    ASSERT_TRUE(quickEntry);
    EXPECT_EQ(quickEntry->form.fromAccounts, nullptr);
}

// The bar of five buttons lies over the lower rows of the editor's wheels,
// and its tabs would let a person leave the editor open: an existing
// transaction opened from the overview's list or from an account's register
// hides it, and Back or Save shows it again. Seen in what the window painted.
TEST_F(PhoneShellTest, AnEditorOpenedFromTheOverviewOrARegisterHidesTheTabBarUntilBackOrSave)
{
    AppDelegate_iPhone& app = launch();
    Transaction* lunch = expense(context(), 12);
    lunch->setExpenseAccount(addAccount(context(), "Cash"));
    lunch->setNotes(QStringLiteral("Lunch"));
    ASSERT_TRUE(app.saveContext());
    // The strip the bar covers: 320 wide and 49 high, starting at y = 568 - 49 = 519.
    const QRect barPlace(0, 568 - 49, 320, 49);

    struct Way
    {
        const char* from;
        bool save; // else Back
    };
    // The four passes run on one launch and open the same transaction, so each has to leave the
    // program fit for the next. Both Saves therefore act on `lunch`, which the count at the end
    // relies on.
    for (const Way way : {Way{"overview", false}, Way{"overview", true}, Way{"register", false},
                          Way{"register", true}}) {
        SCOPED_TRACE(std::string(way.from) + (way.save ? ", Save" : ", Back"));
        // The first showing of a list lays its hints over the rows: they are
        // read and closed before the rows can be clicked.
        const auto closeGuides = [this] {
            // Hidden guides stay among the window's children, so only the visible ones are
            // clicked.
            for (GuideOverlay* guide : window().findChildren<GuideOverlay*>())
                if (guide->isVisible())
                    guide->button()->click();
            settle();
        };
        TableView* list = nullptr;
        if (QLatin1String(way.from) == QLatin1String("overview")) {
            clickThroughTheWindow(app.cusBudgetBtn);
            settle();
            list = app.todayOverViewController->mytableview;
        } else {
            clickThroughTheWindow(app.cusAccountBtn);
            settle();
            // Back or Save in the register's first pass returns to the register, not to the list
            // of accounts. Without this pop the second pass would look for the account's row under
            // another screen.
            app.accountsViewController->navigationController()->popToRoot(false);
            closeGuides();
            clickRowThroughTheWindow(app.accountsViewController->mytableview, IndexPath::forRow(0, 0));
            settle();
            auto* account = qobject_cast<AccountTranscationViewController*>(
                app.accountsViewController->navigationController()->topViewController());
            ASSERT_TRUE(account);
            list = account->mytableview;
        }
        closeGuides();
        ASSERT_TRUE(app.customerTabbarView->isVisible());
        // Taken anew in each pass, because the selected button differs between the two tabs. It
        // serves twice: the strip must differ from it while the editor is open and equal it
        // afterwards.
        const QImage bar = paintedScreen(&window()).copy(barPlace);

        // The selected tab's own navigation, so the checks below serve the overview and the
        // register alike.
        auto* navigation = qobject_cast<NavigationController*>(app.tabBarController->selectedViewController());
        ASSERT_TRUE(navigation);
        clickRowThroughTheWindow(list, IndexPath::forRow(0, 0));
        settle();
        auto* editor = qobject_cast<TransacationEditViewController*>(navigation->topViewController());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->form.transaction, lunch);
        EXPECT_FALSE(app.customerTabbarView->isVisible());
        // The widget's flag alone would not show what reached the screen, so the pixels are
        // compared too.
        EXPECT_FALSE(paintedScreen(&window()).copy(barPlace) == bar) << "the bar is still painted over the editor";

        QWidget* button = way.save ? editor->navigationItem()->rightBarButton() : editor->navigationItem()->leftBarButton();
        clickThroughTheWindow(button);
        settle();
        // Only the address is compared: once popped, the editor may already be deleted and must
        // not be dereferenced.
        EXPECT_NE(navigation->topViewController(), editor);
        EXPECT_TRUE(app.customerTabbarView->isVisible());
        EXPECT_TRUE(paintedScreen(&window()).copy(barPlace) == bar) << "the bar is painted again";
    }
    // Two of the passes saved, and there is still one transaction: Save changes the existing one
    // and adds none.
    EXPECT_EQ(context().count<Transaction>(), 1);
}
