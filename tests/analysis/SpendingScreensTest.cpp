// The phone's spending tab and its drill-down, and the search screens of both
// devices, driven as a user would; with pictures when ZV_SCREENSHOT_DIR is set:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_analysis --gtest_filter='SpendingScreensTest.Pictures*'
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "ScreenshotPage.h"
#include "LocalZone.h"
#include "accounts/AccountsScreenFixture.h"
#include "analysis/CategoryExpenseViewController.h"
#include "analysis/ExpenseViewController.h"
#include "analysis/SearchResultsScreen.h"
#include "analysis/SearchViewController.h"
#include "analysis/ipad_SearchViewController.h"
#include "kit/DatePicker.h"
#include "kit/ImageButton.h"
#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include "model/Payee.h"
#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"
#include "screens/common/ExpenseCell.h"
#include "services/AccountBalances.h"
#include "services/CategorySpending.h"
#include "services/ZVNormalClass.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/ipad_TransacationEditViewController.h"
#include "widgets/PiChartView.h"

namespace {

// June 2015, today the 20th: a month of spending over "Food" with two
// children, "Housing", "Auto" and "Fun", a salary, a transfer and a split of
// groceries and fuel.
class SpendingScreensTest : public AccountsScreenTest
{
protected:
    // The amounts are chosen so later tests can check exact sums. The nine plain expenses come to
    // 1352.95 and the split adds 80, which gives the June total of 1432.95. Changing an amount, a
    // date or a note here shifts expected figures, row counts and search hits throughout the tests
    // below.
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        checking = account("Checking", 1500, 0);
        savings = account("Savings", 6000, 1);
        food = named("Food");
        groceries = named("Food: Groceries");
        lunch = named("Food: Lunch");
        housing = named("Housing");
        autoCat = named("Auto");
        fun = named("Fun");
        salary = named("Salary");
        auto* grocer = context.insert<Payee>();
        grocer->setName(QStringLiteral("Corner Grocer"));

        spend(950, "2015-06-01 09:00:00", housing)->setNotes(QStringLiteral("June rent"));
        spend(64.20, "2015-06-03 18:00:00", groceries)->setPayee(grocer);
        spend(12.50, "2015-06-04 12:30:00", lunch)->setNotes(QStringLiteral("Noodles with Sam"));
        spend(48, "2015-06-06 20:00:00", food)->setNotes(QStringLiteral("Dinner out"));
        spend(45.30, "2015-06-09 08:00:00", autoCat)->setNotes(QStringLiteral("Fuel"));
        spend(9.80, "2015-06-11 12:30:00", lunch);
        spend(32, "2015-06-13 21:00:00", fun)->setNotes(QStringLiteral("Cinema"));
        spend(120, "2015-06-14 10:00:00", autoCat)->setNotes(QStringLiteral("Service"));
        spend(71.15, "2015-06-17 18:00:00", groceries)->setPayee(grocer);
        Transaction* pay = transaction("income", 2400, "2015-06-15 09:00:00", checking);
        pay->setCategory(salary);
        transaction("transfer", 300, "2015-06-16 09:00:00", checking, savings);
        // The split itself carries no category; only its parts do. It must be created before the
        // two part() calls, because part() links each new transaction to splitParent.
        splitParent = spend(80, "2015-06-18 17:00:00", nullptr);
        splitParent->setNotes(QStringLiteral("Market and fuel"));
        part(50, groceries);
        fuelPart = part(30, autoCat);
        // Being outside June, this one row gives May its single slice and gives an unfiltered
        // search its second month section.
        spend(25, "2015-05-28 12:00:00", fun); // last month
        save();
    }

    Category* named(const char* name)
    {
        auto* c = context.insert<Category>();
        c->setCategoryName(QString::fromLatin1(name));
        return c;
    }
    // Inserts an expense from Checking without saving it, so the caller decides whether a save()
    // or a rollback() follows. A null category is passed for the split parent.
    Transaction* spend(double amount, const char* when, Category* category)
    {
        Transaction* t = transaction("expense", amount, when, checking);
        t->setCategory(category);
        return t;
    }
    // A part is an ordinary expense with the split's date and a link to splitParent. Its amount is
    // not added to the parent's: the caller keeps the two in step, as with 50 + 30 = 80 in SetUp.
    Transaction* part(double amount, Category* category)
    {
        Transaction* t = spend(amount, "2015-06-18 17:00:00", category);
        t->setParTransaction(splitParent);
        return t;
    }

