// The tablet's Spending module inside the tablet program: pictures of both
// layouts on a year of a ledger, and the range and sub-period choices.
#include "TabletShellFixture.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "DrawnTexts.h"
#include "ReadableTexts.h"
#include "analysis/ipad_CategoryTransactionViewController.h"
#include "analysis/ipad_CategoryViewController.h"
#include "analysis/ipad_DateRangeTransactionCompareSelectViewController.h"
#include "analysis/ipad_DateRangeTransactionViewController.h"
#include "kit/ImageButton.h"
#include "kit/MenuButton.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "screens/common/ExpenseCell.h"
#include "widgets/TranDataRect.h"

namespace {

// The tests write a ledger through an earlier run, launch the tablet on it and open Spending with
// module(), then call the controller's actions and compare its totals, bars, popovers and the
// range kept in the settings. Two ledgers serve most of them: a full year for ranges and pictures,
// and a small one whose sums can be worked out by hand. Dates hang on the fixed "now" of March 10,
// 2015, so changing either ledger changes the expected numbers further down. What module() returns
// is good until the next launch.
class TabletSpendingModuleTest : public TabletShellTest
{
protected:
    // A year of a household's spending up to the fixed "now" (March 10, 2015),
    // with a split of groceries and household goods each month.
    static void fillLedger(Context& c, Setting& settings)
    {
        // The range is stored with the ledger so that the module opens on months, whatever its own
        // default is.
        settings.setCateDRstring(QStringLiteral("Monthly"));
        Category* salary = addCategory(c, "Salary", "INCOME");
        Category* interest = addCategory(c, "Interest", "INCOME");
        Category* housing = addCategory(c, "Housing", "EXPENSE");
        Category* food = addCategory(c, "Food", "EXPENSE");
        Category* dining = addCategory(c, "Food: Dining", "EXPENSE");
        Category* home = addCategory(c, "Household", "EXPENSE");
        Category* utilities = addCategory(c, "Utilities", "EXPENSE");
        Category* transport = addCategory(c, "Transport", "EXPENSE");
        Payee* employer = addPayee(c, "Northwind Ltd");
        Payee* landlord = addPayee(c, "Elm Street Lettings");
        Payee* grocer = addPayee(c, "Corner Grocer");
        Payee* bistro = addPayee(c, "Bistro 21");
        Payee* power = addPayee(c, "City Power");
        // The category and the payee may be null. The transaction is returned so that a part of a
        // split can be tied to its parent.
        auto add = [&](const char* kind, double amount, const QDate& day, Category* cat, Payee* who) {
            auto* t = c.insert<Transaction>();
            t->setTransactionType(QString::fromLatin1(kind));
            t->setAmount(amount);
            t->setDateTime(QDateTime(day, QTime(9, 0)));
            t->setCategory(cat);
            t->setPayee(who);
            t->setRecurringType(QStringLiteral("No Recurring"));
            return t;
        };
        const QDate today(2015, 3, 10);
        int n = 0;
        // Runs for 13 months, March 2014 to March 2015, with n from 0 to 12. The last month begins
        // on March 1, which is not after today, so it is included.
        for (QDate month(2014, 3, 1); month <= today; month = month.addMonths(1), ++n) {
            add("income", 3200, month, salary, employer);
            // Dated the 28th: February 2015 has 28 days, 27 > 27 is false, and the 27 days are
            // added in full. In March 2015 n is 12, which makes 24.50; the scale test counts on
            // that amount although its date lies after today.
            add("income", 12.5 + n, month.addDays(27 > month.daysInMonth() - 1 ? 0 : 27), interest, nullptr);
            add("expense", 1200, month.addDays(1), housing, landlord);
            add("expense", 84.75 + n * 3, month.addDays(14), utilities, power);
            // Goes round 45, 55, 65 and 75, so that neighbouring months differ.
            add("expense", 45 + (n % 4) * 10, month.addDays(9), transport, nullptr);
            for (int week = 0; week < 4; ++week) {
                const QDate day = month.addDays(3 + week * 7);
                // Groceries fall on the 4th, 11th, 18th and 25th. In March 2015 the 11th is past
                // today, so that month gets the first week only; the monthly entries above are not
                // cut off this way.
                if (day > today)
                    break;
                add("expense", 62.40 + week * 11.35, day, food, grocer);
                add("expense", 28.90 + week * 6.5, day.addDays(2), dining, bistro);
            }
            // The parent has no category and its parts add up to it: 55 + 35 = 90. Totals count
            // the parts, so a parent counted as well would show up as 90 too much.
            Transaction* split = add("expense", 90, month.addDays(5), nullptr, grocer);
            add("expense", 55, month.addDays(5), food, grocer)->setParTransaction(split);
            add("expense", 35, month.addDays(5), home, grocer)->setParTransaction(split);
        }
    }

