// The tablet's Accounts module inside the tablet program: its two layouts,
// the list popover and the custom range popover across turns, the register
// after the module's own actions, and pictures of it on a year of a ledger.
#include "CLocaleScope.h"
#include "DrawnTexts.h"
#include "TabletShellFixture.h"

#include "RefusedWrites.h"
#include "WindowKeyboard.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <memory>

#include "accounts/AccountEditViewController.h"
#include "accounts/AccountRangeMenu.h"
#include "accounts/iPad_Account_TransactionCell.h"
#include "accounts/ipad_AccountViewController.h"
#include "accounts/ipad_AccountViewController_V.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/TabletBarCheck.h"
#include "services/AccountRegister.h"
#include "services/ZVNormalClass.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"
#include "widgets/CalculatorKeypad.h"
#include "widgets/ChartView.h"
#include "widgets/ClearCusBtn.h"

namespace {

// The tests in this file share one household ledger and short ways to the module, its popover and
// pictures. Expected numbers further down, such as four list rows or Visa on row 3, come from the
// accounts made in fillLedger, so a change to the ledger has to be followed through the tests that
// use it.
class TabletAccountsModuleTest : public TabletShellTest
{
protected:
    // A year of a household's ledger up to the fixed "now" (March 10, 2015).
    static void fillLedger(Context& c, Setting& settings)
    {
        // Newest first: tests that take the first register row as the latest transaction rest on
        // this setting.
        settings.setSortType(QStringLiteral("DESC"));
        // Looks an account type up by name among the types the context already holds. Nothing is
        // created here: an unknown name gives null, and the account is then made without a type.
        auto type = [&](const char* name) {
            for (AccountType* t : c.fetch<AccountType>())
                if (t->typeName() == QLatin1String(name))
                    return t;
            return static_cast<AccountType*>(nullptr);
        };
        // The opening date of January 1, 2014 lies before the first transaction in March 2014. The
        // long-date test also expects it as the date in the start balance row.
        auto account = [&](const char* name, double opening, const char* typeName) {
            auto* a = c.insert<Accounts>();
            a->setAccName(QString::fromLatin1(name));
            a->setAmount(opening);
            a->setDateTime(QDateTime(QDate(2014, 1, 1), QTime(0, 0)));
            a->setAccountType(type(typeName));
            return a;
        };
        // The three names are already in alphabetical order. With the All row at 0 the list
        // therefore reads Checking 1, Savings 2, Visa 3, and the tests tap those row numbers
        // directly.
        Accounts* checking = account("Checking", 2500, "Checking");
        Accounts* savings = account("Savings", 8000, "Savings");
        Accounts* visa = account("Visa", 0, "Credit Card");
        Category* salary = addCategory(c, "Salary", "INCOME");
        Category* housing = addCategory(c, "Housing", "EXPENSE");
        Category* groceries = addCategory(c, "Groceries", "EXPENSE");
        Category* dining = addCategory(c, "Dining", "EXPENSE");
        Category* utilities = addCategory(c, "Utilities", "EXPENSE");
        Payee* employer = addPayee(c, "Northwind Ltd");
        Payee* landlord = addPayee(c, "Elm Street Lettings");
        Payee* grocer = addPayee(c, "Corner Grocer");
        Payee* bistro = addPayee(c, "Bistro 21");
        Payee* power = addPayee(c, "City Power");
        // `from` changes its role with the kind. For an income it is the account that receives the
        // money, and `to` is ignored; for an expense it is the account that pays, with `to` null.
        // A transfer fills both sides, so the same record belongs to Checking as well as to
        // Savings.
        auto add = [&](const char* kind, double amount, const QDate& day, Accounts* from, Accounts* to, Category* cat,
                       Payee* who, const char* notes, bool cleared, bool recurring = false) {
            auto* t = c.insert<Transaction>();
            t->setTransactionType(QString::fromLatin1(kind));
            t->setAmount(amount);
            t->setDateTime(QDateTime(day, QTime(9, 0)));
            t->setCategory(cat);
            t->setPayee(who);
            t->setNotes(QString::fromLatin1(notes));
            t->setIsClear(cleared);
            t->setRecurringType(recurring ? QStringLiteral("Monthly") : QStringLiteral("No Recurring"));
            if (QLatin1String(kind) == QLatin1String("income")) {
                t->setIncomeAccount(from);
            } else {
                t->setExpenseAccount(from);
                t->setIncomeAccount(to);
            }
        };
        const QDate today(2015, 3, 10);
        // Thirteen turns, from March 2014 to March 2015. The last month is cut short by the date
        // checks below, so no transaction lies after today.
        for (QDate month(2014, 3, 1); month <= today; month = month.addMonths(1)) {
            // True once the whole month is over. February 2015 gives March 1, which is not after
            // March 10, so it is past; March 2015 gives April 1 and is the one month that is not.
            const bool past = month.addMonths(1) <= today;
            // Only the latest rent recurs: its next copy is not due yet.
            add("income", 3200, month.addDays(0), checking, nullptr, salary, employer, "Monthly salary", past);
            // `!past` holds for March 2015 alone, so the ledger has exactly one recurring
            // transaction, the rent of March 2. The deletion test counts on finding it.
            add("expense", 1200, month.addDays(1), checking, nullptr, housing, landlord, "Rent", past, !past);
            // Offsets count from the first of the month: addDays(4) is the 5th. The transfer of
            // March 5 is thus the latest Checking row of the ledger.
            if (month.addDays(4) <= today)
                add("transfer", 500, month.addDays(4), checking, savings, nullptr, nullptr, "To savings", past);
            // Groceries fall on the 4th, 11th, 18th and 25th, each followed two days later by a
            // dinner paid with Visa. The amounts rise by week so that rows can be told apart:
            // groceries cost 62.40, 73.75, 85.10 and 96.45.
            for (int week = 0; week < 4; ++week) {
                const QDate day = month.addDays(3 + week * 7);
                // In March 2015 week 0 is the 4th and is kept, while week 1 is the 11th, one day
                // after today, and ends the loop. The check looks at the groceries' day only; the
                // dinner two days later still falls on March 6.
                if (day > today)
                    break;
                // `week < 1` marks the groceries of March 4, 2015 as cleared although their month
                // is not over. March therefore has cleared and uncleared Checking rows side by
                // side, which gives the cleared filter something to leave out.
                add("expense", 62.40 + week * 11.35, day, checking, nullptr, groceries, grocer, "", past || week < 1);
                add("expense", 28.90 + week * 6.5, day.addDays(2), visa, nullptr, dining, bistro, "Dinner", past);
            }
            // The electricity is due on the 15th, so March 2015 has none and the ledger holds
            // twelve such bills.
            if (month.addDays(14) <= today)
                add("expense", 84.75, month.addDays(14), checking, nullptr, utilities, power, "Electricity", past);
        }
    }

