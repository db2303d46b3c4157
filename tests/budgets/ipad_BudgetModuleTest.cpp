/*
 * Runs the tablet's budget module inside a window and checks what its panels show, which sheets
 * and popovers it opens, and what ends up in the store. A test usually seeds budgets and expenses,
 * has the fixture build the module over them, then acts by tapping rows, calling the module's
 * actions or clicking at real window positions. Results are read from the module's state, its
 * widgets, the shell's first popover slot, the recorded root calls and the store context. Seeding
 * and the choice of style normally come before the module is built; later changes need a reload or
 * a settle() before the module is read again.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "AmountFieldProbe.h"
#include "BudgetScreenFixture.h"
#include "DrawnTexts.h"
#include "RefusedWrites.h"
#include "WindowClicks.h"
#include "budgets/TransferViewController.h"
#include "budgets/ipad_BudgetEditViewController_New.h"
#include "budgets/ipad_BudgetCells.h"
#include "budgets/ipad_BudgetHistoryPanel.h"
#include "budgets/ipad_BudgetPopovers.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/FittedText.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationItem.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Setting.h"
#include "screens/common/ipad_ExpenseCell.h"
#include "services/BudgetFigures.h"
#include "widgets/ClearCusBtn.h"

namespace {

// Holds one live module at a time, hosted in a 1024 x 768 window. The pointers that module()
// returns are borrowed from screen, so a further module() call makes the earlier ones, and the
// rows and panels reached through them, unusable.
class TabletBudgetModuleTest : public BudgetScreenTest
{
protected:
    ipad_BudgetViewController* module(Orientation orientation = Orientation::Landscape)
    {
        // The new module is built before the assignment destroys the old one, so for a moment both
        // exist. Tests that go through several orientations or styles rely on this replacement to
        // start each case with a fresh screen.
        screen = std::make_unique<ipad_BudgetViewController>(session);
        // The frames are laid out and the figures loaded before the view is put into the window,
        // so its first display already has the orientation asked for. settle() then lets pending
        // work finish before the caller reads geometry or text.
        screen->reSetViewFrameByOrientation(orientation, true, 0.5);
        screen->reloadNow();
        screen->view()->setParent(&window);
        window.show();
        screen->view()->show();
        settle();
        return screen.get();
    }
    void TearDown() override
    {
        // The view is taken out of the window's child tree first, because a Qt parent deletes the
        // children it still has. The check is needed as a test may already have reset screen, as
        // the style switch test does.
        if (screen)
            screen->view()->setParent(nullptr);
        BudgetScreenTest::TearDown();
    }
    // Two monthly budgets: Auto 300 from February and Dining 250 from January. In March, Auto has
    // 85.40, filed under its child "Auto: Gas", and Dining has 190; Dining also has 20 in
    // February, so paging back by a month shows something different. The recount comes last, once
    // every expense is in. Dining is created first but lists second, which lets tests see that
    // rows go by name.
    void oldLedger()
    {
        dining = oldStyle("Dining", 250, "Monthly", "2026-01-01");
        auto_ = oldStyle("Auto", 300, "Monthly", "2026-02-01");
        spend("expense", 85.40, "2026-03-03 08:10:00", "Auto: Gas", "Fuel Stop");
        spend("expense", 190, "2026-03-05 19:30:00", "Dining", "Bistro 42");
        spend("expense", 20, "2026-02-05 19:30:00", "Dining", "Bistro 42");
        recountAndSave();
    }
    // Opens a popover with the code in the shell's first slot, as the
    // module's own popovers do.
    Popover* openPopover(int code)
    {
        // The content is a bare ViewController whatever the code, so a rotation that closes one
        // popover and keeps another can be told apart only by the code marked below and the flag
        // passed to the rotation.
        auto* popover = new Popover(new ViewController, screen.get());
        shell.presenter().hold(ShellPresenter::FirstLevel, popover);
        shell.presenter().markKindShown(code);
        popover->presentPopoverFromRect(QRect(10, 10, 10, 10), screen->view(), Popover::ArrowDirectionUp);
        return popover;
    }

    // Members are destroyed in reverse order: the follower goes before screen, which its lambda
    // reads, and screen goes before the window that hosts its view.
    Window window{QSize(1024, 768)};
    std::unique_ptr<ipad_BudgetViewController> screen;
    // The follower looks the module up through the lambda at the time it needs it, so it keeps
    // working when module() replaces the screen, and it gets null before the first module() call.
    std::unique_ptr<StoreFollower> rootScreen = followAsTheRootDoes(context, [this] { return screen.get(); });
    // These two are set by oldLedger() and stay null in tests that seed their budgets another way.
    BudgetTemplate* dining = nullptr;
    BudgetTemplate* auto_ = nullptr;
};

TEST_F(TabletBudgetModuleTest, OldStyleListsBudgetsWithTheirCurrentPeriodAndHistory)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    ASSERT_EQ(m->state.budgetArray.size(), 2);
    // Both budgets have a period that covers today. Two such budgets are what the transfer button
    // needs; the test with a single budget finds it disabled.
    EXPECT_EQ(m->state.currentBudgetItem, 2);
    EXPECT_TRUE(m->listPanel.transferButton->isEnabled());
    EXPECT_EQ(m->listPanel.leftTableView->numberOfRowsInSection(0), 2);
    // Auto is first by name: its period holds the child's fuel.
    auto* row = static_cast<ipad_BudgetCell*>(m->listPanel.leftTableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameLabel->text(), QStringLiteral("Auto"));
    EXPECT_EQ(row->spentLabel->text(), zvnc.formatterString(Money::fromAmount(85.40)));
    EXPECT_EQ(row->cycleLabel->text(), QStringLiteral("Monthly"));
    EXPECT_TRUE(row->hasBackgroundArt());

    // Dining: January, February, March (current) and later: the middle panel
    // shows March with February on the left.
    m->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0));
    EXPECT_EQ(m->state.indexOfBudgetArray, 1);
    // Dining's periods start in January, so January is 0, February 1 and March 2; the current
    // month cannot come earlier in the list than 2.
    ASSERT_GE(m->state.indexOfHistoryArray, 2);
    EXPECT_TRUE(m->periodPanel.subRightView2->isVisibleTo(m->view()));
    EXPECT_TRUE(m->periodPanel.subRightView1->isVisibleTo(m->view()));
    // 190 is March's Bistro expense by itself. The 20 spent in February belongs to the period
    // before and must not be added in.
    EXPECT_EQ(m->periodPanel.subRightView2->usedAmount->text(), zvnc.formatterString(Money::fromAmount(190)));
    EXPECT_EQ(m->periodPanel.budgetNameString->text(), QStringLiteral("Dining"));
    EXPECT_EQ(m->periodPanel.cycleTypeAndAmount->text(), QStringLiteral("Monthly: ") + zvnc.formatterString(Money::fromAmount(250)));
    EXPECT_EQ(m->periodPanel.rolloverType->text(), QStringLiteral("Rollover: On"));
    // The transaction list follows the middle panel's period, so it holds March's single expense
    // and, after paging back, February's single 20.
    ASSERT_EQ(m->state.dataSouceList.size(), 1);

    // Paging back shows February's transaction.
    m->historyLeftBtnAction();
    ASSERT_EQ(m->state.dataSouceList.size(), 1);
    EXPECT_EQ(m->state.dataSouceList[0].transaction->amount(), 20);
}

// The list's Budget and Available totals at their widest, under a sign of
// several letters and overspent: the two stand a readable gap apart, not read
// as one sum ("19,999,999.98 - ل.د 19,999,999.98").
TEST_F(TabletBudgetModuleTest, TheListsTotalsStandApartAtTheirWidest)
{
    // The currency is set in the settings first and then handed to the formatter, so that every
    // amount written from here on carries the long sign.
    session.settings->setCurrency(QStringLiteral("ل.د - Libyan Dinar"));
    zvnc.setCurrenyStrBySettings(session.settings);
    // Two budgets of 9,999,999.99 make a total of 19,999,999.98. Four expenses of the same size
    // make 39,999,999.96 spent, which leaves -19,999,999.98 available: the total and the available
    // figure are equally long, and the second has a minus as well.
    oldStyle("Auto", 9999999.99, "Monthly", "2026-03-01");
    oldStyle("Dining", 9999999.99, "Monthly", "2026-03-01");
    spend("expense", 9999999.99, "2026-03-03 08:10:00", "Auto");
    spend("expense", 9999999.99, "2026-03-04 08:10:00", "Auto");
    spend("expense", 9999999.99, "2026-03-05 08:10:00", "Dining");
    spend("expense", 9999999.99, "2026-03-06 08:10:00", "Dining");
    recountAndSave();
    ipad_BudgetViewController* m = module();
    // Makes sure the available figure really is in its overspent form, with the minus. Without it
    // the gap check would pass on a shorter text and prove nothing about the widest case.
    ASSERT_TRUE(m->listPanel.availLabel->text().contains(QLatin1String("- ")));
    const QStringList faults = screenTextFaults(m->listPanel.leftViewBG_Old, TextCheck::Gap);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TabletBudgetModuleTest, OneCurrentBudgetCannotTransferAndEmptyListShowsItsNote)
{
    // Nothing is seeded yet, so this is the module's empty state: the note shows, the edit button
    // is hidden, and the period panel's title falls back to a general one.
    ipad_BudgetViewController* m = module();
    EXPECT_TRUE(m->state.budgetArray.isEmpty());
    EXPECT_TRUE(m->listPanel.noRecordViewLeft->isVisibleTo(m->view()));
    EXPECT_FALSE(m->listPanel.editBudgetModuleBtn->isVisibleTo(m->view()));
    EXPECT_EQ(m->periodPanel.budgetNameString->text(), QStringLiteral("All budgets"));

    oldStyle("Dining", 250, "Monthly", "2026-01-01");
    // The budget was added behind the module's back and no settle() follows, so the reload is
    // asked for directly. One current budget is enough to remove the note but leaves no second
    // budget to transfer to.
    m->reloadNow();
    EXPECT_FALSE(m->listPanel.transferButton->isEnabled());
    EXPECT_FALSE(m->listPanel.noRecordViewLeft->isVisibleTo(m->view()));
}

TEST_F(TabletBudgetModuleTest, RecurringTransactionIsDeletedOnlyAfterRemove)
{
    oldLedger();
    Transaction* repeat = spend("expense", 12, "2026-03-06 09:00:00", "Dining", "Bakery");
    // The recurring type is what sets this expense apart from the Bistro one in the same list:
    // deleting it has to ask first, while the other goes without a question.
    repeat->setRecurringType(QStringLiteral("Weekly"));
    ASSERT_TRUE(context.save());
    ipad_BudgetViewController* m = module();
    m->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0));
    ASSERT_EQ(m->state.dataSouceList.size(), 2);
    // The row is found by comparing pointers, so the test does not depend on how the list orders
    // its expenses.
    const int row = m->state.dataSouceList[0].transaction == repeat ? 0 : 1;

    ASSERT_TRUE(m->periodPanel.rightTableView->swipeRow(IndexPath::forRow(row, 0)));
    ASSERT_TRUE(m->periodPanel.rightTableView->tapSwipeButton(QStringLiteral("Delete")));
    // QList::value(0) gives a null pointer when no sheet is open, so a missing question fails the
    // assertion below instead of reading past the end of the list.
    ActionSheet* question = ActionSheet::openSheets().value(0);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(),
              QStringLiteral("This will also delete all its future transactions. Are you sure you want to do this?"));
    question->tapButton(question->destructiveButtonIndex() + 1); // Cancel
    settle();
    // Cancel has to leave the expense in the store, not just in the list, so the store is fetched
    // afresh.
    EXPECT_EQ(context.fetch<Transaction>().count(repeat), 1);

    ASSERT_TRUE(m->periodPanel.rightTableView->swipeRow(IndexPath::forRow(row, 0)));
    ASSERT_TRUE(m->periodPanel.rightTableView->tapSwipeButton(QStringLiteral("Delete")));
    question = ActionSheet::openSheets().value(0);
    ASSERT_NE(question, nullptr);
    question->tapButton(question->destructiveButtonIndex());
    settle();
    // count() compares pointer values and does not look inside the object, so it can be used on an
    // expense that has just been deleted.
    EXPECT_EQ(context.fetch<Transaction>().count(repeat), 0);
    EXPECT_EQ(m->state.dataSouceList.size(), 1);

    // A one-time transaction goes at once.
    ASSERT_TRUE(m->periodPanel.rightTableView->swipeRow(IndexPath::forRow(0, 0)));
    // No settle() follows the tap here: the list must be empty as soon as the button has been
    // handled, with no sheet waiting for an answer.
    ASSERT_TRUE(m->periodPanel.rightTableView->tapSwipeButton(QStringLiteral("Delete")));
    EXPECT_TRUE(ActionSheet::openSheets().isEmpty());
    EXPECT_TRUE(m->state.dataSouceList.isEmpty());
}

TEST_F(TabletBudgetModuleTest, OldBudgetIsDeletedOnlyInEditMode)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    // It does not matter which of the two steps is refused: either the swipe does not open or
    // there is no Delete to tap. The count below then confirms that both budgets are still there.
    EXPECT_FALSE(m->listPanel.leftTableView->swipeRow(IndexPath::forRow(0, 0)) &&
                 m->listPanel.leftTableView->tapSwipeButton(QStringLiteral("Delete")));
    EXPECT_EQ(m->state.budgetArray.size(), 2);
    EXPECT_FALSE(m->listPanel.leftTableView->tapAccessory(IndexPath::forRow(0, 0))) << "no detail button outside edit mode";
    m->listPanel.editBudgetModuleBtn->click();
    EXPECT_EQ(m->listPanel.editBudgetModuleBtn->text(), QStringLiteral("Done"));
    // In edit mode a row's detail button opens the budget's editor.
    ASSERT_TRUE(m->listPanel.leftTableView->tapAccessory(IndexPath::forRow(1, 0)));
    // The detail button must have led to exactly one call on the root, the sheet. Comparing the
    // whole list also catches an extra call.
    EXPECT_EQ(root.calls, QStringList({QStringLiteral("presentSheet 502x564")}));
    // In edit mode the deletion takes two steps: the row's editing control brings out the Delete
    // button, and that button removes the budget. The outcome is judged by the list size, which
    // drops from 2 to 1.
    ASSERT_TRUE(m->listPanel.leftTableView->tapEditingControl(IndexPath::forRow(0, 0)));
    m->listPanel.leftTableView->tapSwipeButton(QStringLiteral("Delete"));
    EXPECT_EQ(m->state.budgetArray.size(), 1);
    // Auto was row 0 and was the one removed, so Dining moves up and index 0 now means Dining.
    EXPECT_EQ(m->state.indexOfBudgetArray, 0);
}

// Where a tap on the row reaches its accessory.
QRect accessoryArea(const TableViewCell* cell)
{
    // Asks the cell about every one of its pixels and unites those it gives to the accessory, so
    // the area is the one taps really use. Uniting with a null rectangle gives the other
    // rectangle, so the first hit starts the area. With no hit the result stays empty, which
    // callers have to check.
    QRect area;
    for (int y = 0; y < cell->height(); ++y)
        for (int x = 0; x < cell->width(); ++x)
            if (cell->partAt(QPoint(x, y)) == TableViewCell::Part::Accessory)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The button that edits a budget, in edit mode or on a new-style row, keeps
// clear of the bar, labels and marks that the row holds in place (they stay
// put when the content view moves over for the edit controls).
TEST_F(TabletBudgetModuleTest, BudgetRowsEditButtonsKeepClearOfTheirBarsAndLabels)
{
    struct Case
    {
        const char* name;
        bool newStyle;
        Orientation orientation;
    };
    const Case cases[] = {
        {"old style, landscape list in edit mode", false, Orientation::Landscape},
        {"old style, portrait list in edit mode", false, Orientation::Portrait},
        {"new style, landscape", true, Orientation::Landscape},
        {"new style, portrait", true, Orientation::Portrait},
    };
    // Both kinds of budget are put in the same store, and the style setting then decides which
    // kind a case shows. That way all four cases run on one ledger.
    oldLedger();
    newStyle({{"Books", 50}, {"Home", 200}});
    spend("expense", 260, "2026-03-04 10:00:00", "Home", "Hardware Store");
    ASSERT_TRUE(context.save());
    for (const Case& c : cases) {
        // The style has to be set before module() builds the screen, which comes up in the style
        // it finds.
        session.settings->setBudgetNewStyle(c.newStyle);
        ipad_BudgetViewController* m = module(c.orientation);
        TableViewCell* cell = nullptr;
        const QWidget* button = nullptr;
        // The area to keep free, in the cell's own coordinates. A new-style row has a real button
        // whose geometry serves; an old-style row shows no such widget here, so its area is found
        // by hit testing and button stays null.
        QRect control;
        if (c.newStyle) {
            auto* row = static_cast<ipad_BudgetCell_New*>(m->monthPanel.leftTableView_New->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
            ASSERT_NE(row, nullptr) << c.name;
            cell = row;
            button = row->editbutton;
            control = button->geometry();
        } else {
            TableView* list = m->listPanel.leftTableView;
            if (c.orientation == Orientation::Portrait) {
                // In portrait the old style's list is not in the module's left panel but in a
                // popover, so it has to be opened, and edit mode is switched on in the popover's
                // own controller.
                m->showBudgetListBtn_VAction();
                auto* popover = popoverScreen<ipad_BudgetViewController_V>(shell);
                ASSERT_NE(popover, nullptr) << c.name;
                popover->setEditing(true);
                list = popover->myTableView;
            } else {
                m->listPanel.editBudgetModuleBtn->click();
            }
            settle();
            cell = list->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
            ASSERT_NE(cell, nullptr) << c.name;
            control = accessoryArea(cell);
        }
        // An empty rectangle intersects nothing, so without this assertion every overlap check
        // below would pass without having tested anything.
        ASSERT_FALSE(control.isEmpty()) << c.name;
        EXPECT_TRUE(cell->rect().contains(control)) << c.name;
        // Direct children have their geometry in the cell's coordinates, the same as control, so
        // the two can be compared as they are. The content view is skipped because it spans the
        // row, and the button because it would overlap itself.
        for (QWidget* own : cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (own == cell->contentView() || own == button || !own->isVisibleTo(cell))
                continue;
            EXPECT_FALSE(own->geometry().intersects(control))
                << c.name << ": " << own->metaObject()->className() << " at " << own->geometry().x() << ", "
                << own->geometry().y() << " under the edit button at " << control.x();
        }
        // The portrait list is closed before the loop goes on, since the next case replaces the
        // module the popover belongs to.
        if (shell.presenter().AddPopoverController())
            shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
    }
}

TEST_F(TabletBudgetModuleTest, NewStyleMonthsRowsAndTotalBar)
{
    session.settings->setBudgetNewStyle(true);
    // The budgets are made with the clock in February and looked at in March. This gives the
    // module an earlier month to page back to, which the presses further down depend on.
    Clock::setFixedNow(at("2026-02-20 09:00:00"));
    newStyle({{"Books", 50}, {"Home", 200}});
    Clock::setFixedNow(at("2026-03-10 14:25:00"));
    spend("expense", 260, "2026-03-04 10:00:00", "Home", "Hardware Store");
    spend("expense", 12.5, "2026-03-08 10:00:00", "Books", "Book Nook");
    ASSERT_TRUE(context.save());
    ipad_BudgetViewController* m = module();
    ASSERT_TRUE(m->isNewBudgetStyle);
    ASSERT_EQ(m->state.budgetArray.size(), 2);
    EXPECT_TRUE(m->monthPanel.transferButton_NS->isEnabled());
    EXPECT_EQ(m->monthPanel.dateTitleLabel->text(), QStringLiteral("Mar, 2026"));
    EXPECT_EQ(m->monthPanel.totalLabel_NS->text(), zvnc.formatterString(Money::fromAmount(250)));
    // Spent 272.50 of 250: blue to 250 / 272.5 of the bar, red after.
    EXPECT_NEAR(m->monthPanel.leftbg->width(), 250 / 272.5 * 390 - 10, 1);
    // 260 and 12.50 make the 272.50 spent. The blue part works out as 250 / 272.5 * 390 - 10,
    // about 348, and may be off by one for rounding. The 22.50 over budget must leave some width
    // for the red part.
    EXPECT_GT(m->monthPanel.rightbg->width(), 0);

    auto* home = static_cast<ipad_BudgetCell_New*>(m->monthPanel.leftTableView_New->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->nameLabel->text(), QStringLiteral("Home"));
    // Despite the label's name, the figure is what is left: 200 less 260 is -60.
    EXPECT_EQ(home->spentLabel->text(), zvnc.formatterString(Money::fromAmount(-60)));
    EXPECT_EQ(home->editbutton->x(), 600);

    m->monthPanel.leftTableView_New->tapRow(IndexPath::forRow(1, 0));
    // Choosing Home narrows the transactions to its own, so the Books expense is left out.
    ASSERT_EQ(m->state.dataSouceList.size(), 1);

    // An expense reads as one in either style: not in the green of money in.
    auto* hardware =
        static_cast<ipad_ExpenseCell_NS*>(m->monthRowsPanel.rightTableView_New->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(hardware, nullptr);
    EXPECT_EQ(hardware->spentLabel->palette().color(QPalette::WindowText), QColor(32, 115, 207));

    // The month index counts from the current month: 0 is March, -1 February and 1 April. February
    // is where the budgets begin, so there the back button is hidden and a further press changes
    // nothing.
    m->lastMonthBtnPressed();
    EXPECT_EQ(m->state.dateTitleIndex, -1);
    EXPECT_FALSE(m->monthPanel.leftBtn->isVisibleTo(m->view()));
    EXPECT_EQ(m->monthPanel.dateTitleLabel->text(), QStringLiteral("Feb, 2026"));
    EXPECT_TRUE(m->state.dataSouceList.isEmpty());
    m->lastMonthBtnPressed(); // nothing further back
    EXPECT_EQ(m->state.dateTitleIndex, -1);
    // Two presses lead from -1 over 0 to 1, which is April. The forward button is hidden there, so
    // one month past the current one is the far end.
    m->nextMonthBtnPressed();
    m->nextMonthBtnPressed();
    EXPECT_EQ(m->state.dateTitleIndex, 1);
    EXPECT_FALSE(m->monthPanel.rightBtn->isVisibleTo(m->view()));

    // Turned to portrait the rows take the wide art and button place.
    m->reSetViewFrameByOrientation(Orientation::Portrait, true, 0.5);
    settle();
    // The row is fetched again after the turn instead of reusing the landscape pointer, as the
    // table may have laid out or replaced its cells.
    home = static_cast<ipad_BudgetCell_New*>(m->monthPanel.leftTableView_New->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->editbutton->x(), 630);
    // In portrait the transactions have no table beside the months; there, tapping a budget opens
    // them in a popover.
    EXPECT_FALSE(m->monthRowsPanel.rightTableView_New->isVisibleTo(m->view()));
}

TEST_F(TabletBudgetModuleTest, RotationClosesTheModulesPopoversByCode)
{
    oldLedger();
    module();
    struct Case
    {
        int code;
        bool current;
        bool closes;
    };
    // Code 7 is tried with the module on display and without, and closes both times. Code 6 is
    // tried both ways too and closes only with the module on display. Code 5 is the
    // counterexample: it stays open even though the module shows.
    for (const Case c : {Case{7, false, true}, Case{7, true, true}, Case{6, true, true}, Case{6, false, false},
                         Case{5, true, false}}) {
        Popover* popover = openPopover(c.code);
        screen->reSetViewFrameByOrientation(Orientation::Portrait, c.current, 0.5);
        settle();
        EXPECT_EQ(!popover->isPopoverVisible(), c.closes) << c.code << " " << c.current;
        // A popover that survived is closed by hand, so that the next case starts without one on
        // screen.
        if (popover->isPopoverVisible())
            popover->dismissPopoverAnimated(false);
        // Turns back without counting the module as shown, so that every case begins in landscape
        // and the turn to portrait under test is a real change.
        screen->reSetViewFrameByOrientation(Orientation::Landscape, false, 0.5);
    }
}

TEST_F(TabletBudgetModuleTest, TapsOpenTheEditorsInTheModuleSheet)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    m->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0));
    // The root records its calls in order, so the list compared below also fixes which tap led to
    // which sheet. The transaction row comes first, and its sheet is the one with a stated place;
    // the other two are asked for by size alone.
    m->periodPanel.rightTableView->tapRow(IndexPath::forRow(0, 0));
    m->setUpBtnAction();
    m->addNewBudgetBtnAction();
    const QString sheet = QStringLiteral("presentSheet 502x564");
    EXPECT_EQ(root.calls, QStringList({sheet + QStringLiteral(" at the landscape place"), sheet, sheet}));
}

} // namespace

namespace {

TEST_F(TabletBudgetModuleTest, PeriodAmountPopoverSavesWithTheBudgetRecounted)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    m->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0)); // Dining
    // The argument chooses the panel whose period is edited: 0 is the middle one, 1 the right one.
    // With Dining just chosen, the middle panel shows March.
    m->historyDetailBtnAction(0);
    ASSERT_TRUE(shell.presenter().AddPopoverController());
    // qobject_cast gives null for another type, so each assertion checks both that there is a
    // screen and that it is of the expected kind.
    auto* navigation = qobject_cast<NavigationController*>(shell.presenter().AddPopoverController()->contentViewController());
    ASSERT_TRUE(navigation);
    auto* editor = qobject_cast<BudgetHistoryEditViewController*>(navigation->topViewController());
    ASSERT_TRUE(editor);
    BudgetItem* march = BudgetFigures::currentPeriod(dining, Clock::now());
    EXPECT_EQ(editor->budgetHistroy, march);

    EXPECT_EQ(editor->amountText->text(), QStringLiteral("250.00")) << "the period's amount, ready to type over";
    // The field is emptied first because typed digits are added to what stands there.
    editor->amountText->setText(QString()); // as if the user deleted it
    editor->amountText->typeText(QStringLiteral("0"));
    // A zero amount is refused: the user gets a note and the stored 250 stays as it was.
    editor->save();
    EXPECT_EQ(notices.notes, QStringList({QStringLiteral("Note")}));
    EXPECT_EQ(march->amount(), 250);

    editor->amountText->setText(QString());
    // Typed digits fill the field from the cents up, so the keys 30000 mean 300.00 and not 30,000.
    editor->amountText->typeText(QStringLiteral("30000"));
    editor->save();
    settle();
    EXPECT_EQ(march->amount(), 300);
    // Nothing may be left unsaved in the context: the period's new amount and the recounted
    // figures have to be stored together. The middle panel must show the new total too.
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(m->periodPanel.subRightView2->totalAmount->text(), zvnc.formatterString(Money::fromAmount(300)));
}

// Pasted "1e300", "inf" or "-5" once reached the period; the field now reads
// every text as the other amount fields do.
TEST_F(TabletBudgetModuleTest, PeriodAmountFollowsTheAmountRuleUnderRealClicksAndKeys)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    m->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0)); // Dining
    m->historyDetailBtnAction(0);
    auto* editor = popoverScreen<BudgetHistoryEditViewController>(shell);
    ASSERT_NE(editor, nullptr);
    // The period is taken from the editor before anything is typed, so the stored amount can be
    // read directly from the model afterwards.
    BudgetItem* march = editor->budgetHistroy;
    ASSERT_TRUE(march);

    AmountFieldProbe probe(editor->amountText);
    // The probe puts the field through a shared series of inputs and returns what it read at each
    // step. Comparing that with the expected steps holds this field to the same rule as any other
    // the probe is used on.
    EXPECT_EQ(probe.walkThroughTheRule(), AmountFieldProbe::ruleSteps());
    // Selecting everything makes the paste replace whatever the walk left in the field. Pasted
    // text is read as a written number, so 75 becomes 75.00, whereas the same digits typed would
    // count as cents.
    probe.selectAll();
    probe.paste(QStringLiteral("75"));
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("75.00"));
    editor->save();
    settle();
    EXPECT_EQ(march->amount(), 75);
    EXPECT_FALSE(context.hasChanges());
}

} // namespace

namespace {

// The popover in the shell's first slot, open or not.
bool popoverOpen(const RecordingShell& shell)
{
    return shell.presenter().AddPopoverController() && shell.presenter().AddPopoverController()->isPopoverVisible();
}

// Auto (Feb, Mar, Apr) shows three panels; ended after March by the stop
// row, two (the left one empty); Travel from last June, eleven with paging.
TEST_F(TabletBudgetModuleTest, HistoryPanelsWithTwoThreeAndManyPeriods)
{
    oldLedger();
    oldStyle("Travel", 90, "Monthly", "2025-06-01");
    // oldLedger() has already recounted once, but Travel was added after that and needs its own
    // periods worked out before the module loads.
    recountAndSave();
    ipad_BudgetViewController* m = module();
    auto panelsShown = [m] {
        return std::vector<bool>{m->periodPanel.subRightView1->isVisibleTo(m->view()), m->periodPanel.subRightView2->isVisibleTo(m->view()),
                                 m->periodPanel.subRightView3->isVisibleTo(m->view())};
    };
    auto pagingShown = [m] {
        return std::vector<bool>{m->periodPanel.historyLeftBtn->isVisibleTo(m->view()), m->periodPanel.historyRightBtn->isVisibleTo(m->view())};
    };
    const std::vector<bool> all{true, true, true};

    m->listPanel.leftTableView->tapRow(IndexPath::forRow(0, 0)); // Auto
    // The periods run one past the current one: February, March, and April.
    ASSERT_EQ(m->state.historyArray.size(), 3);
    EXPECT_EQ(panelsShown(), all);
    EXPECT_EQ(pagingShown(), std::vector<bool>({false, false})) << "three periods fit the panels";
    EXPECT_EQ(m->periodPanel.subRightView1->date->text(), QStringLiteral("Feb 01, 2026 ~ Feb 28, 2026"));
    EXPECT_EQ(m->periodPanel.subRightView3->date->text(), QStringLiteral("Apr 01, 2026 ~ Apr 30, 2026"));

    // The middle panel's detail: the stop row ends the budget after March.
    m->historyDetailBtnAction(0);
    // The popover's editor changes the budget while the module is still showing it, so the module
    // has to pick the change up from the store without being told to reload.
    auto* editor = popoverScreen<BudgetHistoryEditViewController>(shell);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), QStringLiteral("Auto")) << "titled with the budget's category";
    editor->stopCell->click();
    settle();
    EXPECT_FALSE(context.hasChanges()) << "saved at once";
    ASSERT_EQ(m->state.historyArray.size(), 2) << "the module follows";
    EXPECT_EQ(panelsShown(), std::vector<bool>({false, true, false})) << "two periods: the left panel stays empty";
    EXPECT_TRUE(popoverOpen(shell)) << "the popover stays open";
    // The stop row leaves the popover open, so it is closed here before another budget is chosen.
    shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);

    m->listPanel.leftTableView->tapRow(IndexPath::forRow(2, 0)); // Travel
    // June to December 2025 are seven periods and January to April 2026 four more, eleven in all.
    // March is therefore at index 9 and April at 10, the last.
    ASSERT_EQ(m->state.historyArray.size(), 11);
    EXPECT_EQ(m->state.indexOfHistoryArray, 9);
    EXPECT_EQ(panelsShown(), all);
    EXPECT_EQ(pagingShown(), std::vector<bool>({true, true}));
    m->historyRightBtnAction(); // April in the middle, nothing on the right
    EXPECT_EQ(m->state.indexOfHistoryArray, 10);
    EXPECT_EQ(pagingShown(), std::vector<bool>({true, false}));
    // With the last period in the middle there is nothing later to show on the right. At the first
    // period it is the left panel that is empty.
    EXPECT_EQ(panelsShown(), std::vector<bool>({true, true, false}));
    m->historyRightBtnAction(); // at the end: only the buttons are fixed
    EXPECT_EQ(m->state.indexOfHistoryArray, 10);
    // From 10 it takes ten steps to reach 0. The loop counts on each press moving the index down
    // by one.
    while (m->state.indexOfHistoryArray > 0)
        m->historyLeftBtnAction();
    EXPECT_EQ(pagingShown(), std::vector<bool>({false, true}));
    EXPECT_EQ(panelsShown(), std::vector<bool>({false, true, true}));
    EXPECT_EQ(m->periodPanel.subRightView2->date->text(), QStringLiteral("Jun 01, 2025 ~ Jun 30, 2025"));

    // The right panel's detail edits the period it shows.
    m->historyDetailBtnAction(1);
    editor = popoverScreen<BudgetHistoryEditViewController>(shell);
    ASSERT_NE(editor, nullptr);
    // June is in the middle at index 0, so the right panel shows index 1, July 2025, and the
    // editor must have been given that very period.
    EXPECT_EQ(editor->budgetHistroy, m->state.historyArray[1]);
}

// The history's grey card (a later period on the left, an earlier one on
// the right) shows its white figures at a readable contrast, as the green
// and dark grey cards do.
TEST_F(TabletBudgetModuleTest, TheGreyHistoryCardsFiguresReadAtAReadableContrast)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    clickRowThroughTheWindow(m->listPanel.leftTableView, IndexPath::forRow(1, 0)); // Dining, from January
    settle();
    // Dining opens with March in the middle at index 2. Two pages back put January there at index
    // 0, and so February, which is already past, on the right.
    for (int page = 0; page < 2; ++page) {
        clickThroughTheWindow(m->periodPanel.historyLeftBtn);
        settle();
    }
    ipad_BudgetHistoryPanel* right = m->periodPanel.subRightView3;
    ASSERT_EQ(right->date->text(), QStringLiteral("Feb 01, 2026 ~ Feb 28, 2026")) << "a past period on the right";
    const QImage card = right->grab().toImage();
    const QImage art = Images::named(QStringLiteral("ipad_btn_gray_178_148.png")).toImage();
    // One pixel near the left edge at half height is compared with the grey art. This proves that
    // the card under test is the grey one, since the contrast check below says nothing about which
    // card it measured.
    ASSERT_EQ(QColor(card.pixel(4, card.height() / 2)), QColor(art.pixel(4, art.height() / 2))) << "the grey card";
    const QStringList faults = screenTextFaults(right, TextCheck::Contrast);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The transfer popover closes on Save and on Cancel: it is a popover, not a
// modal screen, and a saved transfer cannot be saved again from stale figures.
TEST_F(TabletBudgetModuleTest, TheTransferPopoverClosesOnSaveAndCancel)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    m->addTransfer();
    auto* transfer = popoverScreen<TransferViewController>(shell);
    ASSERT_NE(transfer, nullptr);
    transfer->cancel();
    settle();
    EXPECT_FALSE(popoverOpen(shell)) << "Cancel closes the popover";
    // Closing is not enough for Cancel: no transfer may have been stored either.
    EXPECT_TRUE(context.fetch<BudgetTransfer>().isEmpty());

    m->addTransfer();
    // The controller is looked up again, because the one from the cancelled popover belonged to
    // the first opening.
    transfer = popoverScreen<TransferViewController>(shell);
    ASSERT_NE(transfer, nullptr);
    ASSERT_EQ(transfer->fromLabel->text(), QStringLiteral("Auto"));
    // Auto is already filled in as the source, so the button for the other side picks the
    // remaining budget, Dining.
    transfer->btnToBudgetAction();
    ASSERT_EQ(transfer->toLabel->text(), QStringLiteral("Dining"));
    // The keys 2500 are read from the cents up, which makes 25.00, the amount expected in the
    // store below.
    transfer->amountText->typeText(QStringLiteral("2500"));
    transfer->save();
    settle();
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
    ASSERT_EQ(context.fetch<BudgetTransfer>().size(), 1);
    EXPECT_EQ(context.fetch<BudgetTransfer>().first()->amount(), 25);
    EXPECT_FALSE(context.hasChanges());
    EXPECT_FALSE(popoverOpen(shell)) << "Save closes the popover, so it cannot be saved twice";
}

// A transfer's memo names the other budget: a name too long for its column
// ends in an ellipsis, inside the column.
TEST_F(TabletBudgetModuleTest, ATransfersLongNameIsElidedInsideItsColumn)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    m->addTransfer();
    auto* transfer = popoverScreen<TransferViewController>(shell);
    ASSERT_NE(transfer, nullptr);
    ASSERT_EQ(transfer->fromLabel->text(), QStringLiteral("Auto"));
    transfer->btnToBudgetAction();
    ASSERT_EQ(transfer->toLabel->text(), QStringLiteral("Dining"));
    transfer->amountText->typeText(QStringLiteral("2500"));
    transfer->save();
    settle();
    // The name is made long after the transfer was saved, and the row must still show the new one.
    // The memo therefore has to follow the category's present name.
    cat("Dining")->setCategoryName(QStringLiteral("House Hold Goods and Repairs"));
    ASSERT_TRUE(context.save());
    settle();

    // Auto is still row 0 after the renaming, since it comes before "House Hold" by name.
    m->listPanel.leftTableView->tapRow(IndexPath::forRow(0, 0)); // Auto
    settle();
    QLabel* memo = nullptr;
    TableView* rows = m->periodPanel.rightTableView;
    // The transfer's row is searched for by how its memo begins, so its place among Auto's
    // expenses does not matter. If none matches, memo stays null and the assertion after the loop
    // fails.
    for (int row = 0; row < rows->numberOfRowsInSection(0); ++row) {
        auto* cell = static_cast<ipad_ExpenseCell*>(rows->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        if (cell && cell->memoLabel->text().startsWith(QStringLiteral("XFER To")))
            memo = cell->memoLabel;
    }
    ASSERT_TRUE(memo);
    EXPECT_TRUE(memo->text().startsWith(QStringLiteral("XFER To House")));
    EXPECT_TRUE(memo->text().endsWith(QChar(0x2026))) << memo->text().toStdString();
    // The text is measured in the label's own font. A text can end in an ellipsis and still be too
    // wide, so both checks are needed.
    EXPECT_LE(QFontMetrics(memo->font()).horizontalAdvance(memo->text()), memo->width());
}

// The faults of the names `root` shows: overlaps and cuts as usual, and a
// name ended in "…" or shrunk while its row leaves room beside it.
QStringList nameFaults(QWidget* root)
{
    return screenTextFaults(root, TextCheck::Usual | TextCheck::Room);
}

// Long names take the room their rows leave rather than end in "…" at a
// fixed width beside empty room: a period row's payee and memo run to a gap
// before the category's column, its category to a gap before the amount;
// the transfer's budget names to a gap before their available figures.
TEST_F(TabletBudgetModuleTest, PeriodRowsAndTheTransferGiveLongNamesTheRoomOfTheirRows)
{
    // The names are changed before the budgets are made. The helpers still find the categories by
    // their short keys, as oldLedger() and spend() go on using "Dining" and "Auto".
    cat("Dining")->setCategoryName(QStringLiteral("Groceries and Dining Out and Groceries and Dining Out"));
    cat("Auto")->setCategoryName(QStringLiteral("Household Maintenance and Household Maintenance"));
    oldLedger();
    // The largest amount takes the most room at the end of the row, and the long payee and the
    // notes fill the rest, so each column meets its neighbour at the tightest.
    spend("expense", 9999999.99, "2026-03-06 19:30:00", "Dining", "Mall of the Emirates Downtown and Mall of the Emirates")
        ->setNotes(QStringLiteral("Saving up for the summer holiday by the sea"));
    move(BudgetFigures::currentPeriod(dining, Clock::now()), BudgetFigures::currentPeriod(auto_, Clock::now()), 30,
         "2026-03-07 10:00:00");
    recountAndSave();
    ipad_BudgetViewController* m = module();
    // The new names turn the order round: "Groceries" comes before "Household", so the budget made
    // as Dining is row 0 here.
    clickRowThroughTheWindow(m->listPanel.leftTableView, IndexPath::forRow(0, 0)); // Groceries and Dining Out…
    settle();
    ASSERT_EQ(m->state.dataSouceList.size(), 3) << "two expenses and the transfer";
    EXPECT_TRUE(nameFaults(m->periodPanel.rightTableView).isEmpty())
        << nameFaults(m->periodPanel.rightTableView).join(QLatin1Char('\n')).toStdString();

    clickThroughTheWindow(m->listPanel.transferButton);
    settle();
    auto* transfer = popoverScreen<TransferViewController>(shell);
    ASSERT_NE(transfer, nullptr);
    clickThroughTheWindow(transfer->btnToBudget);
    settle();
    // Makes sure the second long name was really chosen, as a short or empty label would pass the
    // name check below.
    ASSERT_TRUE(transfer->toLabel->text().startsWith(QLatin1String("Household"))) << transfer->toLabel->text().toStdString();
    EXPECT_TRUE(nameFaults(transfer->view()).isEmpty()) << nameFaults(transfer->view()).join(QLatin1Char('\n')).toStdString();
}

// A new-style budget's long name takes its row up to a gap before the
// available figure; the amount editor's category spans the tablet's sheet,
// and its amount row's caption reads whole beside the field.
TEST_F(TabletBudgetModuleTest, NewStyleRowsAndTheAmountEditorGiveLongNamesTheRoomOfTheirRows)
{
    session.settings->setBudgetNewStyle(true);
    cat("Home")->setCategoryName(QStringLiteral("Household Maintenance and Household Maintenance and Household"));
    Clock::setFixedNow(at("2026-02-20 09:00:00"));
    newStyle({{"Books", 50}, {"Home", 200}});
    Clock::setFixedNow(at("2026-03-10 14:25:00"));
    ASSERT_TRUE(context.save());
    ipad_BudgetViewController* m = module();
    // Both budgets must be listed. Books still comes before the long "Household" name, so the
    // renamed Home is at index 1, which the editor below is given.
    ASSERT_EQ(m->state.budgetArray.size(), 2);
    EXPECT_TRUE(nameFaults(m->monthPanel.leftTableView_New).isEmpty())
        << nameFaults(m->monthPanel.leftTableView_New).join(QLatin1Char('\n')).toStdString();

    // The editor in a sheet of the tablet's width.
    ipad_BudgetEditViewController_New editor(session);
    editor.budgetTemplate = m->state.budgetArray.at(1).bt;
    // The sheet is declared after the editor and so is destroyed before it. It takes the editor's
    // view as a child in the meantime, which is why the view has to be detached at the end of the
    // test.
    QWidget sheet(&window);
    sheet.setGeometry(262, 100, 500, 544);
    editor.view()->setParent(&sheet);
    editor.view()->setGeometry(sheet.rect());
    sheet.show();
    editor.view()->show();
    settle();
    ASSERT_TRUE(editor.categoryLabel->text().startsWith(QLatin1String("Household")));
    const QStringList faults = nameFaults(editor.view());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    QStringList texts;
    // Collects what is really painted, not what the labels were given. The search below needs an
    // exact match, so a shortened caption would not be found.
    for (const DrawnText& drawn : drawnTexts(editor.view()))
        texts << drawn.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Amount per month"))) << texts.join(QLatin1Char('|')).toStdString();
    // Without this the sheet, which is destroyed first, would delete the view as its child while
    // the editor still exists.
    editor.view()->setParent(nullptr);
}

// Each of the module's popovers open while the tablet turns: the budget
// transfer (7) closes in any case, a budget row's transactions (6) when the
// module is on display; the others are left to their openers.
TEST_F(TabletBudgetModuleTest, RotationWithEachPopoverOpen)
{
    oldLedger();
    ipad_BudgetViewController* m = module();
    // The flag says whether the module is the one on display. It is passed separately from the
    // view, which stays visible in the window throughout this test.
    auto turn = [this, m](Orientation to, bool current) {
        m->reSetViewFrameByOrientation(to, current, 0.5);
        settle();
    };

    m->addTransfer();
    EXPECT_EQ(shell.presenter().pvt(), 7);
    ASSERT_TRUE(popoverOpen(shell));
    // The module is said to be off display, the case in which a popover with code 6 would stay
    // open, and yet the transfer has to close.
    turn(Orientation::Portrait, false);
    EXPECT_FALSE(popoverOpen(shell)) << "the transfer closes even when another module shows";

    m->showBudgetListBtn_VAction();
    EXPECT_EQ(shell.presenter().pvt(), 5);
    ASSERT_TRUE(popoverOpen(shell));
    turn(Orientation::Landscape, true);
    EXPECT_TRUE(popoverOpen(shell)) << "the portrait list is its opener's to close";
    shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
    // The popover was closed by hand, so its code is cleared too. Otherwise 5 could still be
    // standing when the next popover opens.
    shell.presenter().markClosed();

    m->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0));
    m->historyDetailBtnAction(0);
    ASSERT_TRUE(popoverOpen(shell));
    turn(Orientation::Portrait, true);
    EXPECT_TRUE(popoverOpen(shell)) << "the period amount stays";
    shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);

    session.settings->setBudgetNewStyle(true);
    newStyle({{"Books", 50}, {"Home", 200}});
    // The style and the budgets have changed under a module that is already built, so it has to
    // reload before the new-style table has rows to tap.
    m->reloadNow();
    m->monthPanel.leftTableView_New->tapRow(IndexPath::forRow(0, 0));
    EXPECT_EQ(shell.presenter().pvt(), 6);
    ASSERT_NE(popoverScreen<ipad_BudgetSelTransactionViewController>(shell), nullptr);
    // The same popover goes through both cases: first a turn with another module on display, which
    // it must survive, then one with this module on display, which must close it.
    turn(Orientation::Portrait, false);
    EXPECT_TRUE(popoverOpen(shell)) << "another module on display leaves it";
    turn(Orientation::Portrait, true);
    EXPECT_FALSE(popoverOpen(shell));

    // Clearing the code shows that the new style's transfer does not set one of its own: it reads
    // 0 after opening, and so, unlike code 7, the popover stays open through the turn.
    shell.presenter().markClosed();
    m->addTransfer_NS();
    ASSERT_TRUE(popoverOpen(shell));
    EXPECT_EQ(shell.presenter().pvt(), 0);
    turn(Orientation::Landscape, true);
    EXPECT_TRUE(popoverOpen(shell));
    shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
}

// In edit mode the landscape list's icon and name move over for the minus;
// the portrait list's stay where they are, under it.
TEST_F(TabletBudgetModuleTest, OnlyTheLandscapeListIndentsItsRowsInEditMode)
{
    oldLedger();
    ipad_BudgetViewController* m = module(Orientation::Landscape);
    m->listPanel.editBudgetModuleBtn->click();
    TableViewCell* row = m->listPanel.leftTableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    ASSERT_NE(row, nullptr);
    // The content view holds the icon and the name, so moving it by 38 moves both and frees the
    // strip on the left for the minus.
    EXPECT_EQ(row->contentView()->x(), 38);

    // This call destroys the landscape module, so m is assigned anew here and row is fetched again
    // below.
    m = module(Orientation::Portrait);
    m->showBudgetListBtn_VAction();
    auto* list = popoverScreen<ipad_BudgetViewController_V>(shell);
    ASSERT_NE(list, nullptr);
    list->setEditing(true);
    row = list->myTableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isEditing());
    EXPECT_EQ(row->contentView()->x(), 0);
    // The icon's corner is mapped to the row's coordinates, so the result would show a shift
    // whether the icon itself or the content view had moved.
    EXPECT_EQ(static_cast<ipad_BudgetCell*>(row)->headImageViewb->mapTo(row, QPoint()), QPoint(4, 5));
    shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
}

// An old-style row shows its art across the whole row and behind its labels,
// in edit mode as out of it: the list's dark ground lies only where no row is.
TEST_F(TabletBudgetModuleTest, OldStyleRowsShowTheirArtEverywhereInAndOutOfEditMode)
{
    oldLedger();
    ipad_BudgetViewController* m = module(Orientation::Landscape);
    ASSERT_GE(m->state.budgetArray.size(), 2);
    // The reference colour comes from the art itself, near its top edge. The row's pixels are
    // compared with it, which works as long as the art has the same colour at the places tested.
    const QRgb art = Images::named(QStringLiteral("cell_270_80.png")).toImage().pixel(135, 2);
    // The lambda returns nothing because gtest's ASSERT macros need a void function. A failed one
    // leaves the lambda only, and the test goes on to the next mode.
    const auto rowPixels = [&](const char* mode) {
        TableViewCell* row = m->listPanel.leftTableView->cellForRowAtIndexPath(IndexPath::forRow(1, 0));
        ASSERT_NE(row, nullptr) << mode;
        // A selected row may look different, so the test takes row 1 and insists that it is not
        // the selected one.
        ASSERT_FALSE(row->isSelected()) << mode;
        const QImage shown = row->grab().toImage();
        // The edit control's strip, the middle, the accessory's strip, and
        // the ground of the name label (40, 8, 130, 26 in the content view).
        const int nameX = row->contentView()->x() + 150;
        // In the content view the name label covers x from 40 to 169 and y from 8 to 33, so (150,
        // 30) lies inside it near the lower right. Once the content has moved by 38 in edit mode,
        // the same spot is at x 188 in the row.
        for (const QPoint& at : {QPoint(2, 2), QPoint(135, 2), QPoint(266, 2), QPoint(nameX, 30)})
            EXPECT_EQ(QColor(shown.pixel(at)), QColor(art)) << mode << " at " << at.x() << ", " << at.y();
    };
    rowPixels("normal");
    m->listPanel.editBudgetModuleBtn->click();
    settle();
    rowPixels("edit mode");
}

TEST_F(TabletBudgetModuleTest, PortraitListSelectsEditsAndDeletes)
{
    oldLedger();
    ipad_BudgetViewController* m = module(Orientation::Portrait);
    m->showBudgetListBtn_VAction();
    auto* list = popoverScreen<ipad_BudgetViewController_V>(shell);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->transferButton->isEnabled()) << "two budgets in their current period";

    list->myTableView->tapRow(IndexPath::forRow(1, 0));
    // Choosing a budget closes the popover as well as moving the module to it, and both are read
    // only once the pending work is done.
    settle();
    EXPECT_EQ(m->state.indexOfBudgetArray, 1);
    EXPECT_EQ(m->periodPanel.budgetNameString->text(), QStringLiteral("Dining"));
    EXPECT_FALSE(popoverOpen(shell));

    m->showBudgetListBtn_VAction();
    list = popoverScreen<ipad_BudgetViewController_V>(shell);
    ASSERT_NE(list, nullptr);
    // The standard edit button's title follows the list's state, however it changed.
    auto* editButton = qobject_cast<QAbstractButton*>(list->navigationItem()->rightBarButton());
    ASSERT_NE(editButton, nullptr);
    EXPECT_EQ(editButton->text(), QStringLiteral("Edit"));
    // Edit mode is switched on from code here and by the button further down, so the title is
    // tested against both ways of changing the state.
    list->setEditing(true);
    EXPECT_EQ(editButton->text(), QStringLiteral("Done"));
    editButton->click();
    EXPECT_FALSE(list->myTableView->isEditing());
    EXPECT_EQ(editButton->text(), QStringLiteral("Edit"));
    editButton->click();
    EXPECT_TRUE(list->myTableView->isEditing());
    ASSERT_TRUE(list->myTableView->tapAccessory(IndexPath::forRow(0, 0)));
    settle();
    // value(0) gives an empty string if the root was not called, so the comparison fails in the
    // ordinary way. The popover has to be gone by then, leaving the sheet alone on screen.
    EXPECT_EQ(root.calls.value(0), QStringLiteral("presentSheet 500x544 at the portrait place"));
    EXPECT_FALSE(popoverOpen(shell));

    m->showBudgetListBtn_VAction();
    list = popoverScreen<ipad_BudgetViewController_V>(shell);
    // Unlike the landscape list, this one lets a row be swiped away outside edit mode.
    ASSERT_TRUE(list->myTableView->swipeRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(list->myTableView->tapSwipeButton(QStringLiteral("Delete")));
    settle();
    EXPECT_TRUE(auto_->isDeleted());
    EXPECT_TRUE(popoverOpen(shell)) << "one budget is left";
    // Dining is the one budget left, and a transfer needs two, so the button must follow the
    // deletion while the popover stays open.
    EXPECT_FALSE(list->transferButton->isEnabled());
    EXPECT_EQ(m->state.indexOfBudgetArray, 0);
    EXPECT_EQ(m->periodPanel.budgetNameString->text(), QStringLiteral("Dining"));
    // Row 0 is Dining this time, since Auto has gone. Deleting the last budget must close the
    // popover, as it has nothing more to list.
    ASSERT_TRUE(list->myTableView->swipeRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(list->myTableView->tapSwipeButton(QStringLiteral("Delete")));
    settle();
    EXPECT_FALSE(popoverOpen(shell)) << "no budget left";
    EXPECT_FALSE(context.hasChanges());

    // With no budgets the action shows a note and opens nothing.
    m->showBudgetListBtn_VAction();
    EXPECT_EQ(notices.notes, QStringList({QStringLiteral("Note")})) << "no budget to list";
    EXPECT_FALSE(popoverOpen(shell));
}

TEST_F(TabletBudgetModuleTest, TheChosenBudgetsTransactionsPopoverAsksBeforeARecurringDelete)
{
    session.settings->setBudgetNewStyle(true);
    Clock::setFixedNow(at("2026-02-20 09:00:00"));
    newStyle({{"Books", 50}, {"Home", 200}});
    Clock::setFixedNow(at("2026-03-10 14:25:00"));
    Transaction* rent = spend("expense", 120, "2026-03-01 09:00:00", "Home", "Landlord");
    rent->setRecurringType(QStringLiteral("Monthly"));
    spend("expense", 30, "2026-03-04 10:00:00", "Home", "Hardware Store");
    ASSERT_TRUE(context.save());
    ipad_BudgetViewController* m = module(Orientation::Portrait);
    // In portrait, tapping a new-style budget opens its transactions in a popover. The popover
    // shows the same list the module keeps, which is why the rows can be looked up in the module's
    // state.
    m->monthPanel.leftTableView_New->tapRow(IndexPath::forRow(1, 0));
    auto* list = popoverScreen<ipad_BudgetSelTransactionViewController>(shell);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->myTableView->numberOfRowsInSection(0), 2);
    const int rentRow = m->state.dataSouceList[0].transaction == rent ? 0 : 1;

    ASSERT_TRUE(list->myTableView->swipeRow(IndexPath::forRow(rentRow, 0)));
    ASSERT_TRUE(list->myTableView->tapSwipeButton(QStringLiteral("Delete")));
    ActionSheet* question = ActionSheet::openSheets().value(0);
    ASSERT_NE(question, nullptr);
    question->tapButton(question->destructiveButtonIndex() + 1); // Cancel
    settle();
    EXPECT_FALSE(rent->isDeleted());

    ASSERT_TRUE(list->myTableView->swipeRow(IndexPath::forRow(rentRow, 0)));
    ASSERT_TRUE(list->myTableView->tapSwipeButton(QStringLiteral("Delete")));
    question = ActionSheet::openSheets().value(0);
    ASSERT_NE(question, nullptr);
    question->tapButton(question->destructiveButtonIndex());
    settle();
    EXPECT_TRUE(rent->isDeleted());
    EXPECT_EQ(m->state.dataSouceList.size(), 1);
    // The deletion must have been saved by the popover itself, since the test does not save
    // anything after the question is answered.
    EXPECT_FALSE(context.hasChanges());

    // The one-time purchase goes at once.
    list->myTableView->reloadData();
    // Rent has been removed, so the one-time purchase is now row 0. It must go without a sheet,
    // and no settle() is given before the check.
    ASSERT_TRUE(list->myTableView->swipeRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(list->myTableView->tapSwipeButton(QStringLiteral("Delete")));
    EXPECT_TRUE(ActionSheet::openSheets().isEmpty());
    EXPECT_TRUE(m->state.dataSouceList.isEmpty());
}

} // namespace

namespace {

TEST_F(TabletBudgetModuleTest, TheClearedToggleSavesAtOnceAndTransferRowsOpenAndGo)
{
    oldLedger();
    // Moves 40 from Auto's March period to Dining's. Seen from Dining the money comes in, so its
    // row reads as a transfer from Auto.
    BudgetTransfer* transfer = move(BudgetFigures::currentPeriod(auto_, Clock::now()),
                                    BudgetFigures::currentPeriod(dining, Clock::now()), 40, "2026-03-09 10:00:00");
    recountAndSave();
    ipad_BudgetViewController* m = module();
    m->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0)); // Dining
    ASSERT_EQ(m->state.dataSouceList.size(), 2);
    // An entry in the list is either a transaction or a transfer, told apart by which pointer is
    // set. With two rows, the other index is 1 less this one.
    const int transferRow = m->state.dataSouceList[0].budgetTransfer ? 0 : 1;
    const int bistroRow = 1 - transferRow;
    Transaction* bistro = m->state.dataSouceList[bistroRow].transaction;

    auto* row = static_cast<ipad_ExpenseCell*>(m->periodPanel.rightTableView->cellForRowAtIndexPath(IndexPath::forRow(transferRow, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->memoLabel->text(), QStringLiteral("XFER From Auto"));
    EXPECT_EQ(row->categoryLabel->text(), QStringLiteral("N/A"));
    EXPECT_EQ(row->accountLabel->text(), QStringLiteral("N/A"));

    // The toggle: saved at once; refused by the store, reported and undone.
    auto toggle = [m, bistroRow] {
        // The toggle is looked up again on every call, because a save can make the table refill or
        // replace its rows and leave an old pointer behind.
        TableViewCell* cell = m->periodPanel.rightTableView->cellForRowAtIndexPath(IndexPath::forRow(bistroRow, 0));
        return cell ? cell->findChild<ClearCusBtn*>() : nullptr;
    };
    ASSERT_NE(toggle(), nullptr);
    toggle()->click();
    EXPECT_TRUE(bistro->isClear());
    EXPECT_TRUE(toggle()->isSelected());
    EXPECT_FALSE(context.hasChanges());
    {
        // The lock lives for this block alone, so just the second click meets a store that refuses
        // to write. It is released before the checks read the outcome.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        toggle()->click();
    }
    EXPECT_EQ(notices.failedSaves, 1);
    // The first click set the flag and was saved. The refused click would have cleared it, so a
    // flag that is still set, with no pending change, shows that the attempt was taken back.
    EXPECT_TRUE(bistro->isClear()) << "the stored flag stays";
    EXPECT_TRUE(toggle()->isSelected());
    EXPECT_FALSE(context.hasChanges());

    // A transfer row opens the transfer in a popover and goes by a swipe at once.
    ASSERT_TRUE(m->periodPanel.rightTableView->tapRow(IndexPath::forRow(transferRow, 0)));
    auto* editor = popoverScreen<TransferViewController>(shell);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->budgetTransfer, transfer);
    EXPECT_EQ(editor->typeOftodo, QStringLiteral("IPAD_EDIT"));
    shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
    // The available figure is read before the deletion, at the index of the period on display.
    // Dining had received the 40, so removing the transfer has to lower its figure by exactly that
    // much.
    const Money availableWithTransfer = m->state.amountArray[m->state.indexOfHistoryArray].availableAmount;
    ASSERT_TRUE(m->periodPanel.rightTableView->swipeRow(IndexPath::forRow(transferRow, 0)));
    ASSERT_TRUE(m->periodPanel.rightTableView->tapSwipeButton(QStringLiteral("Delete")));
    settle();
    EXPECT_TRUE(ActionSheet::openSheets().isEmpty());
    EXPECT_TRUE(context.fetch<BudgetTransfer>().isEmpty());
    EXPECT_FALSE(context.hasChanges());
    ASSERT_EQ(m->state.dataSouceList.size(), 1);
    EXPECT_EQ(m->state.amountArray[m->state.indexOfHistoryArray].availableAmount, availableWithTransfer - Money::fromAmount(40))
        << "the period's figures follow";
}

// Rows of the shown period are reused as budgets are chosen in turn: none
// piles up, each keeps one toggle, and a transfer row shows none of the
// transaction the row showed before.
// A period panel's date range is drawn whole, at no less than the screens'
// least readable size, in both orientations: too wide for one line there,
// it takes two, broken after its "~".
TEST_F(TabletBudgetModuleTest, APeriodsDateRangeReadsWholeAtTheLeastReadableSize)
{
    oldLedger();
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        ipad_BudgetViewController* m = module(orientation);
        // Auto has exactly three periods, so all three panels are filled and each one's date can
        // be checked.
        m->listPanel.leftTableView->tapRow(IndexPath::forRow(0, 0)); // Auto: Feb, Mar, Apr
        settle();
        for (ipad_BudgetHistoryPanel* panel :
             {m->periodPanel.subRightView1, m->periodPanel.subRightView2, m->periodPanel.subRightView3}) {
            ASSERT_TRUE(panel->isVisibleTo(m->view()));
            QStringList lines;
            for (const DrawnText& drawn : drawnTexts(panel->date)) {
                // QFontInfo tells the size of the font actually in use, which can differ from the
                // one asked for.
                EXPECT_GE(QFontInfo(drawn.font).pixelSize(), FittedText::kLeastReadablePixels) << drawn.text.toStdString();
                EXPECT_TRUE(QRectF(panel->date->rect()).contains(drawn.line)) << drawn.text.toStdString();
                lines.append(drawn.text);
            }
            // The painted lines, joined by a space, must give the full text again. "Feb 01, 2026
            // ~" and "Feb 28, 2026" do, while a shortened or dropped line would not.
            EXPECT_EQ(lines.join(u' '), panel->date->text());
        }
    }
}

TEST_F(TabletBudgetModuleTest, ThePeriodRowsAreReusedWithOneToggleEach)
{
    oldLedger();
    move(BudgetFigures::currentPeriod(auto_, Clock::now()), BudgetFigures::currentPeriod(dining, Clock::now()), 40,
         "2026-03-09 10:00:00");
    recountAndSave();
    ipad_BudgetViewController* m = module();
    TableView* rows = m->periodPanel.rightTableView;
    m->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0));
    settle();
    // The count after the first choice is the measure for the rest: going back and forth between
    // the budgets must not add any cell widgets.
    const int cellsAtFirst = rows->numberOfCellWidgets();
    // The turns alternate between rows 0 and 1 and end on 1. Dining is therefore shown again at
    // the end, with its expense and the transfer as the two rows checked below.
    for (int turn = 0; turn < 6; ++turn) {
        m->listPanel.leftTableView->tapRow(IndexPath::forRow(turn % 2, 0));
        settle();
    }
    EXPECT_EQ(rows->numberOfCellWidgets(), cellsAtFirst);
    ASSERT_EQ(m->state.dataSouceList.size(), 2);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto* cell = static_cast<ipad_ExpenseCell*>(rows->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        ASSERT_NE(cell, nullptr);
        const QList<ClearCusBtn*> toggles = cell->findChildren<ClearCusBtn*>();
        ASSERT_EQ(toggles.size(), 1);
        const bool transfer = m->state.dataSouceList[row].budgetTransfer != nullptr;
        // A transfer has nothing to mark as cleared, so a reused row must hide its toggle rather
        // than keep showing it.
        EXPECT_EQ(toggles.first()->isVisible(), !transfer);
        if (transfer) {
            EXPECT_EQ(cell->payeeLabel->text(), QString());
        }
    }
}

} // namespace

// The budget style switched in landscape, with and without budgets, then the
// tablet turned to portrait while the module shows or while another does: in
// portrait the module's adds are drawn where the list stood (the old style's
// "+", "Budgets ▾" and "+ Add", the new style's "Set Up") and each takes the
// click at its place.
TEST_F(TabletBudgetModuleTest, PortraitShowsTheAddsAfterAStyleSwitchInLandscape)
{
    // Three flags make eight cases. The run without budgets comes first, because the ledger added
    // for the second run stays in the store.
    for (const bool withBudgets : {false, true}) {
        if (withBudgets) {
            oldLedger();
            newStyle({{"Books", 120}});
        }
        for (const bool toNewStyle : {false, true}) {
            for (const bool whileShown : {true, false}) {
                SCOPED_TRACE(std::string(withBudgets ? "with budgets, " : "no budgets, ")
                             + (toNewStyle ? "to the new style, " : "to the old style, ")
                             + (whileShown ? "turned while shown" : "turned while another module shows"));
                // Each case starts in the opposite style, so that the change below is a real
                // switch made while the module is already on screen.
                session.settings->setBudgetNewStyle(!toNewStyle);
                ASSERT_TRUE(context.save());
                ipad_BudgetViewController* m = module(Orientation::Landscape);
                session.settings->setBudgetNewStyle(toNewStyle);
                ASSERT_TRUE(context.save());
                settle();
                if (!whileShown)
                    m->view()->hide();
                m->reSetViewFrameByOrientation(Orientation::Portrait, whileShown, 0.5);
                if (!whileShown) {
                    m->view()->show();
                    // Stands in for the module coming back on display: it was hidden during the
                    // turn and has to bring its content up to date once it is shown again.
                    m->reFlashTableViewData();
                }
                settle();
                QStringList read;
                for (const ReadLine& line : readLines(&window))
                    read << line.text;
                // Each button is paired with the text it must be seen to bear. The list depends on
                // the new style, as the two styles offer different ways to add in portrait.
                const QList<std::pair<QString, QWidget*>> adds =
                    toNewStyle ? QList<std::pair<QString, QWidget*>>{{QStringLiteral("Set Up"), m->monthPanel.setUpBtn}}
                               : QList<std::pair<QString, QWidget*>>{
                                     {QStringLiteral("Budgets \u25BE"), m->listPanel.showBudgetListBtn_V},
                                     {QStringLiteral("+ Add"), m->periodPanel.addNewTranscationBtn}};
                for (const auto& [text, button] : adds) {
                    EXPECT_TRUE(read.contains(text)) << text.toStdString() << " is not drawn; the window reads:\n  "
                                                     << read.join(QStringLiteral("\n  ")).toStdString();
                    const QPoint at = button->mapTo(&window, button->rect().center());
                    // childAt() returns the visible widget on top at that point, so the check
                    // fails if the button is hidden or if a panel left from the other style covers
                    // it.
                    EXPECT_EQ(window.childAt(at), button) << text.toStdString() << " does not take the click at its place";
                }
                if (!toNewStyle) {
                    QWidget* plus = m->listPanel.addNewBudgetBtn_V;
                    EXPECT_EQ(window.childAt(plus->mapTo(&window, plus->rect().center())), plus) << "\"+\"";
                }
                // The view is detached before the module is destroyed, so the window is free for
                // the next case. After the last one screen is null, which TearDown() allows for.
                screen->view()->setParent(nullptr);
                screen.reset();
            }
        }
    }
}
