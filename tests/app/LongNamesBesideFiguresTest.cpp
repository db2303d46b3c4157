// Rows whose names, payees and accounts are long, beside figures in the
// millions and signs of several letters or of another script: on both
// devices every figure shows whole with its sign, clear of the texts beside
// it, which give way and end in "…"; nothing is cut mid-letter.
#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"

#include <QAbstractButton>
#include <QPushButton>

#include "DrawnTexts.h"
#include "FinishFades.h"
#include "WindowClicks.h"
#include "accounts/AccountTranscationViewController.h"
#include "accounts/AccountsViewController.h"
#include "accounts/ipad_AccountViewController.h"
#include "bills/RemindViewController.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TabBarController.h"
#include "kit/TableView.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/common/GuideOverlay.h"

namespace {

// The texts are all different, so a text quoted in a fault points to the account, category, payee
// or bill it came from.
const QString kCard = QStringLiteral("Visa Platinum Rewards Credit Card for Travel and Everyday Costs");
const QString kChecking = QStringLiteral("Everyday Checking Account at the Community Savings Bank Branch");
const QString kCategory = QStringLiteral("Payment of Electricity and Water for the Whole House and Garden");
const QString kPayee = QStringLiteral("Mall of the Emirates Downtown Shopping Centre Food Court Level Two");
const QString kBill = QStringLiteral("Electricity and Water Authority Monthly Payment for the Apartment");

// Days must be 1 to 31, since a date outside March is invalid and makes the whole QDateTime
// invalid.
QDateTime on(int day)
{
    return QDateTime(QDate(2015, 3, day), QTime(9, 0));
}

// Two accounts of long names opened at -1,234,567.89 and 9,999,999.99; in
// March 2015 (the fixed "now" is March 10) an expense of 500,000.00 and an
// income of 9,999,999.99 under a long category and payee, a transfer between
// the accounts, an old-style budget of the category, and a bill of
// 1,250,000.00 due; the currency is `currency`.
void fillLedger(Context& c, Setting& settings, const QString& currency)
{
    settings.setCurrency(currency);
    // Both ranges are set to the month of the fixed "now", so the March records below fall inside
    // what the screens list.
    settings.setAccDRstring(QStringLiteral("This Month"));
    settings.setCateDRstring(QStringLiteral("This Month"));
    // The budget inserted further down is of the old style, and the tablet test reads the budget
    // module in that style.
    settings.setBudgetNewStyle(false);
    auto account = [&](const QString& name, double opening) {
        auto* a = c.insert<Accounts>();
        a->setAccName(name);
        a->setAmount(opening);
        a->setDateTime(QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
        // The account takes whichever type the fetch returns first, or none when the store holds
        // no types.
        const QList<AccountType*> types = c.fetch<AccountType>();
        a->setAccountType(types.isEmpty() ? nullptr : types.first());
        return a;
    };
    Accounts* card = account(kCard, -1234567.89);
    Accounts* checking = account(kChecking, 9999999.99);
    auto* category = c.insert<Category>();
    category->setCategoryName(kCategory);
    category->setCategoryType(QStringLiteral("EXPENSE"));
    auto* payee = c.insert<Payee>();
    payee->setName(kPayee);
    // Amounts are positive for each kind; the direction lies in the kind and in which account the
    // caller attaches to the returned record.
    auto add = [&](const char* kind, double amount, int day) {
        auto* t = c.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(kind));
        t->setAmount(amount);
        t->setDateTime(on(day));
        t->setRecurringType(QStringLiteral("No Recurring"));
        return t;
    };
    // With the three records below, plain arithmetic takes the card from -1,234,567.89 to
    // 8,265,532.10: less 500,000.00, plus 9,999,999.99, plus 100.00.
    Transaction* spent = add("expense", 500000, 2);
    spent->setExpenseAccount(card);
    spent->setCategory(category);
    spent->setPayee(payee);
    // The income shares the long payee but takes no category, as the only one inserted here is of
    // type EXPENSE.
    Transaction* earned = add("income", 9999999.99, 3);
    earned->setIncomeAccount(card);
    earned->setPayee(payee);
    // In a transfer the expense account gives the money and the income account receives it, so
    // both are set.
    Transaction* moved = add("transfer", 100, 4);
    moved->setExpenseAccount(checking);
    moved->setIncomeAccount(card);

    // The template holds the budget's category and cycle, and the item its dated period. The
    // period runs to the last second of March 31, so the expense of March 2 counts within it:
    // 500,000.00 of 9,999,999.99.
    auto* budget = c.insert<BudgetTemplate>();
    budget->setCategory(category);
    budget->setAmount(9999999.99);
    budget->setCycleType(QStringLiteral("Monthly"));
    budget->setStartDate(on(1));
    auto* period = c.insert<BudgetItem>();
    period->setAmount(9999999.99);
    period->setStartDate(on(1));
    period->setEndDate(QDateTime(QDate(2015, 3, 31), QTime(23, 59, 59)));
    period->setIsCurrent(true);
    budget->addBudgetItemsObject(period);

    // The bill starts on March 8, two days before "now", and no transaction is linked to it, so it
    // stays unpaid and the phone has a reminder to show at launch.
    auto* bill = c.insert<BillRule>();
    bill->setName(kBill);
    bill->setCycle(QStringLiteral("Monthly"));
    bill->setIsRule(true);
    bill->setBillType(QStringLiteral("expense"));
    bill->setRemind(QStringLiteral("None"));
    bill->setStartDate(on(8));
    bill->setAmountDue(1250000);
    bill->setFromAccount(checking);
}

// Each entry is a sign, " - " and a name, the form the currency setting takes. The order matters:
// the tablet test picks the first two by index, one sign of several letters and one of a single
// character.
const QStringList& signs()
{
    static const QStringList all{QStringLiteral("ل.د - Libyan Dinar"), QStringLiteral("﷼ - Iranian Rial"),
                                 QStringLiteral("￥ - Japanese Yen")};
    return all;
}

// The base class depends on the template parameter, so inherited members are reached through
// `this->`, and member templates called on them need the `template` keyword.
template <class Fixture>
class LongNamesBesideFigures : public Fixture
{
protected:
    // The ledger, made by an earlier run of the program, then shown in
    // `currency`.
    void useLedgerIn(const QString& currency)
    {
        this->launch();
        Setting& settings = *this->delegate->settings;
        ASSERT_TRUE(this->delegate->actions.perform([&] {
            // The tests call this once per sign over one store, so the records are inserted only
            // while there are no accounts; a second filling would double each row and sum. Later
            // calls change just the currency.
            if (this->context().template fetch<Accounts>().isEmpty())
                fillLedger(this->context(), settings, currency);
            settings.setCurrency(currency);
        }));
        // The run ends here so that the launch under test starts with the ledger and currency
        // already stored.
        this->quit();
    }