    // Goes through the current root controller on each call. ShellTest::start() replaces the
    // delegate, so a test that launches twice has to ask again after the second launch instead of
    // keeping the old reference.
    ipad_AccountViewController& module() { return *root().iAccountViewController; }

    // Pictures are written only when ZV_SCREENSHOT_DIR is set; otherwise the calls still let the
    // event loop run. settle() comes before the check on purpose: the steps between two pictures
    // rely on it in both cases. With the variable set, a picture that cannot be saved fails the
    // test.
    void shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
        settle();
        if (!folder.isEmpty()) {
            EXPECT_TRUE(window().grab().save(QDir(folder).filePath(name)));
        }
    }

    // The presenter's current popover, which need not be on screen: it can be null, and after a
    // dismissal it can still be returned while no longer visible. Tests that care check both the
    // pointer and isPopoverVisible().
    Popover* openPopover() { return delegate->presenter().AddPopoverController(); }
};

// Walks the module through its main states in one fixed order. The steps build on each other, so
// each popover, swipe or edit mode has to be closed again before the next picture is taken.
TEST_F(TabletAccountsModuleTest, PicturesInBothOrientations)
{
    // The ledger is made once, and both launches of the loop run on the same store. Nothing in the
    // loop deletes a record, so the second pass finds the same four rows.
    makeEarlierStore(fillLedger);
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        launch(orientation);
        const QString suffix = isPortrait(orientation) ? QStringLiteral("-portrait.png") : QStringLiteral("-landscape.png");
        ipad_AccountViewController& accounts = module();
        // The All row and the three accounts. It has to hold before row 1 can be taken for
        // Checking.
        ASSERT_EQ(accounts.state.accountArray.size(), 4);
        accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0));
        accounts.registerPanel.rightTableView->scrollToRowAtIndexPath(IndexPath::forRow(0, 0), TableView::ScrollPosition::Top);
        settle();
        shoot(QStringLiteral("accounts") + suffix);
        {
            // The C locale with its longer dates holds up to the closing brace. Rows that are
            // already filled keep their text, so the table is reloaded inside the scope for the
            // picture and once more after it, back in the usual locale.
            const CLocaleScope longDates;
            accounts.registerPanel.rightTableView->reloadData();
            shoot(QStringLiteral("accounts-long-dates") + suffix);
        }
        accounts.registerPanel.rightTableView->reloadData();
        accounts.dateDurBtnAction();
        shoot(QStringLiteral("accounts-ranges") + suffix);
        accounts.dataRangeBtnAction(0);
        accounts.transcationTypeBtnAction();
        shoot(QStringLiteral("accounts-this-month-expenses") + suffix);
        // These presses move the type filter on from the expenses chosen for the picture before,
        // so that the swiped row is shown in another state of the register.
        accounts.transcationTypeBtnAction();
        accounts.transcationTypeBtnAction();
        accounts.dataRangeBtnAction(8);
        accounts.registerPanel.rightTableView->swipeRow(IndexPath::forRow(1, 0));
        shoot(QStringLiteral("accounts-swiped") + suffix);
        // The swiped row is closed before the list is tapped, so the next picture does not show
        // its buttons.
        accounts.registerPanel.rightTableView->closeSwipe();
        accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(0, 0));
        shoot(QStringLiteral("accounts-all") + suffix);
        // Portrait hides the list beside the register and offers it in a popover, while landscape
        // has it in place and can show it in edit mode. Each branch undoes its own change: the
        // popover is dismissed without animation, and the edit button is pressed a second time.
        if (isPortrait(orientation)) {
            accounts.showAccountList_VAction();
            shoot(QStringLiteral("accounts-list-popover") + suffix);
            openPopover()->dismissPopoverAnimated(false);
        } else {
            accounts.editAccountModuleBtnAction();
            shoot(QStringLiteral("accounts-editing") + suffix);
            accounts.editAccountModuleBtnAction();
        }
        accounts.dataRangeBtnAction(7);
        shoot(QStringLiteral("accounts-custom-range") + suffix);
        // The custom range popover would otherwise still be open when the program is launched
        // again in the other orientation.
        openPopover()->dismissPopoverAnimated(false);
    }
}

} // namespace