    // Puts a new spending screen on the shared window and repoints both spending and navigation at
    // it. A test that changes the clock or the zone calls this afterwards, so the screen is built
    // under the new date.
    ExpenseViewController* openSpending()
    {
        spending = new ExpenseViewController(session);
        navigation = new NavigationController(spending);
        window.setRootViewController(navigation);
        window.show();
        settle();
        return spending;
    }
    // Formats through the same formatter object the app code offers, so expectations compare
    // amounts and do not hard-code the currency's written form.
    QString money(double amount) const { return zvnc.formatterString(Money::fromAmount(amount)); }
    // The cast is unchecked: Cell has to be the type the table really uses for that row. A null
    // cell stays null through the cast, so callers assert on the result before using it. Only
    // section 0 is reached.
    template<typename Cell>
    Cell* cellOf(TableView* table, int row)
    {
        return static_cast<Cell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }
    // The phone's search on the window, searched for `text`.
    SearchViewController* openPhoneSearch(const QString& text)
    {
        auto* search = new SearchViewController(session);
        window.setRootViewController(new NavigationController(search));
        window.show();
        settle();
        // setText only fills the bar; the search itself runs on pressSearch, since the phone does
        // not search while text is being typed.
        search->searchBar->setText(text);
        search->searchBar->pressSearch();
        return search;
    }
    // What a search screen's table holds, section by section: the table's own
    // counts, so a row the list knows of but the table missed shows up.
    static QList<QList<Transaction*>> shownRows(SearchResultsScreen* screen)
    {
        QList<QList<Transaction*>> sections;
        for (int s = 0; s < screen->tableView->numberOfSections(); ++s) {
            QList<Transaction*> rows;
            for (int r = 0; r < screen->tableView->numberOfRowsInSection(s); ++r)
                rows.append(screen->transactionAt(IndexPath::forRow(r, s)));
            sections.append(rows);
        }
        return sections;
    }

    // These stay null until SetUp fills them, and the last two until openSpending runs.
    Accounts* checking = nullptr;
    Accounts* savings = nullptr;
    Category* food = nullptr;
    Category* groceries = nullptr;
    Category* lunch = nullptr;
    Category* housing = nullptr;
    Category* autoCat = nullptr;
    Category* fun = nullptr;
    Category* salary = nullptr;
    Transaction* splitParent = nullptr;
    Transaction* fuelPart = nullptr;
    ExpenseViewController* spending = nullptr;
    NavigationController* navigation = nullptr;
};

} // namespace

// Checks the chart for both kinds and then the list behind it. The four expense slices are the
// top-level categories, with child categories folded into their parent: Food is 135.35 of plain
// groceries, 50 from the split, 22.30 of lunches and its own 48, so 255.65.
TEST_F(SpendingScreensTest, TheMonthsSlicesLargestFirstWithSharesAndTheKindSwitch)
{
    openSpending();
    EXPECT_EQ(spending->lblDateRange->text(), QStringLiteral("Jun 2015"));
    ASSERT_EQ(spending->piViewDateArray().size(), 4);
    EXPECT_EQ(spending->pieView->catdataArray().size(), 4);
    auto* first = cellOf<TableViewCell>(spending->categorytableview, 0);
    ASSERT_TRUE(first);
    // The cell's labels are collected by type and searched by text, so the test does not depend on
    // the order or the names of the labels inside the cell.
    const QList<QLabel*> labels = first->findChildren<QLabel*>();
    QStringList texts;
    for (QLabel* label : labels)
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Housing")));
    EXPECT_TRUE(texts.contains(money(-950)));
    EXPECT_TRUE(texts.contains(QStringLiteral("66.30%"))); // 950 of 1432.95 (split counted once)
    // The totals on the kind buttons are unsigned, while the slice row above and the list's
    // expense total further down carry a minus sign.
    EXPECT_EQ(spending->kinds.expbtnAmountString->text(), money(1432.95));
    EXPECT_EQ(spending->kinds.incbtnAmountString->text(), money(2400));
    EXPECT_FALSE(spending->noRecordView->isVisible());

    // Argument 1 selects income and 0 expenses. Salary is the only income category in June, so one
    // slice is left; the transfer is not counted as income.
    spending->dataModuleChange(1);
    ASSERT_EQ(spending->piViewDateArray().size(), 1);
    EXPECT_EQ(spending->piViewDateArray().first().cName, QStringLiteral("Salary"));
    EXPECT_TRUE(spending->kinds.incModuleBtn->isSelected());

    // The flip: every transaction of the period, split parts in place of the split.
    spending->showTranBtnAction();
    EXPECT_FALSE(spending->isChartView);
    // Thirteen is nine plain expenses, two split parts, the salary and the transfer. The transfer
    // belongs to neither count below, which is why 11 and 1 do not add up to 13.
    EXPECT_EQ(spending->detailTranArray.size(), 13);
    EXPECT_FALSE(spending->detailTranArray.contains(splitParent));
    EXPECT_EQ(spending->detailExpCount->text(), QStringLiteral("Expense (11)"));
    EXPECT_EQ(spending->detailIncCount->text(), QStringLiteral("Income (1)"));
    EXPECT_EQ(spending->detailExpAmount->text(), money(-1432.95));
}

