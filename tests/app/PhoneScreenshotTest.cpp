// Pictures of the phone shell for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_app --gtest_filter='PhoneScreenshotTest.*'
// Without the variable the test is skipped.
#include "PhoneShellFixture.h"

#include "ScreenshotPage.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "analysis/TodayOverViewController.h"
#include "kit/UserDefaults.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "store/Clock.h"
#include "transactions/TranscactionQuickEditViewController.h"

// Walks the phone shell through its main screens and saves a picture of the window at each stop.
// One test follows the launch, the tabs, the quick entry, the lock and the reminder; the other
// fills the store with a month of sample data for the overview and its calendar. Nothing compares
// the pictures: a test fails only when a step or the saving of a file fails. Each step starts from
// the screen the one before it left, so their order matters.
class PhoneScreenshotTest : public PictureTest<PhoneShellTest>
{
protected:
    // Settles first so that the picture shows the finished screen and not a step on the way. The
    // ASSERT leaves only this helper: after a failed save the test is marked as failed but goes on
    // to the next picture.
    void shoot(const char* name)
    {
        settle();
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(window().grab().save(path)) << path.toStdString();
    }
};

TEST_F(PhoneScreenshotTest, TheShell)
{
    AppDelegate_iPhone& app = launch();
    shoot("phone-launch-overview.png");

    // There is no account yet, so the button brings up a warning and not the quick entry; the
    // warning is answered before the next step.
    app.cusAddTranBtn->click();
    shoot("phone-no-account-warning.png");
    AlertView::topAlert()->tapButton(0);

    // With one account in the store, the same button opens the quick entry further down.
    Accounts* account = context().insert<Accounts>();
    account->setAccName(QStringLiteral("Cash"));
    app.saveContext();
    app.cusAccountBtn->click();
    shoot("phone-accounts-tab.png");
    app.cusBillBtn->click();
    shoot("phone-bills-tab.png");
    app.cusAddTranBtn->click();
    ASSERT_EQ(presented().size(), 1);
    shoot("phone-shell-quick-entry.png");
    // The presented controller is a navigation controller with the quick entry on top; cancelling
    // closes it before the relaunch.
    qobject_cast<TranscactionQuickEditViewController*>(
        qobject_cast<NavigationController*>(presented().first())->topViewController())
        ->btnCancelAction();

    dueBill(context());
    setPasscode(QStringLiteral("1234"));
    launch();
    // Half of the code keeps the lock up with two digits entered for the picture; "34" then
    // completes 1234 and uncovers the reminder.
    typePasscode(QStringLiteral("12"));
    shoot("phone-passcode-lock.png");
    typePasscode(QStringLiteral("34"));
    shoot("phone-bill-reminder.png");
}

TEST_F(PhoneScreenshotTest, TheOverviewAndItsCalendar)
{
    AppDelegate_iPhone& app = launch();
    Context& c = context();
    auto made = [&c](const char* name) {
        auto* category = c.insert<Category>();
        category->setCategoryName(QString::fromLatin1(name));
        return category;
    };
    Category* groceries = made("Groceries");
    Category* dining = made("Dining");
    Category* salary = made("Salary");
    auto* checking = c.insert<Accounts>();
    checking->setAccName(QStringLiteral("Checking"));
    checking->setAmount(1250);
    auto* wallet = c.insert<Accounts>();
    wallet->setAccName(QStringLiteral("Wallet"));
    wallet->setAmount(80);
    auto* payee = c.insert<Payee>();
    payee->setName(QStringLiteral("Corner Grocer"));

    // Taken once, so all entries and the budget period are placed around the same day.
    const QDate today = Clock::today();
    // For an income, `from` is the account that receives the money and `to` is ignored. For the
    // other types `from` pays and `to` receives, and `to` stays null for a plain expense.
    auto entry = [&](const char* type, double amount, int dayOffset, int hour, Category* category, Accounts* from,
                     Accounts* to = nullptr) {
        auto* t = c.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setDateTime(QDateTime(today.addDays(dayOffset), QTime(hour, 15)));
        t->setRecurringType(QStringLiteral("No Recurring"));
        t->setCategory(category);
        if (QLatin1String(type) == QLatin1String("income")) {
            t->setIncomeAccount(from);
        } else {
            t->setExpenseAccount(from);
            t->setIncomeAccount(to);
        }
        return t;
    };
    entry("expense", 64.2, 0, 9, groceries, checking)->setPayee(payee);
    entry("expense", 18.5, 0, 13, dining, wallet)->setNotes(QStringLiteral("Lunch with Sam"));
    entry("income", 2400, 0, 8, salary, checking);
    entry("transfer", 60, 0, 17, nullptr, checking, wallet);
    Transaction* weekly = entry("expense", 12, 0, 7, dining, wallet);
    weekly->setRecurringType(QStringLiteral("Weekly"));
    for (int offset : {-9, -6, -4, -2, 1, 3}) {
        // Days outside the current month are skipped: on the 5th, -9 and -6 drop out while -4
        // lands on the 1st. The amount grows with the distance, 20 + 4 = 24 for -2 and 20 + 81 =
        // 101 for -9, and odd offsets go to dining.
        if (today.addDays(offset).month() == today.month())
            entry("expense", 20.0 + offset * offset, offset, 12, offset % 2 ? dining : groceries, wallet);
    }
    // From the 4th on, three days back is still in this month.
    if (today.day() > 3)
        entry("income", 150, -3, 10, salary, checking);

    auto* budget = c.insert<BudgetTemplate>();
    budget->setCategory(groceries);
    budget->setAmount(400);
    budget->setCycleType(QStringLiteral("Monthly"));
    const QDate first(today.year(), today.month(), 1);
    budget->setStartDate(QDateTime(first, QTime(0, 0)));
    auto* period = c.insert<BudgetItem>();
    period->setAmount(400);
    period->setStartDate(QDateTime(first, QTime(0, 0)));
    // One month on and one day back gives the last day whatever the length of the month: from 1
    // April to 1 May to 30 April.
    period->setEndDate(QDateTime(first.addMonths(1).addDays(-1), QTime(23, 59, 59)));
    budget->addBudgetItemsObject(period);
    for (Setting* settings : c.fetch<Setting>())
        settings->setBudgetNewStyle(false);
    app.saveContext();
    UserDefaults::standard().setValue(QStringLiteral("firstTobeHere"), true);
    UserDefaults::standard().setValue(QStringLiteral("tovc_budgetViewDefaults"), true);

    // The overview was already calculated at launch, before these entries existed; going to
    // another tab and back shows it again with the new data.
    app.cusAccountBtn->click();
    app.cusBudgetBtn->click();
    shoot("phone-overview.png");

    app.todayOverViewController->showCalBtnPressed();
    shoot("phone-overview-calendar.png");
}