namespace {

// Checks the ranges twice over: first as pure calculation through AccountRangeMenu, then through
// the module, where a pick also has to reach the settings row and the labels.
TEST_F(TabletAccountsModuleTest, TheNineRangesSpanTheirDaysFromTodayAndKeepTheirChoice)
{
    launch();
    const ZVNormalClass& zvnc = *delegate->zvnc;
    // Folds a range into one string of its caption and both clock times, so a single comparison
    // covers the days and the ends of the day. The times matter because a range ending at 00:00:00
    // would lose the transactions of its last day.
    auto span = [&](const char* name) {
        const AccountRangeMenu::Range range = AccountRangeMenu::resolve(zvnc, QString::fromLatin1(name));
        return AccountRangeMenu::caption(range) + QStringLiteral(" | ")
            + range.startDate.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("-")
            + range.endDate.toString(QStringLiteral("HH:mm:ss"));
    };
    // Today is March 10, 2015.
    EXPECT_EQ(span("This Month"), QStringLiteral("Mar 01, 2015 - Mar 31, 2015 | 00:00:00-23:59:59"));
    EXPECT_EQ(span("Last Month"), QStringLiteral("Feb 01, 2015 - Feb 28, 2015 | 00:00:00-23:59:59"));
    EXPECT_EQ(span("This Quarter"), QStringLiteral("Jan 01, 2015 - Mar 31, 2015 | 00:00:00-23:59:59"));
    // The quarter before January to March lies in the year before, so the year has to step back
    // together with the months.
    EXPECT_EQ(span("Last Quarter"), QStringLiteral("Oct 01, 2014 - Dec 31, 2014 | 00:00:00-23:59:59"));
    EXPECT_EQ(span("This Year"), QStringLiteral("Jan 01, 2015 - Dec 31, 2015 | 00:00:00-23:59:59"));
    EXPECT_EQ(span("Last Year"), QStringLiteral("Jan 01, 2014 - Dec 31, 2014 | 00:00:00-23:59:59"));
    // Counted from today rather than from the start of a month: both ends are the 10th, a year
    // apart, and both days belong to the range.
    EXPECT_EQ(span("Last 12 Months"), QStringLiteral("Mar 10, 2014 - Mar 10, 2015 | 00:00:00-23:59:59"));
    // No bounds to show, so the caption is empty, yet the two dates still carry the times of a
    // day's start and end.
    EXPECT_EQ(span("All Dates"), QStringLiteral(" | 00:00:00-23:59:59"));
    // A name that is none of those resolved above, as a settings row might hold, is read as "Last
    // 12 Months" instead of leaving the menu without a choice.
    EXPECT_EQ(AccountRangeMenu::menuName(QStringLiteral("Quarterly")), QStringLiteral("Last 12 Months"));

    // A pick is kept in the settings row; "Custom" waits for its popover.
    ipad_AccountViewController& accounts = module();
    // The position is looked up by name, so this test does not depend on the order of the menu.
    accounts.dataRangeBtnAction(AccountRangeMenu::names().indexOf(QStringLiteral("Last Month")));
    EXPECT_EQ(delegate->settings->accDRstring(), QStringLiteral("Last Month"));
    EXPECT_EQ(delegate->settings->accDRstartDate(), at("2015-02-01 00:00:00"));
    EXPECT_EQ(accounts.rangePanel.dateDurDesc->text(), QStringLiteral("Feb 01, 2015 - Feb 28, 2015"));
    // Picking "Custom" changes the button at once but nothing else: settings and state still hold
    // February, because the days are not known until the popover is answered. If it is dismissed,
    // the last real range is still there.
    accounts.dataRangeBtnAction(AccountRangeMenu::names().indexOf(AccountRangeMenu::kCustom));
    EXPECT_EQ(accounts.rangePanel.dateDurBtn->text(), QStringLiteral("Custom"));
    EXPECT_EQ(delegate->settings->accDRstring(), QStringLiteral("Last Month"));
    EXPECT_EQ(accounts.state.startDate, at("2015-02-01 00:00:00"));
    EXPECT_EQ(delegate->presenter().pvt(), ipad_AccountViewController::kCustomRangePopover);
}

// The account opens with 100. The expense of March 2 leaves 70, and the income of March 5 makes it
// 120. A row keeps its own balance whichever way the rows are sorted and whatever the filter
// hides.
TEST_F(TabletAccountsModuleTest, TheRegisterShowsRunningBalancesInEitherOrderAndWithAFilter)
{
    makeEarlierStore([](Context& c, Setting& settings) {
        settings.setSortType(QStringLiteral("ASC"));
        auto* a = c.insert<Accounts>();
        a->setAccName(QStringLiteral("Checking"));
        a->setAmount(100);
        // Each tuple is a kind, an amount and a day in March 2015. The account is attached on the
        // side that fits the kind, as in fillLedger.
        for (auto [kind, amount, day] : {std::tuple{"expense", 30.0, 2}, std::tuple{"income", 50.0, 5}}) {
            auto* t = c.insert<Transaction>();
            t->setTransactionType(QString::fromLatin1(kind));
            t->setAmount(amount);
            t->setDateTime(QDateTime(QDate(2015, 3, day), QTime(9, 0)));
            t->setRecurringType(QStringLiteral("No Recurring"));
            if (QLatin1String(kind) == QLatin1String("income"))
                t->setIncomeAccount(a);
            else
                t->setExpenseAccount(a);
        }
    });
    launch();
    ipad_AccountViewController& accounts = module();
    // Reads the register as drawn, not its state: one string per row, made of the labels with a
    // dollar sign, which come out as the amount followed by the balance. A row without a cell
    // gives an empty string, so it fails the comparison instead of crashing the test.
    auto shown = [&] {
        QStringList rows;
        for (int row = 0; row < accounts.registerPanel.rightTableView->numberOfRowsInSection(0); ++row) {
            auto* cell = accounts.registerPanel.rightTableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
            const QList<QLabel*> labels = cell ? cell->findChildren<QLabel*>() : QList<QLabel*>();
            QStringList texts;
            for (QLabel* label : labels)
                if (label->text().contains(QLatin1Char('$')))
                    texts.append(label->text());
            rows.append(texts.join(QLatin1Char(' ')));
        }
        return rows;
    };
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("- $30.00 $70.00"), QStringLiteral("$50.00 $120.00")}));
    // The sort is a setting: saved, the register on display follows it.
    ASSERT_TRUE(delegate->actions.perform([&] { delegate->settings->setSortType(QStringLiteral("DESC")); }));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("$50.00 $120.00"), QStringLiteral("- $30.00 $70.00")}));
    accounts.transcationTypeBtnAction(); // expenses
    // The income row is gone, but the expense still shows $70.00: balances are not worked out anew
    // from the rows that pass the filter.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("- $30.00 $70.00")}));
    EXPECT_EQ(accounts.registerPanel.transcationCount->text(), QStringLiteral("1"));
}

// The two popovers behave differently on a turn. The custom range popover belongs to both layouts
// and moves along; the list popover exists only because portrait has no room for the list, so
// landscape closes it.
TEST_F(TabletAccountsModuleTest, TurningMovesTheCustomRangePopoverAndClosesTheListPopover)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_AccountViewController& accounts = module();
    EXPECT_FALSE(accounts.isV);
    EXPECT_TRUE(accounts.listPanel.leftTableView->isVisible());
    EXPECT_TRUE(accounts.chartPanel.chart->isVisible());

    accounts.dataRangeBtnAction(AccountRangeMenu::names().indexOf(AccountRangeMenu::kCustom));
    Popover* range = openPopover();
    ASSERT_TRUE(range && range->isPopoverVisible());
    // Kept from before the turn, to show that the same popover object was placed anew and did not
    // merely stay open where it was.
    const QRect before = range->panelFrame();
    turn(Orientation::Portrait);
    EXPECT_TRUE(range->isPopoverVisible());
    EXPECT_NE(range->panelFrame(), before);
    // A tap outside clears the code and leaves the custom range open.
    range->tapOutside();
    EXPECT_TRUE(range->isPopoverVisible());
    EXPECT_EQ(delegate->presenter().pvt(), 0);
    // The tap outside left it open, so it has to be dismissed here before the list popover can
    // take its place.
    range->dismissPopoverAnimated(false);

    EXPECT_TRUE(accounts.isV);
    EXPECT_FALSE(accounts.listPanel.leftTableView->isVisible());
    EXPECT_FALSE(accounts.chartPanel.chart->isVisible());
    EXPECT_TRUE(accounts.listPanel.addAccountViewPanel_V->isVisible());
    EXPECT_EQ(accounts.listPanel.accName_V->text(), QStringLiteral("All Accounts"));
    accounts.showAccountList_VAction();
    ASSERT_TRUE(openPopover() && openPopover()->isPopoverVisible());
    EXPECT_EQ(delegate->presenter().pvt(), ipad_AccountViewController::kAccountListPopover);
    // The popover holds a navigation controller, and the list is the controller on top of it. A
    // cast that fails gives null, which the assertion below catches before the list is used.
    auto* list = qobject_cast<ipad_AccountViewController_V*>(
        qobject_cast<NavigationController*>(openPopover()->contentViewController())->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->myTableView->numberOfRowsInSection(0), 4);
    turn(Orientation::Landscape);
    // Passes for a popover that is gone as well as for one that is still known to the presenter
    // but hidden.
    EXPECT_FALSE(openPopover() && openPopover()->isPopoverVisible());
    EXPECT_TRUE(accounts.listPanel.leftTableView->isVisible());
}