// Walks one screen through month, week and custom periods in turn. The order matters: the refused
// custom range is checked against the week chosen before it, and the cancel at the end against the
// custom range accepted before it.
TEST_F(SpendingScreensTest, PeriodsStepAndTheCustomRangeIsRefusedOrTakenAsWholeDays)
{
    openSpending();
    spending->lastMonthBtnPressed();
    EXPECT_EQ(spending->lblDateRange->text(), QStringLiteral("May 2015"));
    EXPECT_EQ(spending->piViewDateArray().size(), 1);
    spending->dateTypeShowPanelAction();
    EXPECT_TRUE(spending->isTypePanelOpen());
    // Choosing a period type returns to the one that holds today, even though May was on show. The
    // 20th of June 2015 is a Saturday, so the week from Sunday the 14th ends on that very day.
    spending->dateTypeSelBtn(SpendingPeriod::Week);
    EXPECT_FALSE(spending->isTypePanelOpen());
    EXPECT_EQ(spending->lblDateRange->text(), QStringLiteral("Jun 14 ~ Jun 20"));

    spending->dateTypeSelBtn(SpendingPeriod::Custom);
    EXPECT_TRUE(spending->isCustomPanelShown());
    // Neither date has been picked yet, and the missing start is what gets reported.
    spending->evc_DoneBtnPress();
    EXPECT_EQ(alertText(), QStringLiteral("Start time should not be empty: "));
    AlertView::topAlert()->tapButton(0);
    // 0 makes the start the date being edited and 1 the end. Each later picker change goes to
    // whichever was pressed last.
    spending->evc_CustomDateBtnPressed(0);
    spending->evc_datePicker->setDate(at("2015-06-09 15:00:00"));
    spending->evc_PickerValueChanged(at("2015-06-09 15:00:00"));
    spending->evc_CustomDateBtnPressed(1);
    // The 3rd is before the start on the 9th, so Done must refuse it and leave the panel's dates
    // open for correction.
    spending->evc_PickerValueChanged(at("2015-06-03 08:00:00"));
    spending->evc_DoneBtnPress();
    EXPECT_EQ(alertText(), QStringLiteral("End time should not be earlier than start time.: "));
    AlertView::topAlert()->tapButton(0);
    EXPECT_EQ(spending->dateType(), SpendingPeriod::Week) << "nothing changes while refused";

    // The end is still the date being edited. Its time, 08:00, is earlier than the start's 15:00,
    // so acceptance shows that days are compared and not times; the range then widens to 00:00:00
    // through 23:59:59.
    spending->evc_PickerValueChanged(at("2015-06-09 08:00:00")); // the same day is accepted
    spending->evc_DoneBtnPress();
    EXPECT_FALSE(spending->isCustomPanelShown());
    EXPECT_EQ(spending->dateType(), SpendingPeriod::Custom);
    EXPECT_EQ(spending->startDate(), at("2015-06-09 00:00:00"));
    EXPECT_EQ(spending->endDate(), at("2015-06-09 23:59:59"));
    // A custom range has no previous period to step to, so the left arrow is hidden.
    EXPECT_FALSE(spending->btnLeft->isVisible());
    EXPECT_EQ(spending->piViewDateArray().size(), 1); // the fuel of the 9th

    // Cancel keeps "Custom" with its period.
    spending->dateTypeSelBtn(SpendingPeriod::Custom);
    spending->evc_CancleBtnPressed();
    EXPECT_EQ(spending->dateType(), SpendingPeriod::Custom);
    EXPECT_EQ(spending->startDate(), at("2015-06-09 00:00:00"));
}

