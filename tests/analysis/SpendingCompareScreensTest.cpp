// The period comparison of the tablet's spending chart: the choice screen by
// range name and the result table, pushed inside one popover as a user taps;
// with a picture when ZV_SCREENSHOT_DIR is set:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_analysis --gtest_filter='SpendingCompareScreensTest.Picture*'
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

#include "DrawnTexts.h"
#include "Moments.h"
#include "ScreenshotPage.h"
#include "analysis/ipad_CategoryCmpCell.h"
#include "analysis/ipad_CategoryViewController.h"
#include "analysis/ipad_DateRangeTransactionCompareSelectViewController.h"
#include "analysis/ipad_DateRangeTransactionCompareViewController.h"
#include "analysis/ipad_DateRangeTransactionViewController.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "screens/ScreenSessionFixture.h"
#include "screens/TabletArt.h"
#include "store/Clock.h"

namespace {

// Wednesday, March 13, 2024. March holds food (a split's part among it), a
// lunch and the salary; December to February hold the months it is compared
// with; November lies outside every window.
class SpendingCompareScreensTest : public ScreenSessionTest
{
protected:
    // The records lie on the edges of the compared periods, so a window off by a second or a
    // doubled split part changes a figure the tests expect. Base set-up runs first because the
    // inserts below need its context.
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        // With the clock held on March 13, the week from March 10 is the current one, and the
        // weekly test expects it to be titled "This Week".
        Clock::setFixedNow(at("2024-03-13 15:30:00"));
        checking = context.insert<Accounts>();
        checking->setAccName(QStringLiteral("Checking"));
        autoCat = category("Auto");
        food = category("Food");
        lunch = category("Food: Lunch");
        rent = category("Rent");
        salary = category("Salary", "INCOME");
        gifts = category("Gifts", "INCOME");

        // March expenses come to 60 + 12.50 + 40 + 15 = 127.50.
        spend("expense", 60, "2024-03-04 12:00:00", food);
        spend("expense", 12.50, "2024-03-05 12:30:00", lunch);
        // The parent of the split has no category and carries the sum of its parts, 40 + 15.
        // Counting it as well would raise the March total from 127.50 to 182.50.
        Transaction* split = spend("expense", 55, "2024-03-08 18:00:00", nullptr);
        spend("expense", 40, "2024-03-08 18:00:00", food)->setParTransaction(split);
        spend("expense", 15, "2024-03-08 18:00:00", autoCat)->setParTransaction(split);
        spend("income", 1000, "2024-03-01 09:00:00", salary);

        // Over December to February, food is (90 + 30) / 3 = 40, rent 900 / 3 = 300 and auto 45 /
        // 3 = 15, which gives the average total of 355.
        spend("expense", 90, "2023-12-10 12:00:00", food);
        spend("expense", 30, "2024-01-20 12:00:00", food);
        spend("expense", 900, "2024-01-01 00:00:00", rent);
        // The last second of February, a leap day in 2024, must fall both in the three months and
        // in February alone.
        spend("expense", 45, "2024-02-29 23:59:59", autoCat);
        // One second before the three months begin. If it were let in, the food average would be
        // (120 + 999) / 3 = 373 instead of 40.
        spend("expense", 999, "2023-11-30 23:59:59", food);
        // The same salary in each earlier month averages to the 1000 of March, so the salary row
        // shows a difference of zero.
        for (const char* month : {"2023-12-01 09:00:00", "2024-01-01 09:00:00", "2024-02-01 09:00:00"})
            spend("income", 1000, month, salary);
        // Only February has a gift: it averages to 150 / 3 = 50 over three months, and counts in
        // full, 1000 + 150 = 1150, when February stands alone.
        spend("income", 150, "2024-02-14 10:00:00", gifts);
        ASSERT_TRUE(context.save());
    }