// The deletion part takes two rows of one register: the recurring rent, which needs an answer on a
// sheet, and then an ordinary row, which goes at once.
TEST_F(TabletAccountsModuleTest, ChoosingInThePopoverChangesTheRegisterAndDeletingAsksForRecurringRowsOnly)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Portrait);
    ipad_AccountViewController& accounts = module();
    accounts.showAccountList_VAction();
    auto* list = qobject_cast<ipad_AccountViewController_V*>(
        qobject_cast<NavigationController*>(openPopover()->contentViewController())->topViewController());
    ASSERT_TRUE(list);
    // The choice closes the popover without a call from the test, and both the strip's caption and
    // the selected index change with it.
    list->myTableView->tapRow(IndexPath::forRow(3, 0)); // Visa
    settle();
    EXPECT_FALSE(openPopover()->isPopoverVisible());
    EXPECT_EQ(accounts.listPanel.accName_V->text(), QStringLiteral("Visa"));
    EXPECT_EQ(accounts.state.indexOfAccount, 3);

    // The list beside the register is hidden in portrait, but a tap on its table still chooses the
    // account, which spares the test a second popover.
    accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0)); // Checking
    const qsizetype rows = accounts.state.transactionArray.size();
    // Searches by the record, not by a fixed row. Newest first, the rent of March 2 comes after
    // the transfer of March 5 and the groceries of March 4, so the loop should stop changing
    // `recurring` at 2.
    int recurring = -1;
    for (int row = 0; row < rows; ++row)
        if (accounts.state.transactionArray.at(row).t->recurringType() != QLatin1String("No Recurring"))
            recurring = row;
    ASSERT_GE(recurring, 0);
    accounts.cellDeleteBtnPressed(recurring);
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    // Asking removes nothing: the row count stays the same until "Remove" is tapped.
    EXPECT_EQ(accounts.state.transactionArray.size(), rows);
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Remove"));
    settle();
    EXPECT_EQ(accounts.state.transactionArray.size(), rows - 1);
    // Makes sure that row 0 is an ordinary transaction. With a recurring one there, the missing
    // sheet below would be the wrong thing to expect.
    ASSERT_EQ(accounts.state.transactionArray.first().t->recurringType(), QStringLiteral("No Recurring"));
    accounts.cellDeleteBtnPressed(0);
    EXPECT_TRUE(ActionSheet::openSheets().isEmpty());
    EXPECT_EQ(accounts.state.transactionArray.size(), rows - 2);
}

} // namespace

namespace {

// In edit mode a tap on a row opens the editor instead of choosing the account, and deleting takes
// three steps: the row's editing control, its "Delete" button, and "Delete" once more on the
// sheet.
TEST_F(TabletAccountsModuleTest, EditModeOpensTheAccountEditorAndDeletesAnAccountAfterAsking)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_AccountViewController& accounts = module();
    accounts.editAccountModuleBtnAction();
    EXPECT_FALSE(accounts.listPanel.leftTableView->tapEditingControl(IndexPath::forRow(0, 0))); // the All row stays
    accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(3, 0));
    settle();
    ASSERT_TRUE(root().popViewController);
    // The editor's sheet carries the tablet bar with its shadow line.
    auto* sheet = qobject_cast<NavigationController*>(root().popViewController.data());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(showsTabletBarWithShadow(sheet->navigationBar()));
    // The editor is closed before the deletion starts, so that it does not lie over the list.
    root().dismissModal(false);
    settle();

    accounts.listPanel.leftTableView->tapEditingControl(IndexPath::forRow(3, 0));
    accounts.listPanel.leftTableView->tapSwipeButton(QStringLiteral("Delete"));
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Delete"));
    settle();
    // Four rows become three, and the store goes from three accounts to two, as the All row is no
    // record. The selection falls back to row 0.
    EXPECT_EQ(accounts.state.accountArray.size(), 3);
    EXPECT_EQ(accounts.state.indexOfAccount, 0);
    EXPECT_EQ(context().count<Accounts>(), 2);
}

// The question before an account is deleted reads whole: however many lines
// a long name wraps it to, none is cut at the top or the bottom of the sheet.
TEST_F(TabletAccountsModuleTest, TheDeleteAccountQuestionShowsEveryLineWhole)
{
    // Only the name is changed, after the ledger is in place, so the account keeps its dinners.
    // The long name is what forces the question onto several lines.
    makeEarlierStore([](Context& c, Setting& settings) {
        fillLedger(c, settings);
        for (Accounts* a : c.fetch<Accounts>())
            if (a->accName() == QLatin1String("Visa"))
                a->setAccName(QStringLiteral("Platinum Rewards Credit Card of the Northwind Cooperative Bank"));
    });
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        ipad_AccountViewController& accounts = module();
        accounts.editAccountModuleBtnAction();
        settle();
        const int rows = accounts.listPanel.leftTableView->numberOfRowsInSection(0);
        int visa = -1;
        // The new name moves the account: "Platinum" sorts between Checking and Savings, so it is
        // no longer on row 3. The search starts at 1 because row 0 is the All row, and the null
        // check skips a row without an account.
        for (int row = 1; row < rows && visa < 0; ++row)
            if (accounts.state.accountArray.value(row).accountsItem
                && accounts.state.accountArray.value(row).accountsItem->accName().startsWith(QLatin1String("Platinum")))
                visa = row;
        ASSERT_GE(visa, 1);
        accounts.listPanel.leftTableView->tapEditingControl(IndexPath::forRow(visa, 0));
        accounts.listPanel.leftTableView->tapSwipeButton(QStringLiteral("Delete"));
        settle();
        ASSERT_EQ(ActionSheet::openSheets().size(), 1);
        ActionSheet* sheet = ActionSheet::openSheets().first();
        const QList<QLabel*> labels = sheet->findChildren<QLabel*>();
        // The question's label is recognised by its text, which equals the sheet's title. The
        // sheet's other labels are left out of the measurement below.
        const auto question = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == sheet->title(); });
        ASSERT_NE(question, labels.end());
        int lines = 0;
        // Looks at what was really painted: each drawn line of the question is compared with the
        // part of it that was shown. Half a pixel is allowed for rounding.
        for (const DrawnText& drawn : drawnTexts(&window())) {
            if (drawn.painter != *question)
                continue;
            ++lines;
            EXPECT_GE(drawn.line.top(), drawn.shown.top() - 0.5) << "cut at the top: " << drawn.text.toStdString();
            EXPECT_LE(drawn.line.bottom(), drawn.shown.bottom() + 0.5) << "cut at the bottom: " << drawn.text.toStdString();
        }
        // Without this count the loop would also pass when no line was found, or when the name
        // fitted on one line and nothing had to wrap.
        EXPECT_GE(lines, 3);
        // Cancelling keeps the account in the store, so the second orientation can ask the same
        // question again.
        sheet->tapButton(QStringLiteral("Cancel"));
        settle();
    }
}

} // namespace

