// The currency sign as the screens show it: a currency chosen in the settings
// reaches the module on screen at once and for good, and a sign written in
// another script (the Arabic-script signs above all) leaves every money text
// one left-to-right run, read as the money text is written, in its column.
#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "DrawnTexts.h"
#include "FinishFades.h"
#include "accounts/AccountTranscationViewController.h"
#include "accounts/AccountsViewController.h"
#include "accounts/ipad_AccountViewController.h"
#include "analysis/TodayOverViewController.h"
#include "budgets/BudgetViewController.h"
#include "budgets/ipad_BudgetListPanel.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/common/GuideOverlay.h"
#include "services/ZVNormalClass.h"
#include "settings/CurrencyTable.h"
#include "settings/CurrencyTypeViewController.h"
#include "settings/SettingGeneralViewController.h"
#include "settings/SettingViewController.h"
#include "settings/VRSplitViewController.h"
#include "settings/ipad_SettingGeneralViewController.h"
#include "settings/ipad_SettingViewController.h"

namespace {

QDateTime on(int day)
{
    return QDateTime(QDate(2015, 3, day), QTime(9, 0));
}

// An account with two expenses, an income and a bill in March 2015 (the
// fixed "now" is March 10), and an old-style monthly budget of 400.00 of
// which 580.00 is spent: the header reads 400.00 and - 180.00.
void fillLedger(Context& c, Setting& settings)
{
    // Both settings are written together with the records, inside the caller's one perform().
    settings.setAccDRstring(QStringLiteral("This Month"));
    settings.setBudgetNewStyle(false);
    auto* account = c.insert<Accounts>();
    account->setAccName(QStringLiteral("Checking"));
    account->setAmount(1000);
    account->setDateTime(QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
    const QList<AccountType*> types = c.fetch<AccountType>();
    // The first account type in the store will do; a store without types leaves the account with
    // none instead of failing here.
    account->setAccountType(types.isEmpty() ? nullptr : types.first());
    auto* food = c.insert<Category>();
    food->setCategoryName(QStringLiteral("Food"));
    food->setCategoryType(QStringLiteral("EXPENSE"));
    auto* salary = c.insert<Category>();
    salary->setCategoryName(QStringLiteral("Salary"));
    salary->setCategoryType(QStringLiteral("INCOME"));
    // The kind decides two links at once: "income" takes Salary and the income account, and
    // whatever else is passed takes Food and the expense account. The amount is stored as given,
    // so an expense is stored positive although the register shows it with a minus.
    auto add = [&](const char* kind, double amount, int day) {
        auto* t = c.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(kind));
        t->setAmount(amount);
        t->setDateTime(on(day));
        t->setCategory(QLatin1String(kind) == QLatin1String("income") ? salary : food);
        t->setRecurringType(QStringLiteral("No Recurring"));
        if (QLatin1String(kind) == QLatin1String("income"))
            t->setIncomeAccount(account);
        else
            t->setExpenseAccount(account);
    };
    // Food gets 80 + 500 = 580, which is 180 over the budget of 400 below. The income of 1234.5 is
    // the longest figure of the three, so the column check has texts of different lengths to
    // compare.
    add("expense", 80, 2);
    add("income", 1234.5, 3);
    add("expense", 500, 4);

    auto* budget = c.insert<BudgetTemplate>();
    budget->setCategory(food);
    budget->setAmount(400);
    budget->setCycleType(QStringLiteral("Monthly"));
    budget->setStartDate(on(1));
    // The period repeats the template's 400 and runs from March 1, 09:00, to the last second of
    // March 31, so the expenses of March 2 and 4 both fall inside it.
    auto* period = c.insert<BudgetItem>();
    period->setAmount(400);
    period->setStartDate(on(1));
    period->setEndDate(QDateTime(QDate(2015, 3, 31), QTime(23, 59, 59)));
    period->setIsCurrent(true);
    budget->addBudgetItemsObject(period);

    // Due on March 20, ten days after the fixed "now". Its 650 is an amount for the bills module,
    // where expectSign fails if it finds no money to read.
    auto* bill = c.insert<BillRule>();
    bill->setName(QStringLiteral("Rent"));
    bill->setCycle(QStringLiteral("Monthly"));
    bill->setIsRule(true);
    bill->setBillType(QStringLiteral("expense"));
    bill->setRemind(QStringLiteral("None"));
    bill->setStartDate(on(20));
    bill->setAmountDue(650);
    bill->setFromAccount(account);
}

// The money lines that `shown` reads, as a person reads them.
QStringList moneyRead(QWidget* shown)
{
    // The lines keep the order of readLines. An empty list means that no money was read, which
    // callers have to check before they loop over it.
    QStringList read;
    for (const ReadLine& line : readLines(shown))
        if (showsMoney(line.text))
            read << line.text;
    return read;
}

// The currencies of the table whose sign is written in a script other than
// the Latin one: the Arabic-script signs, written right to left, and the
// Armenian, Cyrillic and Devanagari ones.
QStringList currenciesWithSignsInOtherScripts()
{
    // The table is compiled in as a Qt resource. A table that does not open is reported here and
    // leaves the list empty.
    QFile table(QStringLiteral(":/settings/currencies.txt"));
    EXPECT_TRUE(table.open(QIODevice::ReadOnly));
    QStringList found;
    for (const QString& line : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString sign = CurrencyTable::symbolOf(line);
        // Goes by whole code points, so that a character outside the basic plane is judged as
        // itself and not as two surrogate halves.
        for (const char32_t c : sign.toUcs4()) {
            const QChar::Script script = QChar::script(c);
            // Common and Inherited hold characters that belong to no single script, such as "$",
            // full stops and combining marks. In "ل.د" the dot is Common and proves nothing, but
            // the first letter is Arabic, so that currency is listed.
            if (script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited) {
                // The whole line is kept, not just its sign, because "sign - name" is the form in
                // which the setting takes a currency. The break then stops a sign with several
                // such letters from being listed twice.
                found << line.trimmed();
                break;
            }
        }
    }
    return found;
}

// The money text as it reads on screen.
QString readAs(const ZVNormalClass& zvnc, double amount)
{
    // Direction marks are invisible, so they are taken out before the text is compared with what a
    // person would read.
    return withoutDirectionMarks(zvnc.formatterString(amount));
}

// The figures read in place in a register's rows (`rows`): each as the
// money text is written, and all ending at one right edge.
void expectRegisterReads(QWidget* rows, const ZVNormalClass& zvnc, std::initializer_list<double> figures)
{
    // Looks each figure up as a whole line of text, then compares the right edges of the lines
    // found. The figures are passed with the sign the register shows, so an expense of 80 is
    // looked up as -80.0.
    const QList<ReadLine> lines = readLines(rows);
    QList<QRectF> amounts;
    for (double amount : figures) {
        const QString expected = readAs(zvnc, amount);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const ReadLine& l) { return l.text == expected; });
        if (line == lines.end()) {
            QStringList read;
            for (const ReadLine& l : lines)
                read << l.text;
            ADD_FAILURE() << "the register does not read \"" << expected.toStdString() << "\"; it reads:\n  "
                          << read.join(QStringLiteral("\n  ")).toStdString();
            // A missing figure fails the test but not the search: the remaining ones are still
            // looked up, and the column check runs on those that were found. If none were, the
            // loop below has nothing to go through and first() is not called on an empty list.
            continue;
        }
        amounts << line->line;
    }
    // The amounts keep their column: right aligned, whatever their length.
    for (const QRectF& amount : amounts)
        EXPECT_NEAR(amount.right(), amounts.first().right(), 1.0) << "the register's amounts lose their column";
}

