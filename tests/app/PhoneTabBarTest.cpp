// The bar of five buttons over the tab bar: the four tabs and quick entry.
#include "PhoneShellFixture.h"

#include <QPushButton>
#include <memory>

#include "accounts/AccountEditViewController.h"
#include "accounts/AccountsViewController.h"
#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/TabBarController.h"
#include "model/Accounts.h"
#include "transactions/TranscactionQuickEditViewController.h"

namespace {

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
    QObject::connect(app.tabBarController, &TabBarController::selectedIndexChanged, [&switched] { ++switched; });

    app.cusBillBtn->click();
    EXPECT_EQ(app.tabBarController->selectedIndex(), 3);
    EXPECT_TRUE(app.cusBillBtn->isSelected());
    EXPECT_FALSE(app.cusBudgetBtn->isSelected());

    app.cusBillBtn->click();
    EXPECT_EQ(switched, 1);

    app.cusAccountBtn->click();
    EXPECT_EQ(app.tabBarController->selectedIndex(), 1);
    EXPECT_TRUE(app.cusAccountBtn->isSelected());
    EXPECT_FALSE(app.cusBillBtn->isSelected());
    EXPECT_TRUE(app.accountsViewController->hasBeenViewDidLoad);
}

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
        EXPECT_EQ(app.accountsViewController->hasBeenViewDidLoad, accountsTabOpened);
        app.cusAddTranBtn->click();
        AlertView* alert = AlertView::topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), QStringLiteral("Warning"));
        EXPECT_EQ(alert->message(), QStringLiteral("In order to add transactions you need to add an account first."));
        ASSERT_EQ(alert->numberOfButtons(), 1);
        EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("Ok"));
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
    std::unique_ptr<ViewController> adder(quickEntry->makeAccountAdder());
    auto* accountEditor = qobject_cast<AccountEditViewController*>(adder.get());
    ASSERT_TRUE(accountEditor);
    EXPECT_EQ(accountEditor->form.typeOftodo, AccountForm::kAdd);
    quickEntry->btnCancel->click();
    settle();
    EXPECT_TRUE(presented().isEmpty());

    app.cusAccountBtn->click();
    ASSERT_EQ(app.accountsViewController->accountArray.size(), 3); // "All", Cash, Visa
    app.accountsViewController->selAccountIndex = 2;
    app.cusAddTranBtn->click();
    ASSERT_EQ(presented().size(), 1);
    quickEntry = qobject_cast<TranscactionQuickEditViewController*>(
        qobject_cast<NavigationController*>(presented().first())->topViewController());
    ASSERT_TRUE(quickEntry);
    EXPECT_EQ(quickEntry->form.accounts, visa);
    EXPECT_EQ(quickEntry->form.fromAccounts, visa);
}

TEST_F(PhoneShellTest, TheAllAccountsRowPresetsNoAccount)
{
    AppDelegate_iPhone& app = launch();
    addAccount(context(), "Cash");
    app.saveContext();
    app.cusAccountBtn->click();
    app.accountsViewController->accountArray.prepend(AccountCount{});
    app.accountsViewController->selAccountIndex = 0;

    app.cusAddTranBtn->click();
    ASSERT_EQ(presented().size(), 1);
    auto* quickEntry = qobject_cast<TranscactionQuickEditViewController*>(
        qobject_cast<NavigationController*>(presented().first())->topViewController());
    ASSERT_TRUE(quickEntry);
    EXPECT_EQ(quickEntry->form.fromAccounts, nullptr);
}