namespace {

// An account without transactions shows the empty state alone; the "Start
// Balance" row ends a register that has rows, with no empty state over it.
TEST_F(TabletAccountsModuleTest, AnEmptyRegisterShowsItsEmptyStateAndNoStartBalanceRow)
{
    // Cash has an opening amount but no transaction. The balance of 40 alone must not make the
    // register look as if it had rows.
    makeEarlierStore([](Context& c, Setting& settings) {
        fillLedger(c, settings);
        auto* cash = c.insert<Accounts>();
        cash->setAccName(QStringLiteral("Cash"));
        cash->setAmount(40);
        cash->setDateTime(QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
    });
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        launch(orientation);
        ipad_AccountViewController& accounts = module();
        // Finds the row by account name, as the added Cash shifts the others: it sorts before
        // Checking, which moves to row 2. The All row has no account and is passed over; a missing
        // name gives -1.
        auto rowOf = [&accounts](const char* name) {
            for (int row = 0; row < accounts.state.accountArray.size(); ++row) {
                const Accounts* account = accounts.state.accountArray[row].accountsItem;
                if (account && account->accName() == QLatin1String(name))
                    return row;
            }
            return -1;
        };
        accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(rowOf("Cash"), 0));
        settle();
        ASSERT_TRUE(accounts.state.transactionArray.isEmpty());
        // isVisibleTo() asks whether the note would show if the module's view did, so the answer
        // depends on the register's state and not on whether the window is up.
        EXPECT_TRUE(accounts.registerPanel.noRecordViewRight->isVisibleTo(accounts.view()));
        // Height and view are checked as a pair: a height without a view would leave a blank strip
        // at the foot, and a view without a height would not be seen.
        EXPECT_EQ(accounts.registerPanel.heightForFooterInSection(accounts.registerPanel.rightTableView, 0), 0);
        EXPECT_EQ(accounts.registerPanel.viewForFooterInSection(accounts.registerPanel.rightTableView, 0), nullptr);

        accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(rowOf("Checking"), 0));
        settle();
        ASSERT_FALSE(accounts.state.transactionArray.isEmpty());
        EXPECT_FALSE(accounts.registerPanel.noRecordViewRight->isVisibleTo(accounts.view()));
        EXPECT_EQ(accounts.registerPanel.heightForFooterInSection(accounts.registerPanel.rightTableView, 0), 44);
    }
}

// The in-place change must touch the two sums and the flag and nothing else. Rows and running
// balances are copied before the tap and compared after it.
TEST_F(TabletAccountsModuleTest, ClearingARowInPlaceSavesItMovesTheSumsAndKeepsTheRowsAndBalances)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_AccountViewController& accounts = module();
    accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0)); // Checking
    accounts.clearBtnAction();                                // cleared rows only
    ASSERT_FALSE(accounts.state.transactionArray.isEmpty());
    const qsizetype rows = accounts.state.transactionArray.size();
    const QList<Money> balances = accounts.state.runningBalanceArray;
    // Newest first among the cleared rows, this is the groceries of March 4 for 62.40: the
    // transfer of March 5 is not cleared and is filtered out.
    Transaction* first = accounts.state.transactionArray.first().t;
    ASSERT_TRUE(first->isClear());
    const Money cleared = accounts.state.accClear;
    // The signed effect of the transaction on the shown account. The same figure leaves the
    // cleared sum and enters the uncleared one, so their total does not move.
    const Money change = AccountRegister::effectOn(first, accounts.shownAccount());

    accounts.clearTranAction(0);
    settle();
    EXPECT_FALSE(first->isClear());
    // No unsaved change is left: the tap itself has saved the flag.
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(accounts.state.transactionArray.size(), rows); // it stays although the filter no longer keeps it
    EXPECT_EQ(accounts.state.runningBalanceArray, balances);
    EXPECT_EQ(accounts.state.accClear, cleared - change);
    // Equal to this one change because the filter had let no uncleared row in, so the uncleared
    // sum started from nothing.
    EXPECT_EQ(accounts.state.accUnClear, change);
}

} // namespace