// A budget header of `labels` reads the total and the available amount, in
// that order, the one clear of the other.
void expectHeaderReads(QWidget* labels, const ZVNormalClass& zvnc, double totalAmount, double availableAmount)
{
    // Both start as null rectangles, which stands for "not found" in the checks below. The texts
    // read are collected along the way for the failure message.
    QRectF total, available;
    QStringList read;
    for (const ReadLine& line : readLines(labels)) {
        read << line.text;
        if (line.text == readAs(zvnc, totalAmount))
            total = line.line;
        if (line.text == readAs(zvnc, availableAmount))
            available = line.line;
    }
    // Both amounts must be found before their edges are compared, since a null rectangle has its
    // edges at 0. ASSERT leaves this helper only; the calling test goes on with its next step.
    ASSERT_FALSE(total.isNull()) << "the budget header does not read \"" << readAs(zvnc, totalAmount).toStdString()
                                 << "\"; it reads:\n  " << read.join(QStringLiteral("\n  ")).toStdString();
    ASSERT_FALSE(available.isNull()) << "the budget header does not read \""
                                     << readAs(zvnc, availableAmount).toStdString() << "\"; it reads:\n  "
                                     << read.join(QStringLiteral("\n  ")).toStdString();
    // The comparison is strict and looks at the horizontal edges alone: the total has to end
    // before the available amount begins.
    EXPECT_LT(total.right(), available.left()) << "the total runs into the available amount";
}