    // Goes from the outside in: the popover was presented over a view of the window, so it is
    // dismissed before the window is destroyed. The pointer is null when a test opened no popover
    // or it has already been deleted.
    void TearDown() override
    {
        if (popover)
            popover->dismissPopoverAnimated(false);
        window.reset();
        // Objects given to deleteLater are destroyed here, while the session they were built with
        // still exists; no event loop runs between the tests to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::release();
        ScreenSessionTest::TearDown();
    }

    // Inserts without saving; the caller saves where it needs to. The type is written in capitals
    // here, unlike the lower-case type of a transaction.
    Category* category(const char* name, const char* type = "EXPENSE")
    {
        auto* c = context.insert<Category>();
        c->setCategoryName(QString::fromLatin1(name));
        c->setCategoryType(QString::fromLatin1(type));
        return c;
    }
    // Books to the one account, as income when the type is exactly "income" and as an expense
    // otherwise. The record is returned so that a split's part can be tied to its parent. Nothing
    // is saved here: the weekly test adds three expenses without a save and still expects the
    // comparison to count them.
    Transaction* spend(const char* type, double amount, const char* when, Category* c)
    {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setDateTime(at(when));
        t->setCategory(c);
        t->setRecurringType(QStringLiteral("No Recurring"));
        (QLatin1String(type) == QLatin1String("income") ? t->setIncomeAccount(checking) : t->setExpenseAccount(checking));
        return t;
    }

    // The bar the module draws for a range: its period in force.
    BarChartData bar(const char* range, const char* start)
    {
        // first() needs at least one column, so the range and start passed must yield a bar.
        return BarChartColumns::build(context, QString::fromLatin1(range), at(start)).columns.first();
    }

    // The bar's popover over a tablet window, and its "Compare" tapped.
    ipad_DateRangeTransactionCompareSelectViewController* openChoices(const BarChartData& column, const QString& range,
                                                                      Orientation orientation = Orientation::Landscape)
    {
        // Replaces the window of an earlier call, so a test that opens the choices repeatedly must
        // dismiss its popover before calling again.
        window = std::make_unique<Window>(Window::tabletSize(orientation));
        auto* root = new ViewController;
        window->setRootViewController(root);
        window->show();
        auto* transactions = new ipad_DateRangeTransactionViewController(session);
        transactions->bcd = column;
        transactions->dateRangeStr = range;
        navigation = new NavigationController(transactions);
        popover = new Popover(navigation, root);
        popover->setPopoverContentSize(QSize(320, 380));
        // Stands in for the tapped bar, with a place for each orientation. The local name hides
        // the fixture's bar() for the rest of this function.
        const QRect bar = orientation == Orientation::Landscape ? QRect(880, 420, 60, 40) : QRect(620, 600, 60, 40);
        popover->presentPopoverFromRect(bar, root->view(), Popover::ArrowDirectionDown, false);
        return tapCompare();
    }
    // Returns null when the button is missing or its click did not push the choices. The checks
    // here are EXPECT because ASSERT cannot be used in a function that returns a value; callers
    // stop the test with ASSERT_NE on the result.
    ipad_DateRangeTransactionCompareSelectViewController* tapCompare()
    {
        auto* compare = qobject_cast<QAbstractButton*>(navigation->topViewController()->navigationItem()->rightBarButton());
        EXPECT_NE(compare, nullptr);
        if (compare)
            compare->click();
        // The top controller is asked for again, since the click is expected to have pushed the
        // choices above the one that held the button.
        return dynamic_cast<ipad_DateRangeTransactionCompareSelectViewController*>(navigation->topViewController());
    }

    ipad_DateRangeTransactionCompareViewController* choose(ipad_DateRangeTransactionCompareSelectViewController* select,
                                                           int row)
    {
        // Row 0 is the heading, so row n is the nth choice: in a monthly comparison 1 is "Last
        // Month" and 2 the three-month average. The result is null if the tap opened no
        // comparison.
        EXPECT_TRUE(select->myTableView->tapRow(IndexPath::forRow(row, 0)));
        return dynamic_cast<ipad_DateRangeTransactionCompareViewController*>(navigation->topViewController());
    }