namespace {

// The account sheet is an opaque page: a spot of its form's first (clear) row,
// away from its texts, shows the white table the rows sit on, not the
// register's row under the sheet, whichever way the tablet is held and after
// turning.
// Where the locale's short date is long ("5 Mar 2015" in the C locale), the
// register's date column still shows it whole and clear of the payee beside
// it, in the rows and the start balance row, in both orientations; a short
// date is drawn at the size of the long ones.
TEST_F(TabletAccountsModuleTest, ALongShortDateFitsTheDateColumnWhole)
{
    makeEarlierStore(fillLedger);
    const CLocaleScope cLocale;
    // Two conditions at once: the label holds the locale's own short date, not a shortened one,
    // and that text is no wider than the label. The text alone would still be right if the end of
    // it were cut off in drawing.
    auto fitsWhole = [](const QLabel* date, const QDate& day) {
        EXPECT_EQ(date->text(), QLocale().toString(day, QLocale::ShortFormat));
        EXPECT_LE(QFontMetrics(date->font()).horizontalAdvance(date->text()), date->width()) << date->text().toStdString();
    };
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        ipad_AccountViewController& accounts = module();
        accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0)); // Checking
        settle();
        const QList<TableViewCell*> rows = accounts.registerPanel.rightTableView->visibleCells();
        ASSERT_FALSE(rows.isEmpty());
        for (TableViewCell* row : rows) {
            // The cast is unchecked: it relies on the register table showing cells of this one
            // class.
            auto* cell = static_cast<iPad_Account_TransactionCell*>(row);
            fitsWhole(cell->timeLabel, cell->clearedIconBtn->t->dateTime().date());
            EXPECT_LE(cell->timeLabel->geometry().right(), cell->payeeLabel->x());
            // About four points clear of the payee, at the payee's own place.
            const QLabel* date = cell->timeLabel;
            // Where the text ends, as opposed to the label's edge checked above. The label may
            // reach up to the payee as long as the date inside it stops four points earlier.
            const int dateEnd = date->x() + QFontMetrics(date->font()).horizontalAdvance(date->text());
            EXPECT_LE(dateEnd, cell->payeeLabel->x() - 4) << cell->timeLabel->text().toStdString();
            EXPECT_EQ(cell->payeeLabel->x(), 125);
        }
        // One size for the column, as painted: "1 Mar 2015" as "10 Mar 2015".
        QSet<const QWidget*> dateLabels;
        for (TableViewCell* row : rows)
            dateLabels.insert(static_cast<iPad_Account_TransactionCell*>(row)->timeLabel);
        // Keyed by the date's text, so rows of the same day count once and the size of the map is
        // the number of different dates painted.
        QMap<QString, qreal> sizes;
        for (const DrawnText& drawn : drawnTexts(accounts.registerPanel.rightTableView))
            if (dateLabels.contains(drawn.painter))
                sizes.insert(drawn.text, QFontInfo(drawn.font).pixelSize());
        // At least three different dates are needed, or the comparison of sizes below would say
        // little. The newest rows of Checking supply dates with one and with two digits for the
        // day.
        ASSERT_GE(sizes.size(), 3);
        // All the sizes put into a set must leave a single value. The text streamed after it is
        // built only when the check fails, and lists each date with its size.
        EXPECT_EQ(QSet<qreal>(sizes.cbegin(), sizes.cend()).size(), 1) << [&] {
            QStringList read;
            for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
                read << QStringLiteral("%1: %2 px").arg(it.key()).arg(it.value());
            return read.join(QStringLiteral(", ")).toStdString();
        }();
        // The footer is asked for directly and not handed to the table, so the test owns it and
        // deletes it at the end of the pass.
        const std::unique_ptr<QWidget> footer(
            accounts.registerPanel.viewForFooterInSection(accounts.registerPanel.rightTableView, 0));
        ASSERT_TRUE(footer);
        const QList<QLabel*> texts = footer->findChildren<QLabel*>();
        // The date is picked out among the footer's labels by its place, x = 45. If the column
        // moves, this number has to move with it.
        const auto date = std::find_if(texts.begin(), texts.end(), [](QLabel* l) { return l->x() == 45; });
        ASSERT_NE(date, texts.end());
        fitsWhole(*date, QDate(2014, 1, 1));
        // 125 is the payee column's place checked for the rows above, so the start balance date
        // must also end by 121.
        EXPECT_LE((*date)->x() + QFontMetrics((*date)->font()).horizontalAdvance((*date)->text()), 125 - 4);
    }
}

// The range menu, opened by a click, in both orientations: its panel is
// solid, so nothing of the register shows between its buttons, and every
// range's name lies inside its button.
TEST_F(TabletAccountsModuleTest, TheRangeMenuIsSolidAndEachNameFitsItsButton)
{
    makeEarlierStore(fillLedger);
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        ipad_AccountViewController& accounts = module();
        QPushButton* range = accounts.rangePanel.dateDurBtn;
        // The click is sent to the window at the button's position, not to the button itself, so
        // it takes the usual way through the window and would miss a button that lies under
        // something else.
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, range->mapTo(&window(), range->rect().center()));
        settle();
        QWidget* menu = accounts.rangePanel.dateRangeSelView;
        ASSERT_TRUE(menu->isVisible());
        shoot(QStringLiteral("accounts-range-menu") + (isPortrait(orientation) ? QStringLiteral("-portrait.png")
                                                                             : QStringLiteral("-landscape.png")));
        // One picture serves all the buttons. Window coordinates are used as pixel positions in
        // it, which fits a device pixel ratio of 1.
        const QImage picture = window().grab().toImage();
        const QList<QPushButton*>& buttons = accounts.rangePanel.dataSelBtns;
        ASSERT_EQ(buttons.size(), 9);
        for (QPushButton* button : buttons) {
            SCOPED_TRACE(button->text().toStdString());
            // Two points of air on each side of the name if it is centred, four in all.
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width() - 4);
            // The panel between this button and the next one below it.
            const QRect frame = button->geometry();
            // Samples a line below the button, every fourth pixel and two pixels in from either
            // side. QRect::bottom() is the last row inside the button, so for a button with top 10
            // and height 30 it is 39, and the line is read at 42.
            for (int x = frame.left() + 2; x < frame.right() - 2; x += 4) {
                const QPoint gap = menu->mapTo(&window(), QPoint(x, frame.bottom() + 3));
                ASSERT_EQ(QColor(picture.pixel(gap)), Palette::rangePanel) << x;
            }
        }
    }
}

