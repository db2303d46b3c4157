// The tablet's bills module: the totals panel's four layouts, the day popover
// and its payment sheet, month changes, and turning with a popover open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include "BillsScreenFixture.h"
#include "ScreenshotPage.h"
#include "bills/BillCusBtn.h"
#include "bills/BillEditForm.h"
#include "bills/BillEditPanel.h"
#include "kit/TextField.h"
#include "bills/BillTotalsPanel.h"
#include "bills/BillsCell.h"
#include "bills/ipad_BillEditViewController.h"
#include "bills/ipad_BillsViewController.h"
#include "bills/ipad_DateSelBillsViewController.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "screens/TabletArt.h"
#include "screens/TabletBarCheck.h"
#include "services/MoxDate.h"
#include "screens/ModuleFills.h"
#include "services/ZVNormalClass.h"
#include "widgets/MoxView.h"

namespace {

// The module under test lives in a tablet-sized window, and both exist only after showModule() has
// run, so a test makes and saves its bills first and touches the module afterwards.
class ipad_BillsViewControllerTest : public BillsScreenTest
{
protected:
    // Gives the module its frame for the orientation before the window is shown, then fills it and
    // settles, so callers get a module already on display with its lists read. A second call makes
    // a new window and module and points the members at them, so a pointer kept from an earlier
    // call must not be used.
    ipad_BillsViewController* showModule(Orientation orientation = Orientation::Landscape)
    {
        tablet = std::make_unique<Window>(Window::tabletSize(orientation));
        // Both members point at the same object: module is how the tests drive it, while counted
        // keeps the derived type so that its number of fills can be read.
        module = counted = new CountingFills<ipad_BillsViewController>(session);
        tablet->setRootViewController(module);
        module->reSetViewFrameByOrientation(orientation, true, 0);
        tablet->show();
        module->reFlashTableViewData();
        settle();
        return module;
    }
    // Keeps the order of the list, so the ElementsAre checks on the result test the sorting as
    // well as the contents.
    static QStringList names(const QList<BillItemClass>& list)
    {
        QStringList texts;
        for (const BillItemClass& o : list)
            texts.append(o.billRule->name());
        return texts;
    }
    // Takes cents and formats them with zvnc instead of spelling the text out, so the label checks
    // don't depend on a currency sign or separator written here. For example 125000 is the text of
    // 1,250.00.
    QString money(qint64 cents) const { return zvnc.formatterString(Money::fromCents(cents)); }

    std::unique_ptr<Window> tablet;
    ipad_BillsViewController* module = nullptr;
    CountingFills<ipad_BillsViewController>* counted = nullptr;
};

} // namespace

TEST_F(ipad_BillsViewControllerTest, TheTotalsPanelHasALayoutForEachMixOfExpensesAndIncomes)
{
    // Amounts are in cents, and zero decides the layout: two nonzero totals give the three-line
    // background, anything else the two-line one. With both at zero the expense line is the one
    // that stays, so the panel is never left without a line.
    struct Case
    {
        qint64 expenses, incomes;
        const char* background;
        bool expenseLine, incomeLine;
    } cases[] = {
        {5000, 9000, "bill_bottom_3line.png", true, true},
        {5000, 0, "bill_bottom_2line.png", true, false},
        {0, 9000, "bill_bottom_2line.png", false, true},
        {0, 0, "bill_bottom_2line.png", true, false},
    };
    for (const Case& k : cases) {
        const BillTotalsPanel panel = BillTotalsPanel::forTotals(Money::fromCents(k.expenses), Money::fromCents(k.incomes));
        EXPECT_EQ(panel.background, k.background) << k.expenses << " " << k.incomes;
        // A second line adds 36 to the height: 78 for one line, 114 for both.
        EXPECT_EQ(panel.height, k.expenseLine && k.incomeLine ? 114 : 78);
        EXPECT_EQ(panel.showsExpenses, k.expenseLine);
        EXPECT_EQ(panel.showsIncomes, k.incomeLine);
    }

    // Incomes only: the income line keeps its place below the captions' line.
    bill("Salary", "income", "Only Once", "2016-03-25 09:00:00", 2400)->setAmountPaid(2500);
    save();
    showModule();
    // isVisibleTo() asks whether the label would show if accountInnerView did, so the answer is
    // about the panel's own choice and not about what covers or hides the panel.
    EXPECT_FALSE(module->totalExpense->isVisibleTo(module->accountInnerView));
    EXPECT_TRUE(module->totalIncome->isVisibleTo(module->accountInnerView));
    EXPECT_EQ(module->totalIncome->y(), BillTotalsPanel::kIncomeY);
    // The bill is entered in whole units and the labels are checked in cents: 2400 due is 240000,
    // 2500 paid is 250000, and the difference of -100 is -10000.
    EXPECT_EQ(module->totalIncome->text(), money(240000));
    EXPECT_EQ(module->totalIncomePayment->text(), money(250000));
    EXPECT_EQ(module->totalIncomeDue->text(), money(-10000)); // overpaid: due below nothing
    EXPECT_EQ(module->accountPanelView->height(), 78);
}

