// Pictures of the tablet's budgets module in both orientations, for a
// person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_budgets --gtest_filter='TabletBudgetScreenshotTest.*'
// Without the variable the tests are skipped.
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>

#include "BudgetScreenFixture.h"
#include "ScreenshotPage.h"
#include "budgets/ipad_BudgetEditViewController.h"
#include "budgets/ipad_BudgetEditViewController_New.h"
#include "budgets/ipad_BudgetSetUpViewController.h"
#include "budgets/ipad_BudgetPopovers.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/DatePicker.h"
#include "kit/PickerView.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Setting.h"
#include "services/BudgetFigures.h"

namespace {

class TabletBudgetScreenshotTest : public BudgetScreenTest
{
protected:
    void SetUp() override
    {
        // Tested before the fixture's own set-up, so a skipped test builds no store or screens.
        // The skip leaves this function at once, and googletest then does not run the test body.
        if (screenshotDir().isEmpty())
            GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
        // Saving a picture does not create folders, so the whole path is made here; a folder that
        // already exists is no failure.
        QDir().mkpath(screenshotDir());
        BudgetScreenTest::SetUp();
    }

    // Budgets of different cycles, filled so that the bars differ. In March, Dining has expenses
    // of 190 + 95.50 + 4.50 = 290 against 250, before the 20 of income and the 30 moved in from
    // Travel. Health has 130 against 80, and Auto 85.40 + 40 = 125.40 against 300, part of it in a
    // subcategory. The January and February expenses give Dining's history something to show.
    void oldStyleLedger()
    {
        oldStyle("Auto", 300, "Monthly", "2026-01-01");
        BudgetTemplate* dining = oldStyle("Dining", 250, "Monthly", "2025-12-01");
        oldStyle("Groceries", 120, "Weekly", "2026-03-02", false);
        BudgetTemplate* travel = oldStyle("Travel", 600, "Every 3 Months", "2026-01-01");
        oldStyle("Health", 80, "Monthly", "2026-01-01");
        spend("expense", 85.40, "2026-03-03 08:10:00", "Auto: Gas", "Fuel Stop");
        spend("expense", 40, "2026-03-08 17:00:00", "Auto", "Car Wash");
        spend("expense", 320, "2026-02-14 20:00:00", "Dining", "Bistro 42");
        spend("expense", 180, "2026-01-14 20:00:00", "Dining", "Bistro 42");
        // This entry is cleared, the income below has notes and the coffee recurs, so the pictures
        // include transactions with each of these marks.
        spend("expense", 190, "2026-03-05 19:30:00", "Dining", "Bistro 42")->setIsClear(true);
        spend("expense", 95.50, "2026-03-09 13:00:00", "Dining", "Noodle Bar");
        spend("income", 20, "2026-03-06 12:00:00", "Dining")->setNotes(QStringLiteral("Shared bill"));
        Transaction* coffee = spend("expense", 4.50, "2026-03-02 08:00:00", "Dining", "Corner Coffee");
        coffee->setRecurringType(QStringLiteral("Daily"));
        spend("expense", 64.25, "2026-03-04 18:00:00", "Groceries", "Market Hall");
        spend("expense", 130, "2026-03-01 18:00:00", "Health", "Dentist");
        // Both ends are looked up by the current time, so the clock must already stand within a
        // period of each budget.
        move(BudgetFigures::currentPeriod(travel, Clock::now()), BudgetFigures::currentPeriod(dining, Clock::now()), 30,
             "2026-03-09 10:00:00");
        // Comes last, so the recount sees the transactions and the transfer above.
        recountAndSave();
    }

    void newStyleLedger()
    {
        session.settings->setBudgetNewStyle(true);
        // The clock goes back so that the budgets are made in February, then forward again before
        // the spending is entered. The March figures thus belong to a month after the one the
        // budgets began in.
        Clock::setFixedNow(at("2026-02-20 09:00:00"));
        newStyle({{"Books", 50}, {"Gifts", 80}, {"Health", 120}, {"Home", 200}, {"Dining", 300}});
        Clock::setFixedNow(at("2026-03-10 14:25:00"));
        // Spending chosen to cover the states of a bar: Home is over with 260 of 200, Gifts is
        // exactly used up with 80 of 80, and Dining stays well under with 64.20 + 38.75 = 102.95
        // of 300.
        spend("expense", 45, "2026-03-02 10:00:00", "Health", "Pharmacy");
        spend("expense", 260, "2026-03-04 10:00:00", "Home", "Hardware Store");
        spend("expense", 80, "2026-03-07 10:00:00", "Gifts", "Flower Shop");
        spend("expense", 12.99, "2026-03-08 10:00:00", "Books", "Book Nook");
        spend("expense", 64.20, "2026-03-03 19:00:00", "Dining", "Bistro 42");
        spend("expense", 38.75, "2026-03-06 13:00:00", "Dining", "Noodle Bar");
        spend("income", 15, "2026-03-07 13:00:00", "Dining")->setNotes(QStringLiteral("Shared lunch"));
        // In a helper a fatal check leaves just the helper: the test is marked as failed but
        // carries on.
        ASSERT_TRUE(context.save());
    }