// A week or a month that starts on a day without a midnight starts at that
// day's first moment: nothing of the days before counts in it.
TEST_F(SpendingScreensTest, APeriodStartingOnADayWithoutMidnightTakesInOnlyItsOwnDays)
{
    {
        // Clocks here went from 00:00 straight to 01:00 on Sunday 4 November 2018, the first day
        // of the week under test. The zone is set before any date of this block is made, and the
        // braces end it before the next zone begins.
        LocalZone zone("America/Sao_Paulo");
        Clock::setFixedNow(at("2018-11-06 12:00:00"));
        spend(42, "2018-11-05 10:00:00", fun);
        spend(84, "2018-11-03 10:00:00", fun);
        save();
        openSpending();
        spending->dateTypeSelBtn(SpendingPeriod::Week);
        EXPECT_EQ(spending->lblDateRange->text(), QStringLiteral("Nov 04 ~ Nov 10"));
        // The 84 falls on Saturday the 3rd, the day before the week starts. If the start slipped
        // back into that day, the total would read 126.
        EXPECT_EQ(spending->kinds.expbtnAmountString->text(), money(42));
    }
    {
        // The same jump at midnight, this time on 1 October 2023, so it is the month's start that
        // has no midnight. Taking in the 30th of September would give 45 in place of 15.
        LocalZone zone("America/Asuncion");
        Clock::setFixedNow(at("2023-10-15 12:00:00"));
        spend(15, "2023-10-10 10:00:00", fun);
        spend(30, "2023-09-30 10:00:00", fun);
        save();
        openSpending();
        EXPECT_EQ(spending->lblDateRange->text(), QStringLiteral("Oct 2023"));
        EXPECT_EQ(spending->kinds.expbtnAmountString->text(), money(15));
    }
}

// A month with nothing in it shows the empty pie's grey circle and, below
// it and clear of it, the note that says so.
TEST_F(SpendingScreensTest, AnEmptyMonthsNoteStandsClearOfTheEmptyPie)
{
    openSpending();
    // Three steps back from June lead to March, before the earliest record on 28 May.
    for (int month = 0; month < 3; ++month)
        spending->lastMonthBtnPressed();
    settle();
    ASSERT_TRUE(spending->piViewDateArray().isEmpty());
    auto* note = qobject_cast<QLabel*>(spending->noRecordView);
    ASSERT_TRUE(note && note->isVisible());
    // The pie and the note have different parents, so both are mapped to window coordinates before
    // their heights are compared.
    const QPoint centre = spending->pieView->mapTo(&window, spending->pieView->rect().center());
    // The circle is taken to end 10 pixels inside the lower edge of the pie's view. For a view 200
    // high, that is about 190 below its top.
    const int circleBottom = centre.y() + spending->pieView->height() / 2 - 10;
    // The text begins below the label's top margin, not at the label's own top edge. The label may
    // therefore overlap the pie's view as long as its text does not.
    const int noteTop = note->mapTo(&window, QPoint(0, note->contentsMargins().top())).y();
    EXPECT_GT(noteTop, circleBottom);
    // One line of text must also fit between that point and the label's bottom, or the note would
    // be clear of the circle but cut off.
    EXPECT_LE(noteTop + note->fontMetrics().height(), note->mapTo(&window, QPoint(0, note->height())).y());
}