TEST_F(ipad_BillsViewControllerTest, ADayWithThreeUnpaidBillsOpensAPopoverWhoseRowOpensThePayment)
{
    bill("Rent", "expense", "Only Once", "2016-03-15 09:00:00", 950);
    bill("Water", "expense", "Only Once", "2016-03-15 10:00:00", 45);
    bill("Salary", "income", "Only Once", "2016-03-15 11:00:00", 2400);
    // Paid in full and flagged as paid, on a day of its own: it must appear as the single row of
    // section 1, and its day serves as the one with nothing left to pay.
    BillRule* paid = bill("Phone", "expense", "Only Once", "2016-03-18 09:00:00", 60);
    paid->setAmountPaid(60);
    paid->setHasPaid(true);
    save();
    showModule();
    EXPECT_THAT(names(module->bills.unpaid), testing::ElementsAre("Rent", "Water", "Salary"));
    EXPECT_EQ(module->myTableview->numberOfRowsInSection(1), 1);

    // A day whose bills are all paid opens nothing.
    module->didSelectDate(MoxDate::dateFromNSDate(at("2016-03-18")), true, QRect(0, 0, 86, 72));
    // The presenter holding no popover is the proof here, since the module hands it the one it
    // opens.
    EXPECT_FALSE(shell.presenter().AddPopoverController());

    module->didSelectDate(MoxDate::dateFromNSDate(at("2016-03-15")), true, QRect(172, 102, 86, 72));
    settle();
    // The presenter keeps two things in step: the popover itself and, in pvt(), which kind it is.
    // Both are checked while it is open, and pvt() must be back at 0 once the payment has taken
    // its place.
    Popover* popover = shell.presenter().AddPopoverController();
    ASSERT_TRUE(popover);
    EXPECT_EQ(shell.presenter().pvt(), ipad_BillsViewController::kDayPopover);
    EXPECT_EQ(popover->popoverContentSize(), QSize(320, 300));
    // The popover's content is a navigation controller, and the day's list is the controller on
    // top of it.
    auto* day = qobject_cast<ipad_DateSelBillsViewController*>(
        qobject_cast<NavigationController*>(popover->contentViewController())->topViewController());
    ASSERT_TRUE(day);
    EXPECT_EQ(day->selDateBillsArray.size(), 3);
    // Row 1 of section 0 is the second of the three bills. The longer settle afterwards is needed
    // because the tap has two results, the popover going away and the sheet arriving, and both are
    // checked next.
    ASSERT_TRUE(day->myTableView->tapRow({0, 1}));
    settle(400);
    EXPECT_THAT(root.calls, testing::ElementsAre("presentSheet 502x564"));
    // Passes either when the presenter has let go of the popover or when it still holds one that
    // is no longer visible.
    EXPECT_FALSE(shell.presenter().AddPopoverController() && shell.presenter().AddPopoverController()->isPopoverVisible());
    EXPECT_EQ(shell.presenter().pvt(), 0);
}

TEST_F(ipad_BillsViewControllerTest, MonthArrowsReadTheNextMonthAfterTheIndicatorShows)
{
    // The monthly bill starts in January, so it falls due in March and again in April. Tax is due
    // in April alone, which makes it the sign that the next month has really been read.
    bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 950);
    bill("Tax", "expense", "Only Once", "2016-04-20 09:00:00", 300);
    save();
    showModule();
    EXPECT_THAT(names(module->bills.unpaid), testing::ElementsAre("Rent"));
    // The work comes in two steps: the title and the indicator change within the call, while the
    // lists are read later. The indicator must therefore be checked before settling, and the bills
    // after.
    module->nextMonthBtnPressed();
    EXPECT_TRUE(module->indicatorView->isAnimating());
    EXPECT_EQ(module->titleViewLabel->text(), "April 2016");
    settle(400);
    EXPECT_FALSE(module->indicatorView->isAnimating());
    EXPECT_THAT(names(module->bills.unpaid), testing::ElementsAre("Rent", "Tax"));
    // April holds both bills: 950 + 300 = 1250, or 125000 cents.
    EXPECT_EQ(module->totalExpense->text(), money(125000));
}