    // "name | first amount | second amount | difference" as a row shows them.
    static std::string shownRow(ipad_DateRangeTransactionCompareViewController* results, int section, int row)
    {
        // Brings the row into view before asking for its cell. If there is still no cell, the
        // empty string makes the caller's comparison fail with a readable message instead of a
        // crash.
        results->myTableView->scrollToRowAtIndexPath(IndexPath::forRow(row, section), TableView::ScrollPosition::Top);
        auto* cell = static_cast<ipad_CategoryCmpCell*>(results->myTableView->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
        if (!cell)
            return {};
        return QStringList({cell->nameLabel->text(), cell->amount1Label->text(), cell->amount2Label->text(),
                            cell->diffAmountLabel->text()})
            .join(QStringLiteral(" | "))
            .toStdString();
    }

    // Every text of the headers and footers on screen, top to bottom.
    static QStringList stripTexts(TableView* table)
    {
        QStringList texts;
        // The search goes through all levels below the table, so the labels of the rows are found
        // too. They are left out by their grandparent being a comparison cell, which keeps a row's
        // figure from passing for a total.
        for (QLabel* label : table->findChildren<QLabel*>())
            if (label->isVisibleTo(table) && !label->text().isEmpty()
                && !qobject_cast<ipad_CategoryCmpCell*>(label->parentWidget()->parentWidget()))
                texts << label->text();
        return texts;
    }

    Accounts* checking = nullptr;
    Category* autoCat = nullptr;
    Category* food = nullptr;
    Category* lunch = nullptr;
    Category* rent = nullptr;
    Category* salary = nullptr;
    Category* gifts = nullptr;
    // Owned here and rebuilt by each openChoices call.
    std::unique_ptr<Window> window;
    NavigationController* navigation = nullptr;
    // Turns null by itself once the popover is deleted, which lets TearDown test it. The plain
    // navigation pointer beside it has no such guard and is good only while its popover is open.
    QPointer<Popover> popover;
};

} // namespace