TEST_F(SpendingScreensTest, ASliceOpensItsDrillDownWhichLeavesWhenItsCategoryWasDeleted)
{
    openSpending();
    // The row is looked up by name so the test does not rely on where Food ranks. If Food is
    // missing, -1 remains and the assertion stops the test before a row is selected.
    int foodRow = -1;
    for (int i = 0; i < spending->piViewDateArray().size(); ++i)
        if (spending->piViewDateArray().at(i).cName == QLatin1String("Food"))
            foodRow = i;
    ASSERT_GE(foodRow, 0);
    spending->didSelectRowAtIndexPath(spending->categorytableview, IndexPath::forRow(foodRow, 0));
    settle();
    auto* drill = qobject_cast<CategoryExpenseViewController*>(navigation->topViewController());
    ASSERT_TRUE(drill);
    EXPECT_EQ(drill->c, food);
    // Groceries 185.35, Food's own 48, Lunch 22.30: colours from index 3.
    ASSERT_EQ(drill->piViewDateArray().size(), 3);
    EXPECT_EQ(drill->piViewDateArray().first().cName, QStringLiteral("Food: Groceries"));
    EXPECT_EQ(drill->piViewDateArray().first().colorIndex, 3);
    // Three groceries including the split part, two lunches and the one filed directly under Food.
    EXPECT_EQ(drill->lblCateTranString->text(), QStringLiteral("6 Transactions"));
    EXPECT_TRUE(drill->childCateCountView->isVisible());
    // Only direct children are counted; the widgets nested inside a tile would otherwise inflate
    // the number.
    EXPECT_EQ(drill->childCateCountView->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 3)
        << "one tile per slice";

    // Deleting a row from the drill-down: the split part goes, the split stays.
    drill->trantableview->swipeRow(IndexPath::forRow(0, 0));
    ASSERT_TRUE(drill->trantableview->tapSwipeButton(QStringLiteral("Delete")));
    EXPECT_EQ(drill->lblCateTranString->text(), QStringLiteral("5 Transactions"));

    // Saved elsewhere: a new lunch counts at once; an unsaved change rolled
    // back changes nothing; filed away, it goes.
    Transaction* more = spend(5, "2015-06-19 12:00:00", lunch);
    // The drill-down is not told anything directly: it has to pick the change up from the save.
    // The label, the array and the table's own row count are all checked, since each could lag
    // behind the others.
    save();
    EXPECT_EQ(drill->lblCateTranString->text(), QStringLiteral("6 Transactions"));
    EXPECT_TRUE(drill->transactionArray().contains(more));
    EXPECT_EQ(drill->trantableview->numberOfRowsInSection(0), 6);
    // The same change is made twice, first undone and then saved, so that only the save can be
    // what removes the row.
    more->setCategory(housing);
    context.rollback();
    EXPECT_EQ(drill->lblCateTranString->text(), QStringLiteral("6 Transactions"));
    more->setCategory(housing);
    save();
    EXPECT_EQ(drill->lblCateTranString->text(), QStringLiteral("5 Transactions"));
    EXPECT_FALSE(drill->transactionArray().contains(more));

    // Saved in the editor opened from a row: back on the drill-down, it shows.
    const QList<Transaction*> rows = drill->transactionArray();
    const int noodlesRow = int(std::find_if(rows.begin(), rows.end(), [](const Transaction* t) {
                                   return t->notes() == QLatin1String("Noodles with Sam");
                               }) - rows.begin());
    ASSERT_LT(noodlesRow, rows.size());
    // Taken just before the edit because the earlier steps have already changed the total. Raising
    // 12.50 to 20.00 must add exactly 7.50 to it.
    const Money spentBefore = drill->figures.expenseTotal;
    drill->didSelectRowAtIndexPath(drill->trantableview, IndexPath::forRow(noodlesRow, 0));
    settle();
    auto* editor = qobject_cast<TransacationEditViewController*>(navigation->topViewController());
    ASSERT_TRUE(editor);
    editor->form.amountNum = Money::fromCents(2000); // was 12.50
    editor->saveAction();
    settle();
    EXPECT_EQ(navigation->topViewController(), drill);
    EXPECT_EQ(drill->figures.expenseTotal, spentBefore + Money::fromCents(750));
    EXPECT_EQ(drill->kinds.expbtnAmountString->text(), zvnc.formatterString(spentBefore + Money::fromCents(750)));

    // The category deleted meanwhile: coming back, the screen leaves.
    context.deleteObject(food);
    save();
    // False then true plays the screen being covered and shown again. The check for a deleted
    // category is made on the way back, so the deletion and save alone are not enough to trigger
    // it.
    for (bool appearing : {false, true}) {
        drill->beginAppearanceTransition(appearing, false);
        drill->endAppearanceTransition();
    }
    EXPECT_TRUE(drill->thisCategoryisBeenDelete);
    settle(); // the screen that left may be gone after this
    EXPECT_EQ(navigation->topViewController(), spending);
}

TEST_F(SpendingScreensTest, APhoneSearchFindsByTextAndDeletesASplitPartThroughTheCascade)
{
    // Set up by hand and not through openPhoneSearch, because the state before any search is part
    // of what is tested.
    auto* search = new SearchViewController(session);
    window.setRootViewController(new NavigationController(search));
    window.show();
    settle();
    EXPECT_EQ(shownRows(search).size(), 2) << "an empty search lists every month";
    search->searchBar->typeText(QStringLiteral("FUEL"));
    EXPECT_EQ(shownRows(search).size(), 2) << "typing alone does not search on the phone";
    search->searchBar->pressSearch();
    ASSERT_EQ(shownRows(search).size(), 1);
    // Capitals in the query still match "Market and fuel" and "Fuel". The split of the 18th comes
    // before the fuel of the 9th, newest first; the split is found through its own note, its fuel
    // part having none.
    EXPECT_EQ(shownRows(search).first(), (QList<Transaction*>{splitParent, context.fetch<Transaction>(
        [](const Transaction* t) { return t->notes() == QLatin1String("Fuel"); }).first()}));

    // This text matches a category name and no note. Three rows result: the split part of the
    // 18th, the service of the 14th and the fuel of the 9th, so two are left after the delete.
    search->searchBar->setText(QStringLiteral("Auto"));
    search->searchBar->pressSearch();
    ASSERT_EQ(shownRows(search).first().first(), fuelPart);
    search->tableView->swipeRow(IndexPath::forRow(0, 0));
    ASSERT_TRUE(search->tableView->tapSwipeButton(QStringLiteral("Delete")));
    // A split of two parts dissolves into the part that is left.
    EXPECT_TRUE(fuelPart->isDeleted());
    EXPECT_TRUE(splitParent->isDeleted());
    // The delete is saved as part of the swipe action, leaving nothing pending for someone else to
    // save or roll back.
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(shownRows(search).first().size(), 2);

    search->didSelectRowAtIndexPath(search->tableView, IndexPath::forRow(0, 0));
    settle();
    auto* editor = qobject_cast<TransacationEditViewController*>(search->navigationController()->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("EDIT"));
}