TEST_F(ipad_BillsViewControllerTest, TurningWhileOnDisplayClosesWhicheverPopoverIsOpen)
{
    // Starts in portrait, where the list is hidden, so the checks after the loop can show that
    // turning brought it back.
    showModule(Orientation::Portrait);
    EXPECT_TRUE(module->isV);
    EXPECT_FALSE(module->myTableview->isVisibleTo(module->view()));
    // Each level is tried alone, so a level that turning forgets to close fails on its own pass.
    for (ShellPresenter::Level level : {ShellPresenter::FirstLevel, ShellPresenter::SecondLevel, ShellPresenter::ThirdLevel}) {
        auto* popover = new Popover(new ViewController, module);
        // The presenter has to hold the popover at this level, because closing on a turn is tested
        // through what the presenter holds and not through the module's children.
        shell.presenter().hold(level, popover);
        popover->presentPopoverFromRect(QRect(10, 10, 20, 20), module->view(), Popover::ArrowDirectionUp);
        ASSERT_TRUE(popover->isPopoverVisible());
        // The second argument tells the module whether it is on display. This first call already
        // puts it in landscape, so the closing that follows comes from that argument and not from
        // a change of orientation.
        module->reSetViewFrameByOrientation(Orientation::Landscape, false, 0);
        EXPECT_TRUE(popover->isPopoverVisible()) << "not on display: left open";
        module->reSetViewFrameByOrientation(Orientation::Landscape, true, 0);
        settle(400);
        EXPECT_FALSE(popover && popover->isPopoverVisible());
        // Empties the level, so the next pass starts with nothing held from this one.
        shell.presenter().hold(level, nullptr);
    }
    EXPECT_FALSE(module->isV);
    EXPECT_TRUE(module->myTableview->isVisibleTo(module->view()));
    EXPECT_TRUE(module->accountView->isVisibleTo(module->view()));
}

TEST_F(ipad_BillsViewControllerTest, PicturesInBothOrientations)
{
    // Pictures are made on request only: without a folder the test is skipped, not failed.
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
    QDir().mkpath(screenshotDir());
    // Done before the first module is built, so that the images are there when it is drawn.
    TabletArt::registerImages();
    bill("Rent", "expense", "Monthly", "2016-01-01 09:00:00", 950);
    bill("Gym", "expense", "Weekly", "2016-02-03 08:00:00", 20);
    BillRule* phone = bill("Phone", "expense", "Only Once", "2016-03-08 09:00:00", 60);
    // Only 25 of the 60 is paid, yet the bill is flagged as paid: the amount and the flag are set
    // separately.
    phone->setAmountPaid(25);
    phone->setHasPaid(true);
    bill("Salary", "income", "Monthly", "2016-01-25 09:00:00", 2400);
    bill("Water", "expense", "Only Once", "2016-03-16 09:00:00", 45.5);
    BillRule* saving = bill("Saving", "transfer", "Monthly", "2016-01-28 09:00:00", 200);
    // A transfer needs both of its accounts, unlike the expense and income bills above.
    saving->setFromAccount(checking);
    saving->setToAccount(savings);
    save();
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        showModule(orientation);
        const QString name = orientation == Orientation::Landscape ? "bills-tablet-landscape.png"
                                                                   : "bills-tablet-portrait.png";
        settle(400);
        ASSERT_TRUE(tablet->grab().save(QDir(screenshotDir()).filePath(name)));
    }
    // The loop ends with portrait, so module and tablet are the portrait ones and the day's
    // picture is taken in that orientation. Water is due on this day and unpaid, which gives the
    // day something to open.
    module->didSelectDate(MoxDate::dateFromNSDate(at("2016-03-16")), true, QRect(258, 174, 86, 72));
    settle(400);
    ASSERT_TRUE(tablet->grab().save(QDir(screenshotDir()).filePath("bills-tablet-day.png")));
}

TEST_F(ipad_BillsViewControllerTest, TheAddSheetAndARowsDetailButtonOpenTheEditorAsASheet)
{
    bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 950);
    save();
    showModule();
    module->addBtnPressed();
    settle();
    // Exactly one sheet may be open, since the next line taps the first one it finds.
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Income Reminder"));
    settle();
    // The fixture's root records what is presented, newest last. Each entry is a navigation
    // controller with the editor on top, so back() is the sheet just opened.
    ASSERT_EQ(root.sheets.size(), 1u);
    auto* added = qobject_cast<ipad_BillEditViewController*>(
        static_cast<NavigationController*>(root.sheets.back().get())->topViewController());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->form.typeOftodo, BillEditForm::kIpadAdd);
    // The module's sheets carry the tablet bar with its shadow line.
    EXPECT_TRUE(showsTabletBarWithShadow(added->navigationController()->navigationBar()));

    // The static cast can't notice a cell of another type, so the check below catches only a
    // missing row.
    auto* row = static_cast<BillsCell*>(module->myTableview->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(row);
    row->detailButton->click();
    settle();
    ASSERT_EQ(root.sheets.size(), 2u);
    auto* edited = qobject_cast<ipad_BillEditViewController*>(
        static_cast<NavigationController*>(root.sheets.back().get())->topViewController());
    ASSERT_TRUE(edited);
    // The same editor class serves both ways in, and typeOftodo is what tells a new bill from a
    // change to an existing one.
    EXPECT_EQ(edited->form.typeOftodo, BillEditForm::kIpadEdit);
    EXPECT_THAT(root.calls, testing::ElementsAre("presentSheet 502x564", "presentSheet 502x564"));
}