    // March 2015 to the fixed "now" (March 10): a parent category with no
    // transactions of its own under which a child has three, one of them the
    // part of a split whose other part is household goods; a payee without a
    // name; an income without a payee; and in February one expense only.
    static void fillSmallLedger(Context& c, Setting& settings)
    {
        settings.setCateDRstring(QStringLiteral("Monthly"));
        Category* dining = addCategory(c, "Dining", "EXPENSE");
        Category* lunch = addCategory(c, "Dining: Lunch", "EXPENSE");
        Category* household = addCategory(c, "Household", "EXPENSE");
        Category* salary = addCategory(c, "Salary", "INCOME");
        auto* cafe = c.insert<Payee>();
        cafe->setName(QStringLiteral("Cafe Rio"));
        // Given no name on purpose: a transaction with this payee differs from one without a
        // payee, and its memo has to fall back to the notes.
        auto* nameless = c.insert<Payee>();
        auto add = [&](const char* kind, double amount, const QDate& day, Category* cat, Payee* who, const char* notes) {
            auto* t = c.insert<Transaction>();
            t->setTransactionType(QString::fromLatin1(kind));
            t->setAmount(amount);
            t->setDateTime(QDateTime(day, QTime(12, 0)));
            t->setCategory(cat);
            t->setPayee(who);
            t->setNotes(QString::fromLatin1(notes));
            t->setRecurringType(QStringLiteral("No Recurring"));
            return t;
        };
        add("expense", 12.5, QDate(2015, 3, 2), lunch, cafe, "team lunch");
        add("expense", 8, QDate(2015, 3, 4), lunch, nameless, "sandwich");
        // The March expenses come to 12.50 + 8 + 20 + 10 = 50.50; this parent of 30 must not be
        // added to its parts. The tests below compare with that sum.
        Transaction* split = add("expense", 30, QDate(2015, 3, 6), nullptr, nullptr, "");
        add("expense", 20, QDate(2015, 3, 6), lunch, nullptr, "")->setParTransaction(split);
        add("expense", 10, QDate(2015, 3, 6), household, nullptr, "")->setParTransaction(split);
        add("income", 100, QDate(2015, 3, 5), salary, nullptr, "");
        add("expense", 5, QDate(2015, 2, 10), lunch, cafe, "");
        // The row in the store is what matters: "Dining" has to exist as the parent of "Dining:
        // Lunch", though no transaction refers to it.
        Q_UNUSED(dining)
    }

    // A popover that was closed may still be held by the presenter, so one that is not visible
    // counts as none.
    Popover* shownPopover() { return delegate->presenter().AddPopoverController() && delegate->presenter().AddPopoverController()->isPopoverVisible() ? delegate->presenter().AddPopoverController() : nullptr; }

    // Gives the top screen of the popover's navigation stack, or null when no popover is shown,
    // its content is not a navigation controller, or the top screen is of another type. Callers
    // assert on the result before they use it.
    template <class Screen>
    Screen* popoverScreen()
    {
        Popover* popover = shownPopover();
        auto* navigation = popover ? qobject_cast<NavigationController*>(popover->contentViewController()) : nullptr;
        return navigation ? qobject_cast<Screen*>(navigation->topViewController()) : nullptr;
    }

    // The row of a list whose caption reads `name`.
    static int rowNamed(const QList<SpendingSlice>& slices, const QString& name)
    {
        for (int i = 0; i < slices.size(); ++i)
            if (slices[i].cName == name)
                return i;
        // Callers check for -1 before they use the result as a row, since it would not be a valid
        // index.
        return -1;
    }

    // Reads each row as "name | memo | amount | date" from the labels of the cell itself, so the
    // tests compare what the list shows and not the data behind it.
    static QStringList rowTexts(SpendingTransactionsPopover& screen, int section)
    {
        QStringList texts;
        TableView* table = screen.myTableView;
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            // Each row is scrolled into view before its cell is asked for, so that rows below the
            // visible part can be read too.
            table->scrollToRowAtIndexPath(IndexPath::forRow(row, section), TableView::ScrollPosition::Top);
            // The cast is not checked: this helper fits only lists whose rows are ExpenseCell.
            auto* cell = static_cast<ExpenseCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
            texts.append(cell->nameLabel->text() + " | " + cell->memoLabel->text() + " | " + cell->spentLabel->text() +
                         " | " + cell->timeLabel->text());
        }
        return texts;
    }

    // Clicks the module's button and waits for the switch. Calling it again with Spending on
    // display returns the same module, as pressing the button of the shown module does nothing;
    // after a new launch it has to be called again.
    ipad_CategoryViewController& module()
    {
        root().categoryModuleBtn->click();
        settle();
        return *root().iCategoryViewController;
    }

    void shoot(const QString& name)
    {
        // Without the variable no file is written, but the event loop still runs, so the test
        // takes the same steps either way.
        const QString folder = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
        settle();
        if (!folder.isEmpty()) {
            EXPECT_TRUE(window().grab().save(QDir(folder).filePath(name)));
        }
    }
};