TEST_F(SpendingScreensTest, APhoneSearchFollowsEverySaveAndRollbackWithoutSearchingAgain)
{
    SearchViewController* search = openPhoneSearch(QStringLiteral("food"));
    // value(0) gives an empty list when there are no sections, so a failed search ends at the
    // assertions below and not in an out-of-range access. The list serves as the model that later
    // expectations are derived from.
    const QList<Transaction*> june = shownRows(search).value(0);
    ASSERT_EQ(shownRows(search).size(), 1);
    ASSERT_EQ(june.size(), 6); // groceries, lunch, Food's own and a split part
    // Newest first, June reads: part of the 18th, groceries of the 17th, lunch of the 11th, dinner
    // of the 6th, noodles of the 4th, groceries of the 3rd. The indexes 3 and 4 used here and
    // below rest on that order.
    Transaction* dinner = june.at(3);
    ASSERT_EQ(dinner->notes(), QStringLiteral("Dinner out"));

    // Inserted: a May lunch comes in under a new section; a rent stays out.
    Transaction* mayLunch = spend(7, "2015-05-05 12:00:00", lunch);
    // Neither "Housing" nor the empty note holds "food", so this save must not add a row.
    spend(900, "2015-06-19 09:00:00", housing);
    save();
    EXPECT_EQ(shownRows(search), (QList<QList<Transaction*>>{june, {mayLunch}}));

    // Edited: the dinner moves within June, then into May; a lunch filed
    // under housing leaves.
    dinner->setDateTime(at("2015-06-19 20:00:00"));
    save();
    QList<Transaction*> rows = june;
    // Dated the 19th, the dinner is now newer than the part of the 18th, so it goes from index 3
    // to the top.
    rows.move(3, 0);
    EXPECT_EQ(shownRows(search), (QList<QList<Transaction*>>{rows, {mayLunch}}));
    dinner->setDateTime(at("2015-05-30 20:00:00"));
    Transaction* noodles = june.at(4);
    ASSERT_EQ(noodles->notes(), QStringLiteral("Noodles with Sam"));
    noodles->setCategory(housing);
    save();
    rows.removeOne(dinner);
    rows.removeOne(noodles);
    // Within May the dinner of the 30th precedes the lunch of the 5th. Four rows remain in June.
    EXPECT_EQ(shownRows(search), (QList<QList<Transaction*>>{rows, {dinner, mayLunch}}));

    // Deleted: the last rows of May take their section with them.
    context.deleteObject(dinner);
    context.deleteObject(mayLunch);
    save();
    EXPECT_EQ(shownRows(search), (QList<QList<Transaction*>>{rows}));

    // Rolled back: unsaved changes never showed, and the rows stay as saved.
    Transaction* moved = rows.first();
    moved->setDateTime(at("2015-04-01 09:00:00"));
    spend(3, "2015-06-20 08:00:00", food);
    context.rollback();
    EXPECT_EQ(shownRows(search), (QList<QList<Transaction*>>{rows}));
    EXPECT_EQ(moved->dateTime(), at("2015-06-18 17:00:00"));

    // A category renamed to hold the text brings its rows in.
    fun->setCategoryName(QStringLiteral("Fun food"));
    save();
    ASSERT_EQ(shownRows(search).size(), 2);
    EXPECT_EQ(shownRows(search).at(0).size(), rows.size() + 1);
    EXPECT_EQ(shownRows(search).at(1).first()->category(), fun);
}

TEST_F(SpendingScreensTest, AnEditorSavedFromThePhoneSearchUpdatesTheResults)
{
    SearchViewController* search = openPhoneSearch(QStringLiteral("cinema"));
    ASSERT_EQ(shownRows(search).size(), 1);
    // The pointer is kept because the row will have left the results by the time its note is
    // checked.
    Transaction* cinema = shownRows(search).first().first();

    search->didSelectRowAtIndexPath(search->tableView, IndexPath::forRow(0, 0));
    settle();
    auto* editor = qobject_cast<TransacationEditViewController*>(search->navigationController()->topViewController());
    ASSERT_TRUE(editor);
    editor->form.noteString = QStringLiteral("Theatre");
    editor->saveAction();
    settle();
    EXPECT_EQ(search->navigationController()->topViewController(), search);
    EXPECT_EQ(cinema->notes(), QStringLiteral("Theatre"));
    EXPECT_TRUE(shownRows(search).isEmpty()) << "the row no longer holds the text";
}