// Writes the ledger in a launch of its own and quits, so that the launch under test starts from
// stored records as it would on a later day.
class PhoneCurrencySigns : public PhoneShellTest
{
protected:
    void makeEarlierStore()
    {
        launch();
        // The delegate exists only after launch(), and the ledger needs its context and settings,
        // hence the order of launch, fill and quit.
        ASSERT_TRUE(delegate->actions.perform([&] { fillLedger(context(), *delegate->settings); }));
        quit();
    }
};

class TabletCurrencySigns : public TabletShellTest
{
protected:
    // Chooses the currency as a person does: the settings button, General's
    // currency row, the currency's row, and "Done".
    void chooseCurrency(const QString& currency)
    {
        // The steps depend on each other: the split view is looked up once the settings have
        // settled, the currency list once General's row has been tapped. Each ASSERT ends this
        // helper, not the test that called it.
        root().settingModuleBtn->click();
        settle();
        VRSplitViewController* split = root().splitViewController;
        ASSERT_TRUE(split);
        // The left side of the split view is a navigation controller; the settings list is the
        // screen on top of it.
        auto* list = qobject_cast<ipad_SettingViewController*>(
            qobject_cast<NavigationController*>(split->masterViewController())->topViewController());
        ASSERT_TRUE(list);
        ipad_SettingGeneralViewController* general = list->generalController;
        ASSERT_TRUE(general);
        ASSERT_TRUE(general->mytableView->tapRow(IndexPath::forRow(1, 0)));
        settle();
        auto* currencies = qobject_cast<CurrencyTypeViewController*>(general->navigationController()->topViewController());
        ASSERT_TRUE(currencies);
        // Found by the full "sign - name" text, so the test does not depend on the order of the
        // table.
        const int row = CurrencyTable::shared().rowOf(currency);
        ASSERT_GE(row, 0) << currency.toStdString();
        ASSERT_TRUE(currencies->tableView->tapRow(IndexPath::forRow(row, 0)));
        settle();
        // The setting must hold the new currency before "Done" is pressed: the choice takes effect
        // with the tap on the row.
        ASSERT_EQ(delegate->settings->currency(), currency);
        list->cancel();
        settle();
        ASSERT_TRUE(presented().isEmpty());
    }

    // Every money text of the module on screen has `sign`, none `old`.
    void expectSign(const char* where, const QString& sign, const QString& old)
    {
        // Pending events and fades are finished first, so that the texts read are those of the
        // settled screen and not of a change still under way.
        settle();
        finishFades(&window());
        const QStringList read = moneyRead(&window());
        // Without this check a screen that shows no money would pass, as the loop below would have
        // nothing to test.
        ASSERT_FALSE(read.isEmpty()) << where << ": no money on screen";
        for (const QString& text : read) {
            // Both conditions are plain substring searches, so `sign` and `old` must not contain
            // one another; otherwise a correct text would fail the second one.
            EXPECT_TRUE(text.contains(sign)) << where << ": \"" << text.toStdString() << "\" lacks "
                                             << sign.toStdString();
            EXPECT_FALSE(text.contains(old)) << where << ": \"" << text.toStdString() << "\" keeps "
                                             << old.toStdString();
        }
    }
};

