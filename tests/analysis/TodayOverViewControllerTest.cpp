// The phone's overview: the day's rows and the totals, the day title, the
// rows' editor, duplicate and delete, the budget bar, the daily recalculation
// across midnight, and the calendar screen that picks the day.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "PaintedScreen.h"
#include "ReadableTexts.h"
#include "RefusedWrites.h"
#include "IcuLocaleScope.h"
#include "LocalZone.h"
#include "accounts/AccountsScreenFixture.h"
#include "analysis/OvreDaySelMoxViewController.h"
#include "analysis/TodayOverViewController.h"
#include "budgets/BudgetViewController.h"
#include "kit/TableView.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Setting.h"
#include "screens/common/ExpenseCell.h"
#include "screens/common/GuideOverlay.h"
#include "services/CalendarMarks.h"
#include "services/ZVNormalClass.h"
#include "transactions/TransacationEditViewController.h"
#include "widgets/MoxGridView.h"
#include "widgets/MoxMonthView.h"
#include "widgets/MoxTileView.h"
#include "widgets/MoxView.h"

namespace {

// Today, 20 June 2015: an expense, an income, a transfer and a split; one
// expense the day before.
class TodayOverViewControllerTest : public AccountsScreenTest
{
protected:
    // Everything here is in the store before open() builds the screen, so a test can still add
    // rows, budgets or another clock and locale between the two. The amounts are chosen together:
    // most figures expected below are sums of them, so changing one amount moves several tests.
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        // With both keys set the hints count as already seen and stay out of the way of taps and
        // painted texts. TheGuidesShowOnceEach removes the keys again.
        UserDefaults::standard().setValue(TodayOverViewController::kFirstVisitGuideKey, true);
        UserDefaults::standard().setValue(TodayOverViewController::kBudgetGuideKey, true);
        // The opening balances, 100 and -20, enter the overview's income total as 80.
        cash = account("Cash", 100, 0);
        bank = account("Bank", -20, 1);
        salary = context.insert<Category>();
        salary->setCategoryName(QStringLiteral("Salary"));
        groceries = context.insert<Category>();
        groceries->setCategoryName(QStringLiteral("Groceries"));
        lunch = transaction("expense", 12.5, "2015-06-20 12:30:00", cash);
        pay = transaction("income", 100, "2015-06-20 09:00:00", bank);
        pay->setCategory(salary);
        moved = transaction("transfer", 40, "2015-06-20 10:00:00", cash, bank);
        split = transaction("expense", 30, "2015-06-20 11:00:00", cash);
        // An expense from the helper starts out in the dining category, so the parent of a split
        // has to be cleared by hand; its categories are those of its parts.
        split->setCategory(nullptr);
        // The parts, 10 and 20, add up to the parent's 30. They are transactions of their own in
        // the store, yet neither is a row of the day nor counted on top of the parent in the
        // totals.
        for (auto [amount, category] : {std::pair{10.0, dining}, std::pair{20.0, groceries}}) {
            Transaction* part = transaction("expense", amount, "2015-06-20 11:00:00", cash);
            part->setCategory(category);
            part->setParTransaction(split);
        }
        // Not a row of the 20th, but part of the totals, which cover every day, and of June's
        // dining spending.
        transaction("expense", 5, "2015-06-19 08:00:00", cash);
        save();
    }