// An empty register's note names the "+ New" button whole, on one line.
TEST_F(TabletAccountsModuleTest, TheEmptyRegistersNoteKeepsPlusNewTogether)
{
    // One account without transactions is enough: the list has something to show while the
    // register stays empty and brings up its note.
    makeEarlierStore([](Context& c, Setting&) {
        auto* a = c.insert<Accounts>();
        a->setAccName(QStringLiteral("Checking"));
    });
    launch(Orientation::Landscape);
    QLabel* note = nullptr;
    // The note is told from the other labels by its word wrap.
    for (QLabel* label : module().registerPanel.noRecordViewRight->findChildren<QLabel*>())
        if (label->wordWrap())
            note = label;
    ASSERT_TRUE(note && note->isVisible());
    // Breaks the text again by the label's own font and width, because a label does not tell where
    // its lines end. The result stands for what the label paints.
    QTextLayout layout(note->text(), note->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's start and length are read, since it decides
        // where the line breaks. createLine() gives an invalid line once the text is used up,
        // which ends the loop.
        line.setLineWidth(note->width());
        lines.append(note->text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    ASSERT_GE(lines.size(), 1);
    // A line ending in "+" means that "New" went to the next line. The lines were trimmed above,
    // so a space after the sign cannot hide it.
    for (const QString& line : lines)
        EXPECT_FALSE(line.endsWith(QLatin1Char('+'))) << lines.join(QLatin1Char('|')).toStdString();
}

// The first use in portrait: the strip's add button shows on the light strip,
// nothing lies over it, and a click there opens the account editor.
TEST_F(TabletAccountsModuleTest, OnAFirstLaunchInPortraitThePlusButtonShowsAndAddsAnAccount)
{
    // No earlier store is made here, so there are no accounts, and the list has not even its All
    // row.
    launch(Orientation::Portrait);
    ipad_AccountViewController& accounts = module();
    ASSERT_TRUE(accounts.state.accountArray.isEmpty());
    ImageButton* add = accounts.listPanel.addNewAccountBtn_V;
    ASSERT_TRUE(add->isVisible());
    const QRect onWindow(add->mapTo(&window(), QPoint()), add->size());
    EXPECT_TRUE(window().rect().contains(onWindow));
    // childAt() gives the topmost child at the point, so an invisible widget over the button would
    // be found as well, which a picture could not show.
    EXPECT_EQ(window().childAt(onWindow.center()), add) << "nothing lies over it";
    const QImage picture = window().grab().toImage();
    // The strip's own grey, taken three pixels to the left of the button, is the background for
    // the comparison.
    const int strip = qGray(picture.pixel(onWindow.left() - 3, onWindow.center().y()));
    // The largest difference in grey between the strip and any pixel of the button, on a scale of
    // 0 to 255. A button painted in nearly the strip's colour would be visible to Qt and still be
    // lost to the user.
    int strongest = 0;
    for (int y = onWindow.top(); y <= onWindow.bottom(); ++y)
        for (int x = onWindow.left(); x <= onWindow.right(); ++x)
            strongest = std::max(strongest, std::abs(qGray(picture.pixel(x, y)) - strip));
    EXPECT_GT(strongest, 100) << "the button stands out from the strip";
    shoot(QStringLiteral("accounts-first-launch-portrait.png"));

    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, onWindow.center());
    settle();
    auto* sheet = qobject_cast<NavigationController*>(root().popViewController.data());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(qobject_cast<AccountEditViewController*>(sheet->topViewController()));
}

// Four pictures in all: each launch is looked at as launched and again after turning to the other
// orientation, with the sheet open throughout.
TEST_F(TabletAccountsModuleTest, TheAccountSheetShowsItsFormNotTheRegisterUnderIt)
{
    makeEarlierStore(fillLedger);
    for (Orientation launched : {Orientation::Landscape, Orientation::Portrait}) {
        launch(launched);
        module().addNewAccountBtnAction();
        settle();
        auto* sheet = qobject_cast<NavigationController*>(root().popViewController.data());
        ASSERT_TRUE(sheet);
        auto* editor = qobject_cast<AccountEditViewController*>(sheet->topViewController());
        ASSERT_TRUE(editor);
        // The launched orientation comes first, so the first turn() leaves things as they are. A
        // landscape launch goes through landscape, then portrait.
        for (Orientation shown : {launched, isPortrait(launched) ? Orientation::Landscape : Orientation::Portrait}) {
            turn(shown);
            // Asked for anew after each turn, because the spot is worked out from the row's width
            // and place in the current layout.
            TableViewCell* firstRow = editor->tableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
            ASSERT_TRUE(firstRow);
            // Between the caption and the value, above the texts' line.
            const QPoint spot = firstRow->mapTo(&window(), QPoint(firstRow->width() / 2, 3));
            const QImage picture = window().grab().toImage();
            EXPECT_EQ(picture.pixelColor(spot), QColor(Qt::white))
                << "launched " << isPortrait(launched) << ", shown " << isPortrait(shown);
        }
    }
}

} // namespace

namespace {

// Saved by any screen while the module is on display: the list's balances
// and the register's rows follow, and a failed save's rollback puts them back,
// without the module being refreshed by hand.
TEST_F(TabletAccountsModuleTest, TheListAndTheRegisterFollowEverySaveAndRollback)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_AccountViewController& accounts = module();
    accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0)); // Checking
    // Kept as a record, not as a row number: the row of Checking changes during the test, the
    // record does not.
    Accounts* checking = accounts.shownAccount();
    ASSERT_TRUE(checking);
    TableView* registerTable = accounts.registerPanel.rightTableView;
    const int rows = registerTable->numberOfRowsInSection(0);
    const Money balance = accounts.state.accountArray.at(1).totalBalance;
    // The transaction's place in the register, or -1 when it is not listed.
    auto rowOf = [&](const Transaction* t) {
        for (int row = 0; row < accounts.state.transactionArray.size(); ++row)
            if (accounts.state.transactionArray.at(row).t == t)
                return row;
        return -1;
    };

    // An income dated March 9, later than anything else in Checking, so it has to appear at row 0
    // and raise the account's balance by its 25.00, that is 2500 cents.
    Transaction* gift = nullptr;
    ASSERT_TRUE(delegate->actions.perform([&] {
        gift = context().insert<Transaction>();
        gift->setTransactionType(QStringLiteral("income"));
        gift->setAmount(25);
        gift->setDateTime(QDateTime(QDate(2015, 3, 9), QTime(10, 0)));
        gift->setRecurringType(QStringLiteral("No Recurring"));
        gift->setIncomeAccount(checking);
    }));
    EXPECT_EQ(registerTable->numberOfRowsInSection(0), rows + 1);
    EXPECT_EQ(rowOf(gift), 0); // newest first
    EXPECT_EQ(accounts.state.accountArray.at(1).totalBalance, balance + Money::fromCents(2500));

    // The new date has to move the row as well: it now belongs between the groceries of February
    // 25 above and those of February 18 below.
    ASSERT_TRUE(delegate->actions.perform([&] { gift->setDateTime(QDateTime(QDate(2015, 2, 20), QTime(8, 0))); }));
    const int moved = rowOf(gift);
    // Neither first nor last, which also makes the two neighbours read below exist.
    ASSERT_GT(moved, 0);
    ASSERT_LT(moved, registerTable->numberOfRowsInSection(0) - 1);
    EXPECT_GE(accounts.state.transactionArray.at(moved - 1).t->dateTime(), gift->dateTime());
    EXPECT_LE(accounts.state.transactionArray.at(moved + 1).t->dateTime(), gift->dateTime());

    Accounts* cash = nullptr;
    ASSERT_TRUE(delegate->actions.perform([&] {
        cash = context().insert<Accounts>();
        cash->setAccName(QStringLiteral("Wallet")); // after the shown row
    }));
    EXPECT_EQ(accounts.listPanel.leftTableView->numberOfRowsInSection(0), 5);
    EXPECT_EQ(accounts.shownAccount(), checking);

    // One sorted above the shown row moves it down; the register stays Checking's.
    Accounts* allowance = nullptr;
    // "Allowance" sorts before Checking, which goes from row 1 to row 2. The selection must follow
    // the account, not the number, and lastSelectRow has to agree with indexOfAccount afterwards.
    // Deleting the account takes it back the same way.
    ASSERT_TRUE(delegate->actions.perform([&] {
        allowance = context().insert<Accounts>();
        allowance->setAccName(QStringLiteral("Allowance"));
    }));
    EXPECT_EQ(accounts.shownAccount(), checking);
    EXPECT_EQ(accounts.state.lastSelectRow, accounts.state.indexOfAccount);
    EXPECT_EQ(accounts.registerPanel.rightTableView->numberOfRowsInSection(0), rows + 1);
    ASSERT_TRUE(delegate->actions.perform([&] { context().deleteObject(allowance); }));
    EXPECT_EQ(accounts.shownAccount(), checking);
    EXPECT_EQ(accounts.state.lastSelectRow, accounts.state.indexOfAccount);

    {
        // While the lock is held elsewhere the save is refused, so perform() returns false and the
        // deletion is rolled back. The lock is confined to this block because the next action has
        // to be able to save.
        WriteLockHeldElsewhere lock(storePath());
        EXPECT_FALSE(delegate->actions.perform([&] { context().deleteObject(gift); }));
    }
    EXPECT_FALSE(gift->isDeleted());
    // Still with the gift: the register shows the state after the rollback, not the attempted
    // deletion.
    EXPECT_EQ(registerTable->numberOfRowsInSection(0), rows + 1);

    // Both records go in one action, and rows, list and balance must come back to the values noted
    // at the start.
    ASSERT_TRUE(delegate->actions.perform([&] {
        context().deleteObject(gift);
        context().deleteObject(cash);
    }));
    EXPECT_EQ(registerTable->numberOfRowsInSection(0), rows);
    EXPECT_EQ(accounts.listPanel.leftTableView->numberOfRowsInSection(0), 4);
    EXPECT_EQ(accounts.state.accountArray.at(1).totalBalance, balance);
    // Closes whatever alerts are open by their first button, so none is left standing when the
    // program is taken down.
    for (AlertView* alert : AlertView::openAlerts())
        alert->tapButton(0);
}