// Saved anywhere, the module on display shows it after one fill: a new bill,
// a payment moving a row to "Paid", a new due date taking a row out of the
// month, a delete, and a rollback taking back what the module had read.
TEST_F(ipad_BillsViewControllerTest, TheModuleFollowsTheStoreWithOneFillPerChange)
{
    BillRule* rent = bill("Rent", "expense", "Only Once", "2016-03-05 09:00:00", 100);
    save();
    showModule();
    // From here on a save reaches the module without the test asking for a fill. It needs the
    // module to exist already, so it comes after showModule().
    FollowingRoot following(context, *module);
    // Showing the module has filled it already, so later counts are taken relative to this one.
    const int fills = counted->fills;

    BillRule* gym = bill("Gym", "expense", "Only Once", "2016-03-20 09:00:00", 30);
    save();
    EXPECT_THAT(names(module->bills.unpaid), testing::ElementsAre("Rent", "Gym"));
    EXPECT_EQ(module->myTableview->numberOfRowsInSection(0), 2);
    // 100 + 30 = 130, or 13000 cents.
    EXPECT_EQ(module->totalExpense->text(), money(13000));
    EXPECT_EQ(counted->fills, fills + 1);

    // Two changed values and one save must still make one fill, which the count further down would
    // show.
    rent->setHasPaid(true);
    rent->setAmountPaid(100);
    save();
    EXPECT_THAT(names(module->bills.unpaid), testing::ElementsAre("Gym"));
    EXPECT_THAT(names(module->bills.paid), testing::ElementsAre("Rent"));
    EXPECT_EQ(module->totalExpensePayment->text(), money(10000));

    gym->setStartDate(at("2016-04-20 09:00:00"));
    save();
    EXPECT_TRUE(module->bills.unpaid.isEmpty());
    EXPECT_EQ(module->myTableview->numberOfRowsInSection(0), 0);

    // Rent was the last bill left in March, Gym having moved to April, so the notice for an empty
    // month must appear.
    context.deleteObject(rent);
    save();
    EXPECT_TRUE(module->bills.paid.isEmpty());
    EXPECT_FALSE(module->noRecordView->isHidden());
    // Four saves since the baseline: Gym added, Rent paid, Gym moved, Rent deleted.
    EXPECT_EQ(counted->fills, fills + 4);

    // An unsaved due date read by the month arrows goes with the rollback.
    gym->setStartDate(at("2016-03-25 09:00:00"));
    // Going to April and back makes the module read March again with the unsaved date in place, so
    // Gym is listed. The rollback puts the date back to 20 April, and March must empty without a
    // save or another press.
    module->nextMonthBtnPressed();
    settle();
    module->lastMonthBtnPressed();
    settle();
    ASSERT_THAT(names(module->bills.unpaid), testing::ElementsAre("Gym"));
    context.rollback();
    EXPECT_TRUE(module->bills.unpaid.isEmpty());
    EXPECT_FALSE(module->noRecordView->isHidden());
}

// The editor knows nothing of the module: its save fills the module once.
TEST_F(ipad_BillsViewControllerTest, AnEditorSavedFromTheModuleFillsItOnce)
{
    bill("Rent", "expense", "Only Once", "2016-03-05 09:00:00", 950);
    save();
    showModule();
    FollowingRoot following(context, *module);
    auto* row = static_cast<BillsCell*>(module->myTableview->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(row);
    row->detailButton->click();
    settle();
    ASSERT_EQ(root.sheets.size(), 1u);
    auto* editor = qobject_cast<ipad_BillEditViewController*>(
        static_cast<NavigationController*>(root.sheets.back().get())->topViewController());
    ASSERT_TRUE(editor);
    editor->view();
    // The amount row is tapped before anything is typed into its field.
    editor->panel()->tapRow(BillEditForm::kAmountRow);
    editor->panel()->amountText->typeText(QStringLiteral("0")); // 950.00 becomes 9,500.00
    // The typed digit is appended to the cents: 95000 x 10 + 0 = 950000.
    ASSERT_EQ(editor->form.amountNum, Money::fromCents(950000));
    // Counted after the editor is open and edited, so the one fill expected below belongs to the
    // save alone.
    const int fills = counted->fills;
    editor->save();
    settle();
    EXPECT_EQ(counted->fills, fills + 1);
    EXPECT_EQ(module->totalExpense->text(), money(950000));
}