    // Shows the overview as the root of a navigation controller, which the editor and budget tests
    // need in order to see what is pushed. Call it after the rows are saved and the clock is set;
    // settle() comes last so that the tests read a filled screen.
    void open()
    {
        overview = new TodayOverViewController(session);
        navigation = new NavigationController(overview);
        window.setRootViewController(navigation);
        window.show();
        settle();
    }
    // Away and back, as when a screen over it closes.
    void reappear()
    {
        // Disappearing has to come first: the second pass then ends with the screen visible,
        // having gone through its appearing steps once more. The navigation stack is not touched.
        for (bool appearing : {false, true}) {
            overview->beginAppearanceTransition(appearing, false);
            overview->endAppearanceTransition();
        }
    }
    // The cast is unchecked, so the row must exist in the table's single section used here.
    ExpenseCell* cell(int row)
    {
        return static_cast<ExpenseCell*>(overview->mytableview->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }
    // Expected texts go through the formatter rather than being spelled out, so the tests check
    // amounts and signs without depending on a currency format.
    QString money(double amount) const { return zvnc.formatterString(Money::fromAmount(amount)); }

    Accounts* cash = nullptr;
    Accounts* bank = nullptr;
    Category* salary = nullptr;
    Category* groceries = nullptr;
    Transaction* lunch = nullptr;
    Transaction* pay = nullptr;
    Transaction* moved = nullptr;
    Transaction* split = nullptr;
    TodayOverViewController* overview = nullptr;
    NavigationController* navigation = nullptr;
};

} // namespace

// The order is not by time: the income of 09:00 is the earliest row and comes last, while the
// 10:00 transfer and the 11:00 split lead.
TEST_F(TodayOverViewControllerTest, TheDaysRowsByCategoryAndTheTotalsOfEveryDay)
{
    open();
    // Transfer and split have no category of their own: they come first.
    EXPECT_EQ(overview->transactionArray, (QList<Transaction*>{moved, split, lunch, pay}));
    EXPECT_FALSE(overview->noRecordView->isVisible());
    EXPECT_EQ(cell(0)->nameLabel->text(), QStringLiteral("Cash > Bank"));
    // A transfer shows its amount unsigned, while the expenses below are negative and the income
    // positive.
    EXPECT_EQ(cell(0)->spentLabel->text(), money(40));
    EXPECT_EQ(cell(1)->nameLabel->text(), QStringLiteral("- Split -"));
    EXPECT_EQ(cell(1)->spentLabel->text(), money(-30));
    EXPECT_EQ(cell(2)->spentLabel->text(), money(-12.5));
    EXPECT_EQ(cell(3)->nameLabel->text(), QStringLiteral("Salary"));
    EXPECT_EQ(cell(3)->spentLabel->text(), money(100));

    // Every day counts: openings 100 - 20, income 100, the transfer on both sides.
    EXPECT_EQ(overview->lblIncAmount->text(), money(80 + 100 + 40));
    // 87.5 in all: lunch, the split's parent once, the transfer and yesterday's 5. Had the split's
    // parts been added too, it would be 117.5.
    EXPECT_EQ(overview->lblExpAmount->text(), money(12.5 + 30 + 40 + 5));
    // The transfer's 40 stands in both totals and so cancels out: 220 - 87.5 = 132.5, the same as
    // 180 - 47.5 without it.
    EXPECT_EQ(overview->lblBalanceAmount->text(), money(220 - 87.5));
}

// In Cairo 24 April 2026 begins at 01:00: "Today" lists that day's rows
// only, not the evening before nor any earlier one.
TEST_F(TodayOverViewControllerTest, ADayThatBeginsAfterMidnightListsOnlyItsOwnRows)
{
    // Zone and locale are in place before the clock and the new rows, so that their times are
    // meant as Cairo times. Midnight does not exist on this day, and a day's start worked out from
    // 00:00 could slip into the evening before.
    LocalZone zone("Africa/Cairo");
    LocalLocale locale("ar_EG");
    Clock::setFixedNow(at("2026-04-24 09:00:00"));
    // Three hours before the 24th begins, this is the row that a start set too early would let in;
    // the 2015 rows from SetUp stand for the earlier days.
    transaction("expense", 7, "2026-04-23 21:00:00", cash);
    Transaction* breakfast = transaction("expense", 3, "2026-04-24 08:00:00", cash);
    save();
    open();
    EXPECT_EQ(overview->lblDateRange->text(), QStringLiteral("Today"));
    EXPECT_EQ(overview->transactionArray, QList<Transaction*>{breakfast});
}