TEST_F(TabletCurrencySigns, ACurrencyChosenReachesTheModuleOnScreenAndStaysAfterSwitchingModules)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    struct Case
    {
        const char* where;
        // A pointer to member names the button without needing the main screen; root() supplies
        // the object each time the button is clicked.
        ImageButton* ipad_MainViewController::*module;
        QString currency;
        QString sign;
        QString old;
    };
    // The cases form a chain and cannot be reordered: each `old` is the sign in force when the
    // case starts. The ledger sets no currency, so the first starts from "$"; it leaves "ƒ", from
    // which the second goes on to "ل.د".
    const Case cases[] = {
        {"bills", &ipad_MainViewController::billsModuleBtn, QStringLiteral("ƒ - Netherlands Antillean Guilder"),
         QStringLiteral("ƒ"), QStringLiteral("$")},
        {"budgets", &ipad_MainViewController::budgetModuleBtn, QStringLiteral("ل.د - Libyan Dinar"),
         QStringLiteral("ل.د"), QStringLiteral("ƒ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        (root().*c.module)->click();
        settle();
        // The same check with the signs swapped: before the choice the module must show the old
        // sign and nowhere the new one, which proves that the later result comes from the choice.
        expectSign(c.where, c.old, c.sign);
        chooseCurrency(c.currency);
        expectSign(c.where, c.sign, c.old);
        // Leaving for the accounts and coming back tests two things: that a module not on screen
        // during the choice has the sign too, and that the first one does not fall back to the old
        // sign when it is shown again.
        root().accountModuleBtn->click();
        settle();
        expectSign("accounts", c.sign, c.old);
        (root().*c.module)->click();
        settle();
        expectSign(c.where, c.sign, c.old);
    }
}

TEST_F(TabletCurrencySigns, SignsInOtherScriptsReadLeftToRightInTheRegisterAndTheBudgetHeader)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    const QStringList currencies = currenciesWithSignsInOtherScripts();
    // One currency known to qualify must be in the list; an empty list would let the loop below
    // pass without testing anything.
    ASSERT_TRUE(currencies.contains(QStringLiteral("ل.د - Libyan Dinar")));
    for (const QString& currency : currencies) {
        SCOPED_TRACE(currency.toStdString());
        // Set directly instead of through the settings screens, which the test above already goes
        // through; here the loop is about how each sign reads.
        ASSERT_TRUE(delegate->actions.perform([&] { delegate->settings->setCurrency(currency); }));
        const ZVNormalClass& zvnc = *delegate->zvnc;
        // The expected texts below come from this same formatter. If it still used the previous
        // sign, a screen that had not changed either would match it, so the sign is checked first.
        ASSERT_TRUE(readAs(zvnc, 1).contains(CurrencyTable::symbolOf(currency)));

        root().accountModuleBtn->click();
        settle();
        ipad_AccountViewController& accounts = *root().iAccountViewController;
        accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0));
        settle();
        expectRegisterReads(accounts.registerPanel.rightTableView, zvnc, {-80.0, 1234.5, -500.0});

        root().budgetModuleBtn->click();
        settle();
        ipad_BudgetListPanel& header = root().iBudgetViewController->listPanel;
        // The label's parent is read, not the label, because the total and the available amount
        // must both be found. The -180 is 400 budgeted less 580 spent.
        expectHeaderReads(header.totalLabel->parentWidget(), zvnc, 400, -180);
        // Goes over the whole window, so money texts beyond the two header amounts are checked as
        // well.
        EXPECT_TRUE(moneyTextFaults(&window()).isEmpty()) << moneyTextFaults(&window()).join(u'\n').toStdString();
    }
}

TEST_F(PhoneCurrencySigns, SignsInOtherScriptsReadLeftToRightInTheRegisterAndTheBudgetHeader)
{
    makeEarlierStore();
    AppDelegate_iPhone& app = launch();
    const QStringList currencies = currenciesWithSignsInOtherScripts();
    for (const QString& currency : currencies) {
        SCOPED_TRACE(currency.toStdString());
        ASSERT_TRUE(app.actions.perform([&] { app.settings->setCurrency(currency); }));
        const ZVNormalClass& zvnc = *app.zvnc;
        ASSERT_TRUE(readAs(zvnc, 1).contains(CurrencyTable::symbolOf(currency)));

        app.cusBudgetBtn->click();
        settle();
        TodayOverViewController* overview = app.todayOverViewController;
        overview->showBudgetBtnPressed();
        settle();
        auto* budgets = qobject_cast<BudgetViewController*>(overview->navigationController()->topViewController());
        ASSERT_TRUE(budgets);
        finishFades(&window());
        expectHeaderReads(budgets->totalLabel->parentWidget(), zvnc, 400, -180);
        // Back to the overview without animation, so that the next currency opens the budgets
        // again from the same starting point.
        overview->navigationController()->pop(false);
        settle();

        app.cusAccountBtn->click();
        settle();
        ASSERT_TRUE(app.accountsViewController->mytableview->tapRow(IndexPath::forRow(0, 0)));
        settle();
        NavigationController* accounts = app.accountsViewController->navigationController();
        auto* account = qobject_cast<AccountTranscationViewController*>(accounts->topViewController());
        ASSERT_TRUE(account);
        // A guide lying over the register is closed by its own button. When none is visible, as
        // may be the case in later rounds, the loop does nothing.
        for (GuideOverlay* guide : window().findChildren<GuideOverlay*>())
            if (guide->isVisible())
                guide->button()->click();
        finishFades(&window());
        expectRegisterReads(account->mytableview, zvnc, {-80.0, 1234.5, -500.0});
        // The register is closed after each currency, so every round opens it from the list. The
        // last test below keeps it open instead.
        accounts->pop(false);
        settle();
    }
}