TEST_F(TabletSpendingModuleTest, PicturesInBothOrientations)
{
    makeEarlierStore(fillLedger);
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        launch(orientation);
        const QString suffix = isPortrait(orientation) ? QStringLiteral("-portrait.png") : QStringLiteral("-landscape.png");
        ipad_CategoryViewController& spending = module();
        settle();
        ASSERT_FALSE(spending.piViewExpDateArray.isEmpty());
        shoot(QStringLiteral("spending") + suffix);
        spending.setCategoryMode(false);
        spending.setExpenseShown(false);
        shoot(QStringLiteral("spending-payees-income") + suffix);
        // Back to categories and expenses, so that the pictures from here on differ from the first
        // one by their range alone.
        spending.setCategoryMode(true);
        spending.setExpenseShown(true);
        spending.dataRangeBtnAction(QStringLiteral("Yearly"));
        shoot(QStringLiteral("spending-yearly") + suffix);
        ASSERT_TRUE(spending.ExpTableView->tapRow(IndexPath::forRow(1, 0)));
        shoot(QStringLiteral("spending-row-popover") + suffix);
        spending.tanRectBtnAction(0);
        shoot(QStringLiteral("spending-bar-popover") + suffix);
        spending.dataRangeBtnAction(QStringLiteral("Custom"));
        shoot(QStringLiteral("spending-custom-range") + suffix);
        auto* picker = popoverScreen<CustomDateRangeViewController>();
        ASSERT_NE(picker, nullptr);
        // "Custom" opens a picker and changes nothing until it is confirmed; the dates are set on
        // the picker and back() confirms them.
        picker->fromDate = QDateTime(QDate(2015, 2, 1), QTime(0, 0));
        picker->toDate = QDateTime(QDate(2015, 3, 10), QTime(0, 0));
        picker->back();
        shoot(QStringLiteral("spending-custom") + suffix);
        // The range is kept in the store, so without this the portrait round would open on the
        // custom range instead of on months.
        spending.dataRangeBtnAction(QStringLiteral("Monthly"));
    }
}

TEST_F(TabletSpendingModuleTest, ARangeIsKeptWithItsPeriodWhileASubPeriodIsNot)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_CategoryViewController& spending = module();
    EXPECT_EQ(spending.dateRangeString, QStringLiteral("Monthly"));
    // The bars run backwards in time: index 0 is the current month and index 11 is April 2014.
    ASSERT_EQ(spending.bars.columns.size(), 12);
    // March 2015 so far: the split counts once, through its parts.
    EXPECT_EQ(spending.bars.columns[0].titleString, QStringLiteral("Mar 2015"));

    spending.dataRangeBtnAction(QStringLiteral("Quarterly"));
    // March 2014 to March 2015 touches five quarters, from the first of 2014 to the first of 2015.
    EXPECT_EQ(spending.subDateRangeArray.size(), 5);
    EXPECT_EQ(spending.startDate, QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
    EXPECT_EQ(spending.bars.columns.size(), 5);
    EXPECT_EQ(delegate->settings->cateDRstring(), QStringLiteral("Quarterly"));
    EXPECT_EQ(delegate->settings->cateDRstartDate(), spending.startDate);

    spending.subdataRangeBtnAction(1);
    // Index 1 is the quarter before the current one. Its end is the last second of December 31, so
    // that whole day counts.
    EXPECT_EQ(spending.startDate, QDateTime(QDate(2014, 10, 1), QTime(0, 0)));
    EXPECT_EQ(spending.endDate, QDateTime(QDate(2014, 12, 31), QTime(23, 59, 59)));
    // The bars now begin at the chosen quarter instead of the current one.
    EXPECT_EQ(spending.bars.columns[0].titleString, QStringLiteral("2014 Q4"));
    // The settings still hold the start of the current quarter: choosing a sub-period moves the
    // view but is not stored.
    EXPECT_EQ(delegate->settings->cateDRstartDate(), QDateTime(QDate(2015, 1, 1), QTime(0, 0)));

    spending.dataRangeBtnAction(QStringLiteral("Weekly"));
    EXPECT_TRUE(spending.subDateRangeArray.isEmpty());
    // March 10, 2015 is a Tuesday, and the week it belongs to starts on Sunday, March 8.
    EXPECT_EQ(spending.startDate, QDateTime(QDate(2015, 3, 8), QTime(0, 0)));
}