// Three forms of title are walked through: "Today", month and day within the current year, and the
// year added for any other year.
TEST_F(TodayOverViewControllerTest, TheTitleAndTheRowsFollowTheShownDay)
{
    open();
    EXPECT_EQ(overview->lblDateRange->text(), QStringLiteral("Today"));
    // Despite its name the button goes back one day, from the 20th to the 19th;
    // nextMonthBtnPressed() likewise goes forward one.
    overview->lastMonthBtnPressed();
    EXPECT_EQ(overview->lblDateRange->text(), QStringLiteral("Jun 19"));
    EXPECT_EQ(overview->rowCount(), 1);
    const QString totals = overview->lblExpAmount->text();
    // The first of January is set so that one step back crosses into 2014, where the title needs
    // its year and the list is empty.
    overview->setShownDay(QDate(2015, 1, 1));
    overview->lastMonthBtnPressed();
    EXPECT_EQ(overview->lblDateRange->text(), QStringLiteral("Dec 31, 2014"));
    EXPECT_TRUE(overview->noRecordView->isVisible());
    EXPECT_EQ(overview->lblExpAmount->text(), totals) << "the totals cover every day";
    overview->nextMonthBtnPressed();
    // Back in the clock's year the title drops the year again, and the day keeps two digits.
    EXPECT_EQ(overview->lblDateRange->text(), QStringLiteral("Jan 01"));
}

TEST_F(TodayOverViewControllerTest, PastMidnightTodayIsTheNewDay)
{
    open();
    Clock::setFixedNow(at("2015-06-21 00:00:05"));
    // The flag asks for the daily recalculation; the overview acts on it when it appears, hence
    // reappear() after the clock has moved.
    phone.isNeedCalData = true;
    reappear();
    // Must be read before settle(): the recalculation is still running when reappear() returns,
    // and only its end clears the flag.
    EXPECT_TRUE(overview->isCalculating());
    settle();
    EXPECT_FALSE(phone.isNeedCalData);
    EXPECT_EQ(overview->lblDateRange->text(), QStringLiteral("Today"));
    // The overview was showing today, so it moves along with the date from the 20th to the 21st,
    // where no rows exist yet.
    EXPECT_EQ(overview->day.day(), QDate(2015, 6, 21));
    EXPECT_TRUE(overview->transactionArray.isEmpty());
}

TEST_F(TodayOverViewControllerTest, ARowOpensTheEditorUnlessItsButtonsAreOut)
{
    open();
    TableView* table = overview->mytableview;
    // Row 2 is the lunch. While its buttons are out, swipCellIndex() holds its row; -1 stands for
    // no row.
    ASSERT_TRUE(table->swipeRow(IndexPath::forRow(2, 0)));
    EXPECT_EQ(overview->swipCellIndex(), 2);
    // A different row is tapped on purpose: with buttons out anywhere in the list, a tap on any
    // row is spent on closing them.
    table->tapRow(IndexPath::forRow(0, 0));
    settle();
    EXPECT_EQ(overview->swipCellIndex(), -1);
    EXPECT_EQ(navigation->topViewController(), overview) << "the tap only closed the buttons";

    table->tapRow(IndexPath::forRow(2, 0));
    settle();
    auto* editor = qobject_cast<TransacationEditViewController*>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.transaction, lunch);
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("EDIT"));
}