TEST_F(SpendingScreensTest, ASplitPartFoundBySearchOpensItsWholeSplitSoTheFiguresAgree)
{
    // Read before the edit, so the check at the end can be made on the difference alone.
    const Money balanceBefore = AccountBalances::balanceOf(checking);
    SearchViewController* search = openPhoneSearch(QStringLiteral("Auto"));
    ASSERT_EQ(shownRows(search).first().first(), fuelPart);
    search->didSelectRowAtIndexPath(search->tableView, IndexPath::forRow(0, 0));
    settle();
    auto* editor = qobject_cast<TransacationEditViewController*>(search->navigationController()->topViewController());
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->form.transaction, splitParent) << "a part opens as its whole split";
    EXPECT_EQ(editor->form.categoryText(), QStringLiteral("- Split -"));
    ASSERT_EQ(editor->form.selectedSplitCount(), 2);

    // The fuel line goes from 30 to 45, as the split editor's Save leaves it.
    CategorySelectList lines = editor->form.tranCategorySelectedArray;
    for (const auto& line : lines)
        if (line->category == autoCat)
            line->amount = Money::fromCents(4500);
    editor->form.commitSplit(lines);
    editor->saveAction();
    settle();

    ASSERT_FALSE(splitParent->isDeleted());
    // Summing the parts as saved gives 50 + 45 = 95. The parent must follow from 80 to the same
    // 95, or lists showing the split and totals built from its parts would disagree.
    Money parts;
    for (const Transaction* part : splitParent->childTransactions())
        parts += Money::fromAmount(part->amount());
    EXPECT_EQ(parts, Money::fromCents(9500));
    EXPECT_EQ(Money::fromAmount(splitParent->amount()), parts);
    // The balance drops by 15, the change in the split, and not by 30, which would mean that
    // parent and part were both counted.
    EXPECT_EQ(AccountBalances::balanceOf(checking), balanceBefore - Money::fromCents(1500));
    // A QDateTime given a valid date and a null time starts at midnight, so the bounds are the
    // first moments of June and July. Auto then holds 120 + 45.30 + 45 = 210.30.
    const CategorySpending autoSpending = CategorySpending::build(
        context, autoCat, QDateTime(QDate(2015, 6, 1), QTime()), QDateTime(QDate(2015, 7, 1), QTime()), true);
    EXPECT_EQ(autoSpending.expenseTotal, Money::fromAmount(120 + 45.30 + 45));

    // The tablet's search sheet opens a part the same way.
    Window tablet(Window::tabletSize(Orientation::Portrait));
    auto* root = new NavigationController(new ViewController);
    tablet.setRootViewController(root);
    tablet.show();
    auto* sheet = new ipad_SearchViewController(session);
    auto* sheetNavigation = new NavigationController(sheet);
    root->presentModal(sheetNavigation, false);
    settle();
    // No search press is needed: the tablet's sheet searches as the text is typed.
    sheet->searchBar->typeText(QStringLiteral("Groceries"));
    const QList<Transaction*> found = shownRows(sheet).first();
    // The part is recognised by its parent, since other groceries rows match the same text. An
    // index equal to the size means it was not found.
    const int partRow = int(std::find_if(found.begin(), found.end(),
                                         [this](const Transaction* t) { return t->parTransaction() == splitParent; })
                            - found.begin());
    ASSERT_LT(partRow, found.size());
    sheet->didSelectRowAtIndexPath(sheet->tableView, IndexPath::forRow(partRow, 0));
    settle();
    auto* tabletEditor = qobject_cast<ipad_TransacationEditViewController*>(sheetNavigation->topViewController());
    ASSERT_TRUE(tabletEditor);
    EXPECT_EQ(tabletEditor->form.transaction, splitParent);
}