// The texts of the row whose first text is `caption`, from left to right.
QString rowRead(QWidget* shown, const QString& caption)
{
    // Finds the caption by its exact text and gathers the lines level with it. Without such a
    // caption the answer is an empty string, which fails the caller's comparison.
    const QList<ReadLine> lines = readLines(shown);
    const auto first = std::find_if(lines.begin(), lines.end(), [&](const ReadLine& l) { return l.text == caption; });
    if (first == lines.end())
        return QString();
    QList<ReadLine> row;
    // A line belongs to the row if its centre lies less than half the caption's height from the
    // caption's centre. With a caption 20 high, a text 6 lower counts and one 10 lower does not.
    for (const ReadLine& line : lines)
        if (std::abs(line.line.center().y() - first->line.center().y()) < first->line.height() / 2)
            row << line;
    // Sorted by left edge, so the result follows the places on screen and not the order in which
    // the lines were read.
    std::sort(row.begin(), row.end(), [](const ReadLine& a, const ReadLine& b) { return a.line.left() < b.line.left(); });
    QStringList texts;
    for (const ReadLine& line : row)
        texts << line.text;
    return texts.join(QLatin1Char(' '));
}

// On the phone the register stays open under the settings while the currency
// is changed there: its rows on show come back in the new sign, as its header
// does, not only the rows scrolled in later. The settings' currency row reads
// the sign and the name in the order the currency list shows them.
TEST_F(PhoneCurrencySigns, ACurrencyChosenInTheSettingsReachesTheRegisterRowsOnShow)
{
    makeEarlierStore();
    AppDelegate_iPhone& app = launch();
    app.cusAccountBtn->click();
    settle();
    ASSERT_TRUE(app.accountsViewController->mytableview->tapRow(IndexPath::forRow(0, 0)));
    settle();
    NavigationController* accounts = app.accountsViewController->navigationController();
    auto* account = qobject_cast<AccountTranscationViewController*>(accounts->topViewController());
    ASSERT_TRUE(account);
    for (GuideOverlay* guide : window().findChildren<GuideOverlay*>())
        if (guide->isVisible())
            guide->button()->click();
    finishFades(&window());
    // Read once before anything is changed, so that a failure in the loop points to the change of
    // currency and not to the register itself.
    expectRegisterReads(account->mytableview, *app.zvnc, {-80.0, 1234.5, -500.0});

    for (const QString& currency : {QStringLiteral("ل.د - Libyan Dinar"), QStringLiteral("﷼ - Iranian Rial"),
                                   QStringLiteral("￥ - Japanese Yen")}) {
        SCOPED_TRACE(currency.toStdString());
        // The settings are opened from another tab, which leaves the register on top of the
        // accounts' own navigation stack.
        app.cusBudgetBtn->click();
        settle();
        NavigationController* menu = openSettingsRow(0);
        ASSERT_TRUE(menu);
        auto* general = qobject_cast<SettingGeneralViewController*>(menu->topViewController());
        ASSERT_TRUE(general);
        clickRowThroughTheWindow(general->mytableView, IndexPath::forRow(1, 0));
        settle();
        auto* list = qobject_cast<CurrencyTypeViewController*>(menu->topViewController());
        ASSERT_TRUE(list);
        clickRowThroughTheWindow(list->tableView, IndexPath::forRow(CurrencyTable::shared().rowOf(currency), 0));
        settle();
        ASSERT_EQ(app.settings->currency(), currency);
        // Choosing a currency has to lead back to General by itself; the test does not pop the
        // list.
        ASSERT_EQ(menu->topViewController(), general);
        finishFades(&window());
        const QString row = CurrencyTable::symbolOf(currency) + QStringLiteral(" - ") + CurrencyTable::nameOf(currency);
        // The caption is the leftmost text of its own row, so the expected text starts with it, as
        // in "Currency ل.د - Libyan Dinar".
        EXPECT_EQ(rowRead(general->mytableView, QStringLiteral("Currency")),
                  QStringLiteral("Currency ") + CurrencyTable::symbolOf(currency) + QStringLiteral(" - ")
                      + CurrencyTable::nameOf(currency));

        auto* settings = qobject_cast<SettingViewController*>(menu->viewControllers().first());
        ASSERT_TRUE(settings);
        // The button that closes the settings belongs to the bottom screen of the stack, so
        // General is popped before it is clicked.
        menu->popToRoot(false);
        settle();
        clickThroughTheWindow(settings->navigationItem()->leftBarButton());
        settle();
        ASSERT_TRUE(presented().isEmpty());
        app.cusAccountBtn->click();
        settle();
        // It must be the very screen opened before the loop. A register built anew would read the
        // current sign anyway and would not show that rows already on show are refreshed.
        ASSERT_EQ(accounts->topViewController(), account);
        finishFades(&window());
        expectRegisterReads(account->mytableview, *app.zvnc, {-80.0, 1234.5, -500.0});
    }
}

} // namespace