TEST_F(TodayOverViewControllerTest, DuplicateAndDeleteAreSavedAndTheListFollows)
{
    open();
    TableView* table = overview->mytableview;
    // Row 1 is the split, the harder case, since its parts have to be copied along with it.
    table->swipeRow(IndexPath::forRow(1, 0));
    ASSERT_TRUE(table->tapSwipeButton(QStringLiteral("Duplicate")));
    settle();
    // One row more, not three: the copied parts stay beneath their parent as the originals do.
    ASSERT_EQ(overview->rowCount(), 5);
    Transaction* copy = nullptr;
    // The copy is recognised by having two parts without being the original; the other rows of the
    // day have no parts.
    for (Transaction* t : overview->transactionArray)
        if (t != split && t->childTransactions().size() == 2)
            copy = t;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->notes(), QStringLiteral("copy"));
    // The total grows by the copied parent's 30 alone, from 87.5 to 117.5.
    EXPECT_EQ(overview->lblExpAmount->text(), money(87.5 + 30));

    // The lunch has to be looked up again, because the copy, without a category, may be listed
    // ahead of it and shift its row.
    const int row = int(overview->transactionArray.indexOf(lunch));
    table->swipeRow(IndexPath::forRow(row, 0));
    ASSERT_TRUE(table->tapSwipeButton(QStringLiteral("Delete")));
    settle();
    // The object can still be asked after the deletion was saved, so the pointer from SetUp
    // remains usable here.
    EXPECT_TRUE(lunch->isDeleted());
    EXPECT_EQ(overview->rowCount(), 4);
    EXPECT_EQ(overview->lblExpAmount->text(), money(87.5 + 30 - 12.5));
    EXPECT_EQ(notices.failedSaves, 0);
}

TEST_F(TodayOverViewControllerTest, AFailedDuplicateKeepsNothingAndSaysSo)
{
    open();
    // Refusal is switched on in the store's own file and must be switched off again after
    // settle(), so that it covers the whole attempt to save.
    refuseNewTransactions(documentsFile(QStringLiteral("screens.sqlite")), true);
    overview->cellDuplicateBtnPressed(2);
    settle();
    refuseNewTransactions(documentsFile(QStringLiteral("screens.sqlite")), false);
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(overview->rowCount(), 4);
    // The seven of SetUp: four rows of the day, two parts and yesterday's expense. An eighth would
    // be the refused copy left behind in the context.
    EXPECT_EQ(context.count<Transaction>(), 7);
}

TEST_F(TodayOverViewControllerTest, TheBudgetBarOfTheStyleInUse)
{
    // First the older style, in which neither the budget's isNew nor the setting is switched on.
    // The period's end is the last second of June, so the whole of the 30th belongs to it.
    BudgetTemplate* budget = context.insert<BudgetTemplate>();
    budget->setCategory(dining);
    budget->setAmount(100);
    budget->setIsRollover(false);
    auto* june = context.insert<BudgetItem>();
    june->setStartDate(at("2015-06-01"));
    june->setEndDate(at("2015-06-30 23:59:59"));
    budget->addBudgetItemsObject(june);
    save();
    open();
    // Dining this month: the lunch, the split's dining part and yesterday's 5.
    EXPECT_EQ(overview->lblAvaAmount->text(), money(100 - 27.5));
    // The bar is 280 wide for the full budget: 27.5 of 100 gives 77.
    EXPECT_EQ(overview->leftbg->width(), qRound(27.5 / 100 * 280));
    EXPECT_EQ(overview->lblBudgetDateString->text(), QStringLiteral("Jun 2015"));

    // Budget and setting are switched together, then the screen reappears to take up the new
    // style; the available amount must come out the same in both.
    budget->setIsNew(true);
    session.settings->setBudgetNewStyle(true);
    save();
    reappear();
    EXPECT_EQ(overview->lblAvaAmount->text(), money(100 - 27.5));
    // Spending in the month goes from 27.5 to 227.5, leaving -127.5. There is no reappear() here:
    // saving alone has to bring the bar up to date.
    transaction("expense", 200, "2015-06-02 10:00:00", cash); // dining
    save();
    EXPECT_EQ(overview->lblAvaAmount->text(), money(100 - 227.5)) << "the bar follows the store";
    EXPECT_FALSE(overview->leftbg->isVisible()) << "more than twice the base: all red";
}

// The bar carries the settings on the left and the reports on the right; the
// budget strip itself opens the budget list.
TEST_F(TodayOverViewControllerTest, TheBudgetStripOpensTheBudgets)
{
    open();
    QPushButton* strip = nullptr;
    // The strip has no member to reach it by, so it is found by its accessible name, which
    // therefore has to stay "Budgets".
    for (QPushButton* button : overview->view()->findChildren<QPushButton*>())
        if (button->accessibleName() == QLatin1String("Budgets"))
            strip = button;
    ASSERT_TRUE(strip);
    strip->click();
    settle();
    EXPECT_TRUE(qobject_cast<BudgetViewController*>(navigation->topViewController()));
}