// The range menus open and return at once: a menu that waited for its choice
// in an event loop of its own would let a screen released meanwhile be
// deleted under it.
TEST_F(TabletSpendingModuleTest, TheRangeMenusOpenWithoutWaitingForTheChoice)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_CategoryViewController& spending = module();

    // The two range buttons, in their order on the page: the range, then
    // its period.
    const QList<MenuButton*> buttons = spending.view()->findChildren<MenuButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // Gives null when no popup is open or when the popup is not a menu.
    const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };

    // At the next turn of the event loop: a menu still open is closed, and
    // a turn run inside a menu's own loop is noted.
    const int baseLevel = QThread::currentThread()->loopLevel();
    bool nested = false;
    // A zero timer fires as soon as an event loop runs. If the click waited inside the menu, that
    // would happen in the menu's own loop: the level would be higher, and closing the menu would
    // keep the test from hanging.
    QTimer::singleShot(0, spending.view(), [&] {
        nested = QThread::currentThread()->loopLevel() > baseLevel;
        if (QMenu* menu = openMenu())
            menu->close();
    });
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QMenu* ranges = openMenu();
    ASSERT_TRUE(ranges) << "open when the click returns";
    for (QAction* range : ranges->actions()) {
        if (range->text() == QLatin1String("Quarterly"))
            range->trigger();
    }
    EXPECT_EQ(spending.dateRangeString, QStringLiteral("Quarterly"));
    // Triggering an action from code leaves the menu open, so it is closed here; otherwise the
    // next lookup could find this menu instead of the second one.
    ranges->close();

    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QMenu* periods = openMenu();
    ASSERT_TRUE(periods);
    // The second entry is the quarter before the current one, the same choice as sub-period 1.
    periods->actions().at(1)->trigger();
    EXPECT_EQ(spending.startDate, QDateTime(QDate(2014, 10, 1), QTime(0, 0)));
    periods->close();
    settle();
    // Read after settle(), which gives the timer a chance to run; before that the flag could be
    // false merely because nothing had set it.
    EXPECT_FALSE(nested);
}

TEST_F(TabletSpendingModuleTest, ACustomRangeCountsItsWholeDaysAndIsKept)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_CategoryViewController& spending = module();
    spending.subdataRangeBtnAction(1); // February 2015
    // Copied before the range changes, these totals are what the custom range over the same days
    // has to reproduce.
    const Money februaryExpenses = spending.totalExpAmount;
    const Money februaryIncome = spending.totalIncAmount;

    spending.dataRangeBtnAction(QStringLiteral("Custom"));
    EXPECT_EQ(delegate->presenter().pvt(), ipad_CategoryViewController::kCustomRangePopover);
    auto* picker = popoverScreen<CustomDateRangeViewController>();
    ASSERT_NE(picker, nullptr);
    // Both times would cut off entries if taken as they are: the salary of February 1 is at 9:00,
    // before 17:30, and the interest of February 28 is at 9:00, after 8:15. The range has to widen
    // to whole days for the income to match.
    picker->fromDate = QDateTime(QDate(2015, 2, 1), QTime(17, 30));
    picker->toDate = QDateTime(QDate(2015, 2, 28), QTime(8, 15));
    picker->back();

    EXPECT_EQ(shownPopover(), nullptr);
    EXPECT_EQ(delegate->presenter().pvt(), 0);
    EXPECT_EQ(spending.startDate, QDateTime(QDate(2015, 2, 1), QTime(0, 0)));
    EXPECT_EQ(spending.endDate, QDateTime(QDate(2015, 2, 28), QTime(23, 59, 59)));
    EXPECT_EQ(spending.totalExpAmount, februaryExpenses);
    EXPECT_EQ(spending.totalIncAmount, februaryIncome);
    // A custom range has neither bars nor sub-periods, so what the monthly range filled in must be
    // emptied.
    EXPECT_TRUE(spending.bars.columns.isEmpty());
    EXPECT_TRUE(spending.subDateRangeArray.isEmpty());
    EXPECT_EQ(delegate->settings->cateDRstring(), QStringLiteral("Custom"));

    // A relaunch comes back to the same days.
    launch(Orientation::Portrait);
    ipad_CategoryViewController& again = module();
    EXPECT_EQ(again.dateRangeString, QStringLiteral("Custom"));
    EXPECT_EQ(again.startDate, QDateTime(QDate(2015, 2, 1), QTime(0, 0)));
    EXPECT_EQ(again.endDate, QDateTime(QDate(2015, 2, 28), QTime(23, 59, 59)));
    EXPECT_EQ(again.totalExpAmount, februaryExpenses);
}

TEST_F(TabletSpendingModuleTest, TheCustomRangeFollowsATurnAndLeftUnconfirmedKeepsThePeriod)
{
    makeEarlierStore(fillSmallLedger);
    launch(Orientation::Landscape);
    ipad_CategoryViewController& spending = module();
    const QDateTime start = spending.startDate;
    spending.dataRangeBtnAction(QStringLiteral("Custom"));
    // A turn moves the popover along with the range button.
    turn(Orientation::Portrait);
    // Unlike the popovers of a row or a bar, which a turn closes, the range picker has to stay
    // open here.
    ASSERT_NE(shownPopover(), nullptr);
    EXPECT_EQ(delegate->presenter().pvt(), ipad_CategoryViewController::kCustomRangePopover);
    // Tapping outside stands for leaving without confirming: the kind returns to 0, while the
    // period and the stored range stay as they were.
    shownPopover()->tapOutside();
    EXPECT_EQ(delegate->presenter().pvt(), 0);
    EXPECT_EQ(spending.startDate, start);
    EXPECT_EQ(delegate->settings->cateDRstring(), QStringLiteral("Monthly"));
}