    // The module in a tablet-sized page, where the root screen places it.
    void shoot(Orientation orientation, const char* name, int selectRow = 1)
    {
        // The height is 20 points less than the full 768 or 1024, the same strip that OnWindow
        // takes off its window.
        const QSize size = orientation == Orientation::Landscape ? QSize(1024, 748) : QSize(768, 1004);
        ScreenshotPage page(size, QColor(31, 38, 47));
        auto module = std::make_unique<ipad_BudgetViewController>(session);
        module->view()->setParent(&page.widget);
        // The frames are set for the orientation first, then the lists are filled, so the content
        // is laid out at its final size.
        module->reSetViewFrameByOrientation(orientation, true, 0.5);
        module->reloadNow();
        // The two budget styles keep their lists in different panels, and the one in use decides
        // which is tapped.
        TableView* list = module->isNewBudgetStyle ? module->monthPanel.leftTableView_New : module->listPanel.leftTableView;
        // The old style in portrait has its budget list in a popover, so there is no row to tap
        // here. The selection is written straight into the module's state, and a second reload
        // shows it.
        if (orientation == Orientation::Landscape || module->isNewBudgetStyle)
            list->tapRow(IndexPath::forRow(selectRow, 0));
        else
            module->state.indexOfBudgetArray = module->state.lastSelectRow = selectRow, module->reloadNow();
        page.widget.show();
        settle();
        page.save(QString::fromLatin1(name));
        // Tapping a row can open a popover, as the new style does in portrait. It is closed
        // without animation, so that none is left over when the module goes at the end of this
        // function.
        if (shell.presenter().AddPopoverController())
            shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
        // A Qt parent deletes its children, so the view is taken off the page before the two are
        // destroyed.
        module->view()->setParent(nullptr);
    }

    // The module on a tablet window, where its sheets and popovers can show.
    struct OnWindow
    {
        // The window is made by the initializer and the rest follows in order: the root controller
        // is installed and shown, then the module's view is placed in it.
        explicit OnWindow(Session& session, Orientation orientation)
            : window(Window::tabletSize(orientation) - QSize(0, 20))
        {
            root->view()->setAutoFillBackground(true);
            QPalette palette = root->view()->palette();
            palette.setColor(QPalette::Window, QColor(31, 38, 47));
            root->view()->setPalette(palette);
            window.setRootViewController(root);
            window.show();
            module = std::make_unique<ipad_BudgetViewController>(session);
            module->view()->setParent(root->view());
            module->reSetViewFrameByOrientation(orientation, true, 0.5);
            module->reloadNow();
            // A widget added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            module->view()->show();
        }
        // Runs before the members are destroyed, so the view has left its Qt parent by the time
        // the module goes.
        ~OnWindow() { module->view()->setParent(nullptr); }

        // A screen in the module's sheet, placed as the root screen places it.
        template <class T>
        T* presentSheet(T* screen)
        {
            // Returns the screen it was given, so a caller can create and present it in one
            // expression.
            auto* navigation = new NavigationController(screen);
            navigation->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
            root->presentModal(navigation, false);
            // The first frame is for portrait, the second for landscape: 502 wide at x 134 is
            // about the middle of 768, and at x 264 about the middle of 1024.
            window.setSheetFrames(navigation, QRect(134, 200, 502, 564), QRect(264, 100, 502, 564));
            return screen;
        }
        void save(const char* name)
        {
            // Pending layout and painting have to finish first, or the picture would show a
            // half-built screen.
            settle();
            const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
            ASSERT_TRUE(window.grab().save(path)) << path.toStdString();
        }

        // Declared before the module, so it is destroyed after it.
        Window window;
        ViewController* root = new ViewController;
        std::unique_ptr<ipad_BudgetViewController> module;
    };