TEST_F(SpendingCompareScreensTest, AMonthAgainstTheAverageOfTheThreeBeforeInTwoSectionsWithTotals)
{
    auto* select = openChoices(bar("Monthly", "2024-03-01 00:00:00"), QStringLiteral("Monthly"));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->bcd.titleString, QStringLiteral("Mar 2024"));
    EXPECT_TRUE(select->isExpense);
    // The heading and three choices.
    EXPECT_EQ(select->myTableView->numberOfRowsInSection(0), 4);
    EXPECT_EQ(select->choiceTitles(), QStringList({"Last Month", "Avg Spending in Last 3 Months",
                                                   "Avg Spending in Last 6 Months"}));
    EXPECT_FALSE(select->myTableView->tapRow(IndexPath::forRow(0, 0))); // "Compare Mar 2024 to" only says so
    EXPECT_EQ(navigation->topViewController(), select);

    auto* results = choose(select, 2);
    ASSERT_NE(results, nullptr);
    // The index kept is the tapped row, heading included, not the position among the choices.
    EXPECT_EQ(results->typeSelIndex, 2);
    TableView* table = results->myTableView;
    ASSERT_EQ(table->numberOfSections(), 2);
    // Expenses by name: the split's parts count, the parent does not; December
    // to February summed and divided by 3; November is outside.
    ASSERT_EQ(table->numberOfRowsInSection(0), 4);
    EXPECT_EQ(shownRow(results, 0, 0), "Auto | $15.00 | $15.00 | $0.00");
    // March has 60 + 40 from the split, against (90 + 30) / 3.
    EXPECT_EQ(shownRow(results, 0, 1), "Food | $100.00 | $40.00 | $60.00");
    // A subcategory has a row of its own and is not added to Food. It is listed although the
    // earlier months have none of it.
    EXPECT_EQ(shownRow(results, 0, 2), "Food: Lunch | $12.50 | $0.00 | $12.50");
    // The reverse case: a category found only in the earlier months is still listed, with zero for
    // March and a negative difference.
    EXPECT_EQ(shownRow(results, 0, 3), "Rent | $0.00 | $300.00 | - $300.00");
    ASSERT_EQ(table->numberOfRowsInSection(1), 2);
    EXPECT_EQ(shownRow(results, 1, 0), "Gifts | $0.00 | $50.00 | - $50.00");
    EXPECT_EQ(shownRow(results, 1, 1), "Salary | $1,000.00 | $1,000.00 | $0.00");

    // The totals are the sums of the rows above: 15 + 100 + 12.50 = 127.50 against 15 + 40 + 0 +
    // 300 = 355, and for income 1000 against 50 + 1000 = 1050.
    EXPECT_EQ(results->comparison.expTotalAmount1, Money::fromAmount(127.50));
    EXPECT_EQ(results->comparison.expTotalAmount2, Money::fromAmount(355));
    EXPECT_EQ(results->comparison.incTotalAmount1, Money::fromAmount(1000));
    EXPECT_EQ(results->comparison.incTotalAmount2, Money::fromAmount(1050));
    // Reading the rows left the table scrolled to the last one, so it goes back to the top for the
    // expense header and footer.
    table->scrollToRowAtIndexPath(IndexPath::forRow(0, 0), TableView::ScrollPosition::Top);
    const QStringList top = stripTexts(table);
    for (const char* text : {"Expense", "Mar 2024", "Last 3 Month", "Difference", "Total", "$127.50", "$355.00",
                             "- $227.50"})
        EXPECT_TRUE(top.contains(QString::fromLatin1(text))) << text << " in " << top.join(", ").toStdString();
    table->scrollToRowAtIndexPath(IndexPath::forRow(1, 1), TableView::ScrollPosition::Bottom);
    const QStringList bottom = stripTexts(table);
    // The income difference is 1000 - 1050. The Gifts row shows the same figure, but stripTexts
    // leaves rows out, so this one comes from the total.
    for (const char* text : {"Income", "$1,050.00", "- $50.00"})
        EXPECT_TRUE(bottom.contains(QString::fromLatin1(text))) << text << " in " << bottom.join(", ").toStdString();

    // Back in the choices, "Last Month" compares with February alone.
    ASSERT_NE(results->navigationItem()->backButton(), nullptr);
    results->navigationItem()->backButton()->click();
    // Lets the popped results screen be deleted if that was deferred. The old results pointer must
    // not be used after this; it is assigned again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(navigation->topViewController(), select);
    results = choose(select, 1);
    ASSERT_NE(results, nullptr);
    // Rent is missing because its only expense was in January.
    ASSERT_EQ(results->myTableView->numberOfRowsInSection(0), 3); // Auto, Food, Food: Lunch
    // A single month is not divided, so the 45 of February 29 shows in full.
    EXPECT_EQ(shownRow(results, 0, 0), "Auto | $15.00 | $45.00 | - $30.00");
    EXPECT_EQ(results->comparison.incTotalAmount2, Money::fromAmount(1150));
}