TEST_F(TabletSpendingModuleTest, ACategoryRowShowsEachOfItsCategoriesWithTransactions)
{
    makeEarlierStore(fillSmallLedger);
    launch(Orientation::Landscape);
    ipad_CategoryViewController& spending = module();
    // The split counts once, through its parts.
    EXPECT_EQ(spending.totalExpAmount, Money::fromAmount(50.5));
    // The list shows the parent's name although only its child has transactions.
    const int dining = rowNamed(spending.piViewExpDateArray, QStringLiteral("Dining"));
    ASSERT_GE(dining, 0);
    ASSERT_TRUE(spending.ExpTableView->tapRow(IndexPath::forRow(dining, 0)));

    EXPECT_EQ(delegate->presenter().pvt(), ipad_CategoryViewController::kCategoryPopover);
    auto* screen = popoverScreen<ipad_CategoryTransactionViewController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleText(), QStringLiteral("Dining"));
    // One section for the parent and one for "Dining: Lunch".
    ASSERT_EQ(screen->sections().size(), 2);
    // The parent's own item: no header, no rows.
    EXPECT_EQ(screen->heightForHeaderInSection(screen->myTableView, 0), 0);
    EXPECT_EQ(screen->myTableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(screen->heightForHeaderInSection(screen->myTableView, 1), 20);
    EXPECT_EQ(screen->sections()[1].caption, QStringLiteral("Dining: Lunch"));
    // 12.50 + 8 + 20 = 40.50; of the split only the part in this category belongs here, not the
    // parent's 30.
    EXPECT_EQ(screen->sections()[1].amount, Money::fromAmount(40.5));
    // Newest first; the memo is the payee's name, else the notes, else "-".
    EXPECT_EQ(rowTexts(*screen, 1), (QStringList{
                                        "Dining: Lunch | - | - $20.00 | Mar 06, 2015",
                                        "Dining: Lunch | sandwich | - $8.00 | Mar 04, 2015",
                                        "Dining: Lunch | Cafe Rio | - $12.50 | Mar 02, 2015",
                                    }));

    // Turning the tablet closes it.
    turn(Orientation::Portrait);
    EXPECT_EQ(shownPopover(), nullptr);
    EXPECT_EQ(delegate->presenter().pvt(), 0);
}

TEST_F(TabletSpendingModuleTest, TheNoPayeeRowShowsTheTransactionsWithoutAPayee)
{
    makeEarlierStore(fillSmallLedger);
    launch(Orientation::Portrait);
    ipad_CategoryViewController& spending = module();
    spending.setCategoryMode(false);
    const int none = rowNamed(spending.piViewExpDateArray, QStringLiteral("No Payee"));
    ASSERT_GE(none, 0);
    // The two parts of the split, 20 + 10. The expense of 8 has a payee, though a nameless one,
    // and the income of 100 is not an expense, so neither is counted.
    EXPECT_EQ(spending.piViewExpDateArray[none].cData, Money::fromAmount(30));
    ASSERT_TRUE(spending.ExpTableView->tapRow(IndexPath::forRow(none, 0)));

    auto* screen = popoverScreen<ipad_CategoryTransactionViewController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleText(), QStringLiteral("No Payee"));
    ASSERT_EQ(screen->sections().size(), 1);
    // A single section needs no header, as the title already names it.
    EXPECT_EQ(screen->heightForHeaderInSection(screen->myTableView, 0), 0);
    EXPECT_EQ(rowTexts(*screen, 0), (QStringList{
                                        "Dining: Lunch | - | - $20.00 | Mar 06, 2015",
                                        "Household | - | - $10.00 | Mar 06, 2015",
                                    }));
}