    // Lets the wheels' half-second fades end.
    static void waitForFades()
    {
        // The fades run on the event loop, so the wait keeps processing events instead of
        // sleeping. It measures real time, which the fixed Clock does not affect, and 650 ms
        // leaves a margin over the half second.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 650)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

} // namespace

TEST_F(TabletBudgetScreenshotTest, OldStyleBothOrientations)
{
    oldStyleLedger();
    shoot(Orientation::Landscape, "ipad-budgets-old-landscape.png");
    shoot(Orientation::Portrait, "ipad-budgets-old-portrait.png");
    // Edit mode is reached by clicking the module's own button, on a module separate from the two
    // that shoot() made and dropped.
    OnWindow shown(session, Orientation::Landscape);
    shown.module->listPanel.editBudgetModuleBtn->click();
    shown.save("ipad-budgets-old-edit-mode.png");
}

TEST_F(TabletBudgetScreenshotTest, NewStyleBothOrientations)
{
    newStyleLedger();
    shoot(Orientation::Landscape, "ipad-budgets-new-landscape.png");
    shoot(Orientation::Portrait, "ipad-budgets-new-portrait.png");
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        // A new window and module for each orientation, gone at the end of the pass.
        OnWindow shown(session, orientation);
        auto* editor = new ipad_BudgetEditViewController_New(session);
        // Set before the sheet is presented, so the editor opens on this budget.
        editor->budgetTemplate = shown.module->state.budgetArray.at(1).bt;
        shown.presentSheet(editor);
        shown.save(orientation == Orientation::Landscape ? "ipad-budgets-amount-editor-landscape.png"
                                                         : "ipad-budgets-amount-editor-portrait.png");
        // The sheet is closed before the window and module under it go out of scope.
        shown.root->dismissModal(false);
    }
    // "Add Budgets", its rows across the whole sheet.
    OnWindow shown(session, Orientation::Landscape);
    auto* setUp = shown.presentSheet(new ipad_BudgetSetUpViewController(session));
    settle();
    // The choices are ticked directly on the form. The handler for a closed popover is then called
    // by hand so that the screen takes them up; no popover was open, hence the null.
    for (const auto& choice : setUp->form().unBudgetCategoryArray)
        choice->isSelect = true;
    setUp->popoverControllerDidDismissPopover(nullptr);
    shown.save("ipad-budgets-setup.png");
    shown.root->dismissModal(false);
}

TEST_F(TabletBudgetScreenshotTest, OldStyleEditorWithEachWheel)
{
    oldStyleLedger();
    OnWindow shown(session, Orientation::Landscape);
    auto* editor = new ipad_BudgetEditViewController(session);
    editor->iBudgetViewController = shown.module.get();
    shown.presentSheet(editor);
    settle();
    editor->amountText->becomeFirstResponder();
    // Digits fill the amount from the right, so 15000 reads as 150.00.
    editor->amountText->typeText(QStringLiteral("15000"));
    editor->amountText->resignFirstResponder();
    editor->setTmpCategory(cat("Books"));
    // Row 2 brings up the cycle wheel and row 3 the date wheel; both fade, so each picture waits
    // for the fade to end.
    editor->mytableView->tapRow(IndexPath::forRow(2, 0));
    editor->selectPicker->spinToRow(5, 0); // "Monthly"
    waitForFades();
    shown.save("ipad-budgets-editor-cycle-wheel.png");
    editor->mytableView->tapRow(IndexPath::forRow(3, 0));
    editor->datePicker->spinToDate(at("2026-04-01 14:25:00"));
    waitForFades();
    shown.save("ipad-budgets-editor-date-wheel.png");
    // Opens the category list in the same sheet. No wheel is involved, so the settling in save()
    // is enough.
    editor->mytableView->tapRow(IndexPath::forRow(0, 0));
    shown.save("ipad-budgets-editor-category.png");
}

TEST_F(TabletBudgetScreenshotTest, PopoversOfTheModule)
{
    oldStyleLedger();
    {
        // The braces end this window and module before the next pair is made for portrait.
        OnWindow shown(session, Orientation::Landscape);
        shown.module->listPanel.leftTableView->tapRow(IndexPath::forRow(1, 0));
        shown.module->historyDetailBtnAction(0);
        shown.save("ipad-budgets-period-amount.png");
        // The presenter holds one popover at this place, so the first is closed before the
        // transfer popover opens.
        shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
        shown.module->addTransfer();
        shown.save("ipad-budgets-transfer.png");
        shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
    }
    {
        OnWindow shown(session, Orientation::Portrait);
        shown.module->showBudgetListBtn_VAction();
        shown.save("ipad-budgets-portrait-list.png");
        // Works on the screen inside the open popover, so the popover has to be up already.
        popoverScreen<ipad_BudgetViewController_V>(shell)->setEditing(true);
        shown.save("ipad-budgets-portrait-list-edit-mode.png");
        shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
    }
    session.settings->setBudgetNewStyle(true);
    newStyleLedger();
    OnWindow shown(session, Orientation::Portrait);
    // Tapping a budget in portrait opens its transactions in a popover. Both checks are fatal,
    // because the picture and the dismissal below need it.
    ASSERT_TRUE(shown.module->monthPanel.leftTableView_New->tapRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(shell.presenter().AddPopoverController());
    shown.save("ipad-budgets-portrait-transactions.png");
    shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
    shown.module->addTransfer_NS();
    shown.save("ipad-budgets-transfer-new.png");
    shell.presenter().AddPopoverController()->dismissPopoverAnimated(false);
}