TEST_F(SpendingCompareScreensTest, AWeekOffersThreeChoicesAndAveragesEightWeeks)
{
    spend("expense", 24, "2024-03-11 12:00:00", food);
    // January 14 to March 9 is 56 days, exactly eight weeks before the week of March 10.
    spend("expense", 80, "2024-01-14 00:00:00", food); // the first day of the eight weeks
    // If this were counted, the food average would be 710 / 8 = 88.75 instead of 26.25.
    spend("expense", 500, "2024-01-13 23:59:59", food); // a second before them
    const BarChartData week = bar("Weekly", "2024-03-10 00:00:00");
    auto* select = openChoices(week, QStringLiteral("Weekly"));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->choiceTitles(), QStringList({"Last Week", "Avg Spending in Last 4 Weeks",
                                                   "Avg Spending in Last 8 Weeks"}));
    auto* results = choose(select, 3);
    ASSERT_NE(results, nullptr);
    // This week has no income, so the second section comes from the salaries and the gift of the
    // earlier weeks alone.
    ASSERT_EQ(results->myTableView->numberOfSections(), 2);
    // January 14 to March 9, over 8: food 80 + 30 + 60 + 40, the auto's 45 + 15.
    EXPECT_EQ(shownRow(results, 0, 0), "Auto | $0.00 | $7.50 | - $7.50");
    // 210 / 8 = 26.25, and 24 - 26.25 = -2.25.
    EXPECT_EQ(shownRow(results, 0, 1), "Food | $24.00 | $26.25 | - $2.25");
    const QStringList strips = stripTexts(results->myTableView);
    EXPECT_TRUE(strips.contains(QStringLiteral("This Week")));
    EXPECT_TRUE(strips.contains(QStringLiteral("Last 8 Weeks")));
}