// Follows one record, the June rent, through search, edit and delete. hasDeleteRecord is watched
// along the way: opening the editor must leave it false, while a save there or a delete in the
// list must set it.
TEST_F(SpendingScreensTest, TheTabletSheetSearchesAtEveryKeystrokeAndOpensTheSearchEditor)
{
    Window tablet(Window::tabletSize(Orientation::Portrait));
    auto* root = new NavigationController(new ViewController);
    tablet.setRootViewController(root);
    tablet.show();
    auto* sheet = new ipad_SearchViewController(session);
    auto* sheetNavigation = new NavigationController(sheet);
    sheetNavigation->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    root->presentModal(sheetNavigation, false);
    settle();
    sheet->searchBar->typeText(QStringLiteral("rent"));
    ASSERT_EQ(shownRows(sheet).size(), 1);
    Transaction* rent = shownRows(sheet).first().first();
    EXPECT_EQ(rent->notes(), QStringLiteral("June rent"));

    sheet->didSelectRowAtIndexPath(sheet->tableView, IndexPath::forRow(0, 0));
    settle();
    auto* editor = qobject_cast<ipad_TransacationEditViewController*>(sheetNavigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("IPAD_SEARCH_EDIT"));
    EXPECT_FALSE(sheet->hasDeleteRecord);
    // Saved a month earlier: back on the results, the row sits in May.
    editor->form.bgdate = at("2015-05-31 09:00:00");
    editor->save();
    settle();
    EXPECT_EQ(sheetNavigation->topViewController(), sheet);
    EXPECT_TRUE(sheet->hasDeleteRecord) << "the editor's save changed records";
    EXPECT_EQ(shownRows(sheet), (QList<QList<Transaction*>>{{rent}}));
    EXPECT_EQ(rent->dateTime().date(), QDate(2015, 5, 31));

    // Cleared by hand, because the editor's save already set it and the next check must show that
    // the swipe delete sets it too.
    sheet->hasDeleteRecord = false;
    sheet->tableView->swipeRow(IndexPath::forRow(0, 0));
    ASSERT_TRUE(sheet->tableView->tapSwipeButton(QStringLiteral("Delete")));
    EXPECT_TRUE(sheet->hasDeleteRecord);
    EXPECT_TRUE(shownRows(sheet).isEmpty()) << "the month's only result took its section with it";
}

namespace {

// Writes pictures for a person to look at. The tests check only that each file could be saved, not
// what it shows.
class SpendingPicturesTest : public SpendingScreensTest
{
protected:
    void SetUp() override
    {
        // Tested before the base SetUp so that a run without the variable builds no data. Skipping
        // in SetUp also keeps the test body from running.
        if (screenshotDir().isEmpty())
            GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
        QDir().mkpath(screenshotDir());
        SpendingScreensTest::SetUp();
        PhoneArt::registerImages();
    }
    // Runs the event loop for at least 300 ms so that running animations can finish, then settles
    // and grabs the widget. The assertion needs a void function, and when it fails it leaves shoot
    // but not the calling test.
    void shoot(QWidget& on, const char* name)
    {
        QElapsedTimer animations;
        animations.start();
        while (animations.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(on.grab().save(path)) << path.toStdString();
    }
};

} // namespace

TEST_F(SpendingPicturesTest, PhoneSpendingDrillDownAndSearch)
{
    openSpending();
    shoot(window, "spending-pie.png");
    spending->dataModuleChange(1);
    shoot(window, "spending-income.png");
    // Back to expenses, since the Food slice opened further down does not exist among the income
    // slices.
    spending->dataModuleChange(0);
    spending->dateTypeShowPanelAction();
    shoot(window, "spending-period-panel.png");
    spending->dateTypeSelBtn(SpendingPeriod::Custom);
    spending->evc_CustomDateBtnPressed(0);
    shoot(window, "spending-custom-range.png");
    spending->evc_CancleBtnPressed();
    spending->showTranBtnAction();
    shoot(window, "spending-list.png");
    // The second press flips back from the list to the chart, whose rows are used next.
    spending->showTranBtnAction();
    for (int i = 0; i < spending->piViewDateArray().size(); ++i)
        if (spending->piViewDateArray().at(i).cName == QLatin1String("Food"))
            spending->didSelectRowAtIndexPath(spending->categorytableview, IndexPath::forRow(i, 0));
    shoot(window, "spending-drill-down.png");
    // The drill-down has to go first so that the spending screen is the one in the later picture.
    // Without animation, the pop is not caught halfway.
    navigation->popToRoot(false);
    // A month with nothing in it: the note alone, no empty pie over it.
    for (int month = 0; month < 3; ++month)
        spending->lastMonthBtnPressed();
    shoot(window, "spending-empty-month.png");

    auto* search = new SearchViewController(session);
    window.setRootViewController(new NavigationController(search));
    settle();
    search->searchBar->typeText(QStringLiteral("food"));
    search->searchBar->pressSearch();
    shoot(window, "search-phone.png");
}

TEST_F(SpendingPicturesTest, TabletSearchSheet)
{
    // Adds the tablet's images to the phone's, which SetUp has already registered.
    TabletArt::registerImages();
    Window tablet(Window::tabletSize(Orientation::Portrait));
    auto* root = new NavigationController(new ViewController);
    tablet.setRootViewController(root);
    tablet.show();
    auto* sheet = new ipad_SearchViewController(session);
    auto* sheetNavigation = new NavigationController(sheet);
    sheetNavigation->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    root->presentModal(sheetNavigation, false);
    settle();
    // Taken before any text is typed, to show the sheet with an empty search.
    shoot(tablet, "search-tablet-all.png");
    sheet->searchBar->typeText(QStringLiteral("groceries"));
    shoot(tablet, "search-tablet-groceries.png");
}