// The account editor opened from the module only saves: the list shows the
// renamed account, and the portrait popover's list follows a deletion.
TEST_F(TabletAccountsModuleTest, TheEditorsAndThePopoverListFollowTheStore)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_AccountViewController& accounts = module();
    // Row 3 is Visa here. The record is held on to, since renaming moves it to another row.
    Accounts* visa = accounts.state.accountArray.at(3).accountsItem;
    ASSERT_TRUE(visa);
    accounts.openAccountEditor(visa);
    settle();
    auto* sheet = qobject_cast<NavigationController*>(root().popViewController.data());
    ASSERT_TRUE(sheet);
    auto* editor = qobject_cast<AccountEditViewController*>(sheet->topViewController());
    ASSERT_TRUE(editor);
    // With the old name selected, the typed text replaces it instead of being added to it.
    editor->nameText->selectAll();
    editor->nameText->typeText(QStringLiteral("Amex"));
    editor->save();
    settle();
    EXPECT_EQ(visa->accName(), QStringLiteral("Amex"));
    EXPECT_EQ(accounts.state.accountArray.at(1).accountsItem, visa); // by name: first now

    // The popover list is opened after the renaming, so its row 1 is the renamed account and the
    // deletion below falls on `visa`.
    turn(Orientation::Portrait);
    accounts.showAccountList_VAction();
    auto* list = qobject_cast<ipad_AccountViewController_V*>(
        qobject_cast<NavigationController*>(openPopover()->contentViewController())->topViewController());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->myTableView->numberOfRowsInSection(0), 4);
    list->setEditing(true);
    // Calls the table's delete handling directly, without the taps on the row. The account still
    // goes only after the answer on the sheet.
    list->commitEditingStyle(list->myTableView, TableViewCellEditingStyle::Delete, IndexPath::forRow(1, 0));
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Delete"));
    settle();
    EXPECT_TRUE(visa->isDeleted());
    // All, Checking and Savings remain, in the open popover as in the module behind it.
    EXPECT_EQ(list->myTableView->numberOfRowsInSection(0), 3);
    EXPECT_EQ(accounts.state.accountArray.size(), 3);
}

// Quick entry opens with the keyboard in its payee field: what is typed at
// once is the payee, and the saved expense has it.
TEST_F(TabletAccountsModuleTest, QuickEntryTakesThePayeeTypedAsSoonAsItOpens)
{
    // Just an account and a category, and no payee: the one found at the end can only have come
    // from the typed name.
    makeEarlierStore([](Context& c, Setting&) {
        c.insert<Accounts>()->setAccName(QStringLiteral("Cash"));
        addCategory(c, "Groceries", "EXPENSE");
    });
    launch(Orientation::Landscape);
    WindowKeyboard keyboard(&window());
    // Qt has a focus widget only while a window of the program is active, so without this the
    // check of the focus would fail for a reason outside the screen.
    ASSERT_TRUE(keyboard.windowIsActive());
    QTest::mouseClick(module().registerPanel.addNewTranscationBtn, Qt::LeftButton);
    settle();
    auto* sheet = qobject_cast<NavigationController*>(root().popViewController.data());
    ASSERT_TRUE(sheet);
    auto* quick = qobject_cast<ipad_TranscactionQuickEditViewController*>(sheet->topViewController());
    ASSERT_TRUE(quick);
    // Checked before any typing, as the test must not set the focus itself: the keys go to the
    // window, and the field gets them only if the screen has focused it.
    EXPECT_EQ(QApplication::focusWidget(), quick->payeeLabel);

    keyboard.type(QStringLiteral("Grocer"));
    EXPECT_EQ(quick->payeeLabel->text(), QStringLiteral("Grocer"));
    // The amount comes from the screen's own keypad, so the entry is an expense of something other
    // than zero when it is saved.
    quick->cusKeyboardView->key(QStringLiteral("8"))->click();
    quick->btnSave->click();
    settle();
    const QList<Transaction*> saved = context().fetch<Transaction>();
    ASSERT_EQ(saved.size(), 1);
    ASSERT_TRUE(saved.first()->payee());
    EXPECT_EQ(saved.first()->payee()->name(), QStringLiteral("Grocer"));
}

} // namespace