TEST_F(SpendingCompareScreensTest, ChoicesFollowTheRangeAndACustomRangeOffersNone)
{
    // The same March bar serves every case, so only the range name can make the choices differ.
    const BarChartData march = bar("Monthly", "2024-03-01 00:00:00");
    const struct
    {
        const char* range;
        QStringList choices;
    } cases[] = {
        {"Biweekly", {"Last Biweek"}},
        {"Quarterly", {"Last Quarter"}},
        {"Yearly", {"Last Year"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        // Built on its own, without window or popover, since only the rows are examined.
        ipad_DateRangeTransactionCompareSelectViewController select(session, march, QString::fromLatin1(c.range));
        select.view();
        select.myTableView->reloadData();
        EXPECT_EQ(select.choiceTitles(), c.choices);
        // The heading row remains even when there is nothing to choose.
        EXPECT_EQ(select.myTableView->numberOfRowsInSection(0), 1 + c.choices.size());
    }
}

// Figures in the millions, in signs of several scripts, beside names of sixty
// letters: every figure of the rows and totals is drawn at a size that reads
// and whole, and the names give way to them, in both orientations.
TEST_F(SpendingCompareScreensTest, FiguresInTheMillionsReadBesideLongNames)
{
    const QString longName = QStringLiteral("Household Maintenance and Household Maintenance and Househol");
    // The helper takes plain Latin-1 characters, so the long names, held as QString, are set
    // afterwards.
    Category* home = category("", "EXPENSE");
    home->setCategoryName(longName);
    Category* repairs = category("", "EXPENSE");
    repairs->setCategoryName(longName + QStringLiteral(":Repairs and Repairs and Repairs"));
    Category* wages = category("", "INCOME");
    wages->setCategoryName(QStringLiteral("Salary from Acme Employer Incorporated and Salary from Acme E"));
    // The two March expenses add up to 14,999,999.98 in one row, longer than either alone. The
    // wages compare 9,999,999.99 with 19,999,999.98, so a negative difference of that size is
    // drawn too.
    spend("expense", 9999999.99, "2024-03-02 12:00:00", home);
    spend("expense", 4999999.99, "2024-03-03 12:00:00", home);
    spend("expense", 9999999.99, "2024-02-03 12:00:00", repairs);
    spend("income", 9999999.99, "2024-03-02 12:00:00", wages);
    spend("income", 9999999.99, "2024-02-02 12:00:00", wages);
    spend("income", 9999999.99, "2024-02-05 12:00:00", wages);
    ASSERT_TRUE(context.save());
    for (const char* currency : {"$ - US Dollar", "ل.د - Libyan Dinar", "﷼ - Iranian Rial", "￥ - Japanese Yen"}) {
        session.settings->setCurrency(QString::fromUtf8(currency));
        // The formatter takes its sign from the settings through this call, made before the
        // screens are built so that their figures use the new currency.
        zvnc.setCurrenyStrBySettings(session.settings);
        for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
            SCOPED_TRACE(std::string(currency) + (orientation == Orientation::Landscape ? ", landscape" : ", portrait"));
            auto* select = openChoices(bar("Monthly", "2024-03-01 00:00:00"), QStringLiteral("Monthly"), orientation);
            ASSERT_NE(select, nullptr);
            auto* results = choose(select, 1);
            ASSERT_NE(results, nullptr);
            TableView* table = results->myTableView;
            for (int section = 0; section < table->numberOfSections(); ++section) {
                const int rows = table->numberOfRowsInSection(section);
                // The first and last rows bring the header and the footer of each section near the
                // view. With a single row both passes look at the same one.
                for (const int row : {0, rows - 1}) {
                    table->scrollToRowAtIndexPath(IndexPath::forRow(row, section), TableView::ScrollPosition::Middle);
                    // Lets pending layout and painting finish before the texts are judged.
                    QCoreApplication::processEvents();
                    const QStringList faults = screenTextFaults(window.get());
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
                }
            }
            if (!screenshotDir().isEmpty()) {
                QDir().mkpath(screenshotDir());
                // The first character of the currency goes into the name as hex of its UTF-8
                // bytes, "$" as 24, so the file names stay plain ASCII and differ for each
                // currency and orientation.
                window->grab().save(QDir(screenshotDir()).filePath(
                    QStringLiteral("spending-compare-millions-%1-%2.png")
                        .arg(QString::fromUtf8(currency).left(1).toUtf8().toHex())
                        .arg(orientation == Orientation::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))));
            }
            // Must come before the next openChoices, which destroys the window this popover was
            // presented over.
            popover->dismissPopoverAnimated(false);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(SpendingCompareScreensTest, PeriodsWithoutTransactionsLeaveNoSection)
{
    // Starts from a real yearly bar and moves its dates to 2030, so that neither that year nor the
    // one before it holds a transaction.
    BarChartData empty = bar("Yearly", "2024-01-01 00:00:00");
    empty.startDate = at("2030-01-01 00:00:00");
    empty.endDate = at("2030-12-31 23:59:59");
    auto* select = openChoices(empty, QStringLiteral("Yearly"));
    ASSERT_NE(select, nullptr);
    auto* results = choose(select, 1);
    ASSERT_NE(results, nullptr);
    // An empty section is left out altogether, not shown with zero totals.
    EXPECT_EQ(results->myTableView->numberOfSections(), 0);
}

// Unlike the other tests, this one lets the spending module open its own popover from a tapped
// bar, so the pictures show the whole path.
TEST_F(SpendingCompareScreensTest, PictureOfTheComparisonInItsPopover)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
    QDir().mkpath(screenshotDir());
    TabletArt::registerImages();
    window = std::make_unique<Window>(Window::tabletSize(Orientation::Landscape));
    auto* module = new ipad_CategoryViewController(session);
    window->setRootViewController(module);
    window->show();
    // The range is set and the module laid out and filled first, so that there is a first bar for
    // the tap to open.
    module->dataRangeBtnAction(QStringLiteral("Monthly"));
    module->reSetViewFrameByOrientation(Orientation::Landscape, true, 0);
    module->reFlashTableViewData();
    module->tanRectBtnAction(0);
    // The popover and navigation opened by the module are put in the fixture's fields, so
    // tapCompare, choose and TearDown work as they do after openChoices.
    popover = shell.presenter().AddPopoverController();
    ASSERT_NE(popover, nullptr);
    navigation = dynamic_cast<NavigationController*>(popover->contentViewController());
    ASSERT_NE(navigation, nullptr);
    auto* select = tapCompare();
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(window->grab().save(QDir(screenshotDir()).filePath(QStringLiteral("spending-compare-choices.png"))));
    ASSERT_NE(choose(select, 2), nullptr);
    ASSERT_TRUE(window->grab().save(QDir(screenshotDir()).filePath(QStringLiteral("spending-compare-results.png"))));
}