TEST_F(TodayOverViewControllerTest, TheCalendarMarksTheMonthAndPicksTheDay)
{
    open();
    overview->showCalBtnPressed();
    settle();
    // The calendar is presented over the overview in a navigation controller of its own, so the
    // picker is found on that one's stack and not on the overview's.
    auto* nav = qobject_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_TRUE(nav);
    auto* picker = qobject_cast<OvreDaySelMoxViewController*>(nav->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->titleViewLabel->text(), QStringLiteral("June 2015"));
    MoxGridView* grid = picker->calendarView->gridView();
    EXPECT_EQ(picker->calendarView->selectedDate(), MoxDate::dateForDay(20, 6, 2015));
    MoxTileView* today = grid->frontMonthView()->tileForDate(MoxDate::dateForDay(20, 6, 2015));
    ASSERT_TRUE(today);
    // The day's expense is the lunch and the split's parent, 42.5, without the transfer; the
    // income of 140 is the pay of 100 and the transfer's 40. In the header's totals the transfer
    // counts on both sides.
    EXPECT_EQ(today->sums.expense, Money::fromAmount(12.5 + 30));
    EXPECT_EQ(today->sums.income, Money::fromAmount(140));
    EXPECT_EQ(today->type, MoxTileView::Today);

    picker->lastMonthBtnPressed();
    // Finishing the slide at once makes the new month the front one before its title and days are
    // used.
    grid->finishSlide();
    EXPECT_EQ(picker->titleViewLabel->text(), QStringLiteral("May 2015"));
    EXPECT_FALSE(grid->tapDate(MoxDate::dateForDay(1, 6, 2015))) << "a day of the following month";
    picker->nextMonthBtnPressed();
    grid->finishSlide();
    // A day of the month in front is accepted: it closes the calendar and becomes the overview's
    // shown day, with that day's single row.
    ASSERT_TRUE(grid->tapDate(MoxDate::dateForDay(19, 6, 2015)));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(overview->lblDateRange->text(), QStringLiteral("Jun 19"));
    EXPECT_EQ(overview->rowCount(), 1);
}