TEST_F(TabletSpendingModuleTest, ABarOpensItsPeriodByKindAndAnEmptyBarNothing)
{
    makeEarlierStore(fillSmallLedger);
    launch(Orientation::Landscape);
    ipad_CategoryViewController& spending = module();
    // Index 0 is March, 1 is February and 2 is January; the presses below rely on this order.
    ASSERT_EQ(spending.bars.columns.size(), 12);

    // January: nothing to show, nothing opens.
    spending.tanRectBtnAction(2);
    // The presenter's kind has to stay 0 as well, or later code would take a popover to be open.
    EXPECT_EQ(shownPopover(), nullptr);
    EXPECT_EQ(delegate->presenter().pvt(), 0);

    // February: expenses only.
    spending.tanRectBtnAction(1);
    EXPECT_EQ(delegate->presenter().pvt(), ipad_CategoryViewController::kBarPopover);
    auto* february = popoverScreen<ipad_DateRangeTransactionViewController>();
    ASSERT_NE(february, nullptr);
    EXPECT_EQ(february->titleText(), QStringLiteral("Feb 2015"));
    EXPECT_EQ(february->dateRangeStr, QStringLiteral("Monthly"));
    // A kind with no transactions gets no section at all, rather than an empty one.
    ASSERT_EQ(february->sections().size(), 1);
    EXPECT_EQ(february->sections()[0].caption, QStringLiteral("Expense"));
    EXPECT_EQ(february->sections()[0].amount, Money::fromAmount(5));
    EXPECT_EQ(february->heightForHeaderInSection(february->myTableView, 0), 22);

    // March: both kinds, the split through its parts.
    spending.tanRectBtnAction(0);
    auto* march = popoverScreen<ipad_DateRangeTransactionViewController>();
    ASSERT_NE(march, nullptr);
    ASSERT_EQ(march->sections().size(), 2);
    EXPECT_EQ(march->sections()[0].caption, QStringLiteral("Expense"));
    EXPECT_EQ(march->sections()[0].amount, Money::fromAmount(50.5));
    // Four rows: the expenses of 12.50 and 8 and the two parts of 20 and 10. The split's parent is
    // not listed.
    EXPECT_EQ(march->sections()[0].rows.size(), 4);
    EXPECT_EQ(march->sections()[1].caption, QStringLiteral("Income"));
    EXPECT_EQ(rowTexts(*march, 1), QStringList{"Salary | - | $100.00 | Mar 05, 2015"});

    // "Compare" asks what to compare the period with, in the same popover.
    march->compareAction();
    // Found through the same popover, so the question has to be the new top of its navigation
    // stack.
    auto* compare = popoverScreen<ipad_DateRangeTransactionCompareSelectViewController>();
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->bcd.titleString, QStringLiteral("Mar 2015"));
    EXPECT_EQ(compare->bcd.totalExpAmount, Money::fromAmount(50.5));
    EXPECT_EQ(compare->dateRangeStr, QStringLiteral("Monthly"));
    EXPECT_TRUE(compare->isExpense);

    turn(Orientation::Portrait);
    EXPECT_EQ(shownPopover(), nullptr);
}

// The bar chart's scale reads the largest column's amount at the top and half
// of it in the middle, as the account chart's axis reads: one decimal, in
// thousands (K), millions (M) or billions (B) from 1,000 on, within 1% of
// the amount; and the tallest bar reaches the top label.
class TabletSpendingScaleTest : public TabletSpendingModuleTest
{
protected:
    // Launches on the store the caller has made; `largest` is the amount of the highest bar in it,
    // income or expense. A failed ASSERT ends this helper but not the test that called it.
    void expectScale(double largest)
    {
        launch(Orientation::Landscape);
        ipad_CategoryViewController& spending = module();
        EXPECT_EQ(spending.lblMinNum->text(), QStringLiteral("0"));
        // The texts as painted, since a label's text() would still be whole if the label were cut
        // short or not drawn.
        QStringList drawn;
        for (const DrawnText& text : drawnTexts(spending.view()))
            drawn << text.text;
        // Takes "3.2K" and "100.0" but not "3,224.5" or "3K". A plain "3224.5" passes too, which
        // is why the number is also held below 1000.
        const QRegularExpression scaled(QStringLiteral("^([0-9]+\\.[0-9])([KMB]?)$"));
        for (auto [label, amount] : {std::pair{spending.lblMaxNum, largest}, std::pair{spending.lblMidNum, largest / 2}}) {
            const QString text = label->text();
            EXPECT_TRUE(drawn.contains(text)) << text.toStdString() << " is not drawn";
            const QRegularExpressionMatch read = scaled.match(text);
            ASSERT_TRUE(read.hasMatch()) << text.toStdString();
            const double number = read.captured(1).toDouble();
            const QString unit = read.captured(2);
            EXPECT_LT(number, 1000) << text.toStdString() << " reads without its unit";
            const double value = number * (unit == "K" ? 1e3 : unit == "M" ? 1e6 : unit == "B" ? 1e9 : 1);
            // For 3224.5 the label "3.2K" means 3200, which is 24.5 off with 32.2 allowed. The
            // floor of 0.051 serves small amounts, where rounding to one decimal alone can be off
            // by 0.05.
            EXPECT_NEAR(value, amount, std::max(0.051, amount * 0.01)) << text.toStdString();
        }
        EXPECT_TRUE(spending.lblMaxNum->isVisible() && spending.lblMidNum->isVisible());

        const QWidget* tallest = nullptr;
        // The columns are plain widgets (no meta-object of their own): found by their type.
        for (const QObject* child : spending.chartLineView->children()) {
            const auto* column = dynamic_cast<const TranDataRect*>(child);
            if (!column)
                continue;
            // Income and expense bars compete for the tallest, as the scale is set by the larger
            // of the two.
            for (const QWidget* bar : {column->incView, column->expView})
                if (!tallest || bar->height() > tallest->height())
                    tallest = bar;
        }
        ASSERT_TRUE(tallest);
        // This is relative to the label's parent while the bar's top is mapped to the module's
        // view, so the two compare only while the label sits directly in that view.
        const int labelTop = spending.lblMaxNum->geometry().center().y();
        const int barTop = tallest->mapTo(spending.view(), QPoint()).y();
        EXPECT_NEAR(barTop, labelTop, 1);
    }
};