    // The hints laid over a screen at its first showing, closed as a
    // person closes them before using the screen.
    void closeGuides()
    {
        // Hidden guides are passed over, since a click through the window at their place would
        // land on whatever is showing there.
        for (GuideOverlay* guide : this->window().template findChildren<GuideOverlay*>())
            if (guide->isVisible())
                clickThroughTheWindow(guide->button());
        this->settle();
    }

    // What `shown` (the window when null) shows has no fault of its texts.
    void expectClean(const char* where, QWidget* shown = nullptr)
    {
        // Pending work is settled and the fades are finished before the texts are read, so a
        // half-shown screen is not judged. A fault is recorded without stopping the test, and the
        // remaining screens are still checked.
        this->settle();
        finishFades(&this->window());
        const QStringList faults = screenTextFaults(shown ? shown : &this->window());
        EXPECT_TRUE(faults.isEmpty()) << where << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
};

using PhoneLongNames = LongNamesBesideFigures<PhoneShellTest>;
using TabletLongNames = LongNamesBesideFigures<TabletShellTest>;

// One pass per sign, each a new launch. Clicks go through the window, so whatever lies on top must
// be closed before the next step: first the reminder, then the hints.
TEST_F(PhoneLongNames, TheReminderOverviewAccountsAndRegisterKeepTheirFiguresClear)
{
    for (const QString& sign : signs()) {
        SCOPED_TRACE(sign.toStdString());
        useLedgerIn(sign);
        AppDelegate_iPhone& app = launch();
        ASSERT_TRUE(app.remindController);
        expectClean("bill reminder");
        clickThroughTheWindow(qobject_cast<QAbstractButton*>(app.remindController->navigationItem()->rightBarButton()));
        settle();
        clickThroughTheWindow(app.cusBudgetBtn);
        expectClean("overview");
        clickThroughTheWindow(app.cusAccountBtn);
        expectClean("accounts");
        // The accounts screen is checked with its hints still up; they are closed here because
        // they would take the click meant for the first row.
        closeGuides();
        clickRowThroughTheWindow(app.accountsViewController->mytableview, IndexPath::forRow(0, 0));
        settle();
        closeGuides();
        // This proves that the row opened the register; otherwise the next check could pass by
        // reading the accounts list again.
        ASSERT_TRUE(qobject_cast<AccountTranscationViewController*>(
            app.accountsViewController->navigationController()->topViewController()));
        expectClean("an account's register");
        clickThroughTheWindow(app.cusBudgetBtn);
        settle();
        ASSERT_TRUE(openSettingsRow(1));
        expectClean("Settings, Payees");
    }
}

// Two signs in two orientations make four launches. The ledger is prepared once per sign, and both
// orientations show the same records.
TEST_F(TabletLongNames, TheAccountsAndTheBudgetListKeepTheirFiguresClearInBothOrientations)
{
    for (const QString& sign : {signs().at(0), signs().at(1)}) {
        SCOPED_TRACE(sign.toStdString());
        useLedgerIn(sign);
        for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
            SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
            launch(orientation);
            clickThroughTheWindow(root().accountModuleBtn);
            // The module's controller is made on a later turn of the event loop, so it can be
            // asserted only after settling.
            settle();
            ASSERT_TRUE(root().iAccountViewController);
            expectClean("accounts and the register of all");
            clickThroughTheWindow(root().budgetModuleBtn);
            settle();
            expectClean("old-style budgets");
        }
    }
}

} // namespace