TEST_F(TodayOverViewControllerTest, TheGuidesShowOnceEach)
{
    // Undoes what SetUp stored, as on a first visit.
    UserDefaults::standard().remove(TodayOverViewController::kFirstVisitGuideKey);
    UserDefaults::standard().remove(TodayOverViewController::kBudgetGuideKey);
    // open() is not used, since the empty day has to be set before the screen appears for the
    // first time.
    overview = new TodayOverViewController(session);
    overview->setShownDay(QDate(2015, 6, 1)); // a day without rows
    navigation = new NavigationController(overview);
    window.setRootViewController(navigation);
    window.show();
    window.activateWindow();
    // Keyboard focus exists only in an active window; without this wait focusWidget() could be
    // null and the keys would have nowhere to go.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
    EXPECT_TRUE(overview->tovc_guideView->isVisible());
    EXPECT_FALSE(overview->tovc_budgetView->isVisible());
    // A hint holds the keyboard: Escape, where a person's key goes, dismisses it.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(overview->tovc_guideView->isVisible());

    reappear();
    EXPECT_FALSE(overview->tovc_budgetView->isVisible()) << "not on a day without rows";
    // Changing the day is not enough for the budget hint; it comes up when the screen next appears
    // on a day with rows.
    overview->setShownDay(QDate(2015, 6, 20));
    reappear();
    EXPECT_TRUE(overview->tovc_budgetView->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // and so does Enter
    EXPECT_FALSE(overview->tovc_budgetView->isVisible());
    // One more appearance under the same conditions: a dismissed hint must not return.
    reappear();
    EXPECT_FALSE(overview->tovc_budgetView->isVisible());
    EXPECT_FALSE(overview->tovc_guideView->isVisible());
}

// Totals in the millions fill the header's three columns: Expense, Income and
// Balance (the last two both green) stand apart with a readable gap.
TEST_F(TodayOverViewControllerTest, TheHeadersTotalsInTheMillionsStandApart)
{
    // These come on top of the rows from SetUp, so both totals and the amounts in them run to
    // seven digits.
    transaction("income", 9876543.21, "2015-06-20 08:00:00", bank);
    transaction("expense", 8765432.19, "2015-06-20 08:30:00", cash);
    save();
    open();
    QList<DrawnText> figures;
    for (const DrawnText& text : drawnTexts(overview->view()))
        if (text.painter == overview->lblExpAmount || text.painter == overview->lblIncAmount
            || text.painter == overview->lblBalanceAmount)
            figures << text;
    // Exactly one painted text for each label. A figure not drawn at all would otherwise let the
    // gap check pass with too little to compare.
    ASSERT_EQ(figures.size(), 3);
    EXPECT_EQ(textsTooClose(figures), QStringList());
}

// With no budget, the header's "$0.00 available" reads against the dark
// header as the totals above it do: at least 4.5:1, read from the painted window.
TEST_F(TodayOverViewControllerTest, NothingAvailableReadsOnTheDarkHeader)
{
    open();
    settle();
    // The whole window is painted, since the header's background lies behind the label, and the
    // text positions are taken from the same window so that they match the image.
    const QImage painted = paintedScreen(&window);
    int seen = 0;
    for (const DrawnText& text : drawnTexts(&window)) {
        if (text.painter != overview->lblAvaAmount)
            continue;
        ++seen;
        const PaintedInk ink = paintedInk(painted, text.line.toAlignedRect());
        EXPECT_GE(ink.contrast(), kReadableContrast)
            << ink.ink.name().toStdString() << " on " << ink.background.name().toStdString();
    }
    // Shows that the label was found and measured once; with no match the loop would have checked
    // nothing.
    EXPECT_EQ(seen, 1);
}

// In ar_EG the budget bar's month ("أبريل ٢٠٢٦", written right to left) stands
// clear of the available amount beside it, a readable gap apart.
TEST_F(TodayOverViewControllerTest, TheBudgetMonthStandsClearOfTheAvailableAmountInArabic)
{
    // Both locale scopes are opened before the screen, which writes its month and amount while it
    // is being filled.
    LocalLocale locale("ar_EG");
    IcuLocaleScope icu{"ar_EG"};
    Clock::setFixedNow(at("2026-04-24 09:00:00"));
    // Wide enough to reach the left end of its box.
    BudgetTemplate* budget = context.insert<BudgetTemplate>();
    budget->setCategory(dining);
    budget->setAmount(1234567.89);
    budget->setIsRollover(false);
    // The period contains the clock's day, and the spending from SetUp lies in 2015, so the whole
    // 1234567.89 remains available and is drawn at full width.
    auto* april = context.insert<BudgetItem>();
    april->setStartDate(at("2026-04-01"));
    april->setEndDate(at("2026-04-30 23:59:59"));
    budget->addBudgetItemsObject(april);
    save();
    open();
    settle();
    QList<DrawnText> pair;
    for (const DrawnText& text : drawnTexts(&window))
        if (text.painter == overview->lblBudgetDateString || text.painter == overview->lblAvaAmount)
            pair << text;
    // At least two rather than exactly two, as one label's text may be drawn in several pieces.
    ASSERT_GE(pair.size(), 2);
    for (const DrawnText& a : pair) {
        for (const DrawnText& b : pair) {
            // Pieces of the same label may touch; only those of different labels are held against
            // each other.
            if (a.painter != b.painter) {
                EXPECT_FALSE(a.line.intersects(b.line)) << withoutDirectionMarks(a.text).toStdString() << " over "
                                                        << withoutDirectionMarks(b.text).toStdString();
            }
        }
    }
    EXPECT_EQ(textsTooClose(pair), QStringList());
}