// The largest column is March's income: 3,200 of salary and 24.50 of interest.
TEST_F(TabletSpendingScaleTest, ALedgerOfThousandsReadsItsLargestMonth)
{
    makeEarlierStore(fillLedger);
    // Interest grows by 1 a month, so March passes February's 3223.50, and no month's expenses
    // come near these incomes.
    expectScale(3224.5);
}

// A largest month of 100 reads "100.0", and "50.0" halfway.
TEST_F(TabletSpendingScaleTest, ASmallLedgerReadsItsLargestMonth)
{
    makeEarlierStore(fillSmallLedger);
    // March's income of 100 is larger than its expenses of 50.50, so the income bar sets the
    // scale.
    expectScale(100);
}

// A month of eleven millions reads in millions ("11.3M"), not as a number of
// eight digits.
TEST_F(TabletSpendingScaleTest, AMonthOfMillionsReadsInMillions)
{
    makeEarlierStore([](Context& c, Setting& settings) {
        settings.setCateDRstring(QStringLiteral("Monthly"));
        auto* t = c.insert<Transaction>();
        t->setTransactionType(QStringLiteral("expense"));
        // 11.25 million reads as "11.3M", 50,000 off with 112,500 allowed, and half of it as
        // "5.6M".
        t->setAmount(11250000);
        t->setDateTime(QDateTime(QDate(2015, 3, 2), QTime(12, 0)));
        t->setCategory(addCategory(c, "Household", "EXPENSE"));
        t->setRecurringType(QStringLiteral("No Recurring"));
    });
    expectScale(11250000);
}

// A month of a hundred million and more: the scale's numbers shrink to stay
// whole inside their boxes beside the chart.
TEST_F(TabletSpendingScaleTest, AMonthOfHundredsOfMillionsReadsWholeOnTheScale)
{
    makeEarlierStore([](Context& c, Setting& settings) {
        settings.setCateDRstring(QStringLiteral("Monthly"));
        auto* t = c.insert<Transaction>();
        t->setTransactionType(QStringLiteral("expense"));
        t->setAmount(999999999);
        t->setDateTime(QDateTime(QDate(2015, 3, 2), QTime(12, 0)));
        t->setCategory(addCategory(c, "Household", "EXPENSE"));
        t->setRecurringType(QStringLiteral("No Recurring"));
    });
    // In millions this would round to 1000.0, which the check on the number refuses, so the top
    // label has to step up to "1.0B"; the middle one reads "500.0M".
    expectScale(999999999);
    ipad_CategoryViewController& spending = module();
    const QList<DrawnText> drawn = drawnTexts(spending.view());
    for (const QLabel* label : {spending.lblMaxNum, spending.lblMidNum}) {
        const auto text = std::find_if(drawn.begin(), drawn.end(),
                                       [&](const DrawnText& each) { return each.text == label->text(); });
        ASSERT_NE(text, drawn.end()) << label->text().toStdString();
        // The visible part has to cover the whole line of text; half a pixel is allowed on each
        // side for rounding.
        EXPECT_TRUE(text->shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text->line)) << label->text().toStdString();
    }
}

TEST_F(TabletSpendingModuleTest, TheComparisonReadsTheModulesRange)
{
    // A custom range gives no comparison range, "All Dates" falls back to months and "Weekly"
    // stays as it is. The function is static, so no launch is needed.
    EXPECT_EQ(ipad_DateRangeTransactionViewController::comparisonRange(QStringLiteral("Custom")), QString());
    EXPECT_EQ(ipad_DateRangeTransactionViewController::comparisonRange(QStringLiteral("All Dates")),
              QStringLiteral("Monthly"));
    EXPECT_EQ(ipad_DateRangeTransactionViewController::comparisonRange(QStringLiteral("Weekly")),
              QStringLiteral("Weekly"));
}

} // namespace

// A legend row of a long name, the whole share and a figure in the millions
// of a wide sign: the name ends in "…" a readable gap before "100.00%", and
// the share stands as far from the figure.
TEST_F(TabletSpendingModuleTest, TheLegendsNameShareAndFigureStandApart)
{
    makeEarlierStore([](Context& c, Setting& settings) {
        settings.setCateDRstring(QStringLiteral("Monthly"));
        settings.setCurrency(QStringLiteral("\uFDFC - Iranian Rial"));
        auto* t = c.insert<Transaction>();
        t->setTransactionType(QStringLiteral("expense"));
        // The single expense of the month, so its share is 100.00%, the widest a share can be,
        // beside a wide figure.
        t->setAmount(9999999.99);
        t->setDateTime(QDateTime(QDate(2015, 3, 2), QTime(12, 0)));
        t->setCategory(addCategory(c, "Household: Repairs, Furniture, Appliances and Garden Tools", "EXPENSE"));
        t->setRecurringType(QStringLiteral("No Recurring"));
    });
    for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        ipad_CategoryViewController& spending = module();
        settle();
        // Taken from the table's viewport alone, which keeps the chart and the total out of the
        // comparison.
        const QList<DrawnText> row = drawnTexts(spending.ExpTableView->viewport());
        QStringList read;
        for (const DrawnText& text : row)
            read << withoutDirectionMarks(text.text);
        // Direction marks that may accompany the right-to-left sign are removed first, since they
        // would make equal-looking texts differ.
        ASSERT_TRUE(read.contains(QStringLiteral("100.00%"))) << read.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(textsTooClose(row), QStringList()) << read.join(QStringLiteral(" | ")).toStdString();
    }
}

namespace {

// The columns of clear ground between the Rial's sign and the first digit of
// a money text as the window painted it: `sign` and `digits` are the runs the
// label drew them in (window coordinates), `picture` the window's grab. A
// sign whose ink runs on into the digits' place stands against them: 0.
int inkGapAfterSign(const QImage& picture, const DrawnText& sign, const DrawnText& digits)
{
    // Rounded out to whole pixels and clipped to the picture, so that each pixel read exists.
    // Window coordinates serve as pixel positions here, which needs a grab with one pixel per
    // point.
    const QRect area = sign.line.united(digits.line).toAlignedRect() & picture.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    // The commonest colour in the area is taken as the ground. The starting value 0 is fully
    // transparent and does not occur in an opaque grab, so the first colour met replaces it.
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (!counts.contains(ground) || it.value() > counts.value(ground))
            ground = it.key();
    // A column counts as inked when one of its pixels differs from the ground by more than 120,
    // summed over red, green and blue. A smoothed edge that is 40 off in each channel comes to
    // exactly 120 and still counts as ground.
    const auto inked = [&](int x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(ground)) + std::abs(qGreen(pixel) - qGreen(ground))
                    + std::abs(qBlue(pixel) - qBlue(ground))
                > 120)
                return true;
        }
        return false;
    };
    // Divides the area: ink left of this column belongs to the sign, ink from it on to the digits.
    const int digitsStart = qRound(digits.line.left());
    int signEnd = -1;
    for (int x = area.left(); x < digitsStart; ++x)
        if (inked(x))
            signEnd = x;
    // If no ink is found among the digits, the gap is measured to the end of the area.
    int digitStart = area.right() + 1;
    for (int x = digitsStart; x <= area.right(); ++x)
        if (inked(x)) {
            digitStart = x;
            break;
        }
    // With the sign's last ink in column 40 and the digits' first in 43, columns 41 and 42 are
    // clear and the result is 2. No ink left of the digits gives 0, so a sign that was not found
    // cannot pass.
    return signEnd < 0 ? 0 : std::max(0, digitStart - signEnd - 1);
}

} // namespace

// The legend's figures in the Rial, its rows' and its total's alike: the
// sign stands a readable gap before its first digit, as the window paints
// it, in both orientations.
TEST_F(TabletSpendingModuleTest, TheLegendsRialSignStandsClearOfItsDigits)
{
    makeEarlierStore([](Context& c, Setting& settings) {
        settings.setCateDRstring(QStringLiteral("Monthly"));
        settings.setCurrency(QStringLiteral("\uFDFC - Iranian Rial"));
        // The two add up to 39,999,999.96, the total looked for below. Both are large enough to be
        // written with commas, by which the digits are recognised.
        for (const double amount : {24999999.97, 14999999.99}) {
            auto* t = c.insert<Transaction>();
            t->setTransactionType(QStringLiteral("expense"));
            t->setAmount(amount);
            t->setDateTime(QDateTime(QDate(2015, 3, 2), QTime(12, 0)));
            t->setCategory(addCategory(c, amount > 2e7 ? "Household" : "Groceries", "EXPENSE"));
            t->setRecurringType(QStringLiteral("No Recurring"));
        }
    });
    for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        module();
        settle();
        // The picture and the list of texts must come from the same settled window, or the runs
        // would not lie where the pixels are.
        const QImage picture = window().grab().toImage();
        const QList<DrawnText> texts = drawnTexts(&window());
        QStringList figures;
        for (const DrawnText& sign : texts) {
            if (!sign.text.contains(QChar(0xFDFC)))
                continue;
            // The digits are looked for among the runs of the same painter that start no further
            // left than the sign and hold a comma. This keeps one label's sign from being paired
            // with another label's digits.
            const auto digits = std::ranges::find_if(texts, [&](const DrawnText& t) {
                return t.painter == sign.painter && t.line.left() >= sign.line.left() && t.text.contains(u',');
            });
            ASSERT_NE(digits, texts.end()) << sign.text.toStdString();
            const QString figure = withoutDirectionMarks(digits->text).trimmed();
            figures << figure;
            EXPECT_GE(inkGapAfterSign(picture, sign, *digits), 2) << figure.toStdString();
        }
        // Both rows and the total.
        EXPECT_TRUE(figures.contains(QStringLiteral("39,999,999.96"))) << figures.join(u' ').toStdString();
        // Two rows and the total make three; more is allowed, as the whole window is searched and
        // not the legend alone.
        EXPECT_GE(figures.size(), 3) << figures.join(u' ').toStdString();
    }
}
