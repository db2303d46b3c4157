// Pictures of the phone's budget screens, for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_budgets --gtest_filter='BudgetScreenshotTest.*'
// Without the variable the tests are skipped.
#include <QDir>

#include "BudgetScreenFixture.h"
#include "ScreenshotPage.h"
#include "budgets/BudgetDetailViewController.h"
#include "budgets/BudgetEditViewController.h"
#include "budgets/BudgetEditViewController_New.h"
#include "budgets/BudgetHistoryViewController.h"
#include "budgets/BudgetSetUpViewController.h"
#include "budgets/BudgetViewController.h"
#include "budgets/TransferViewController.h"
#include "budgets/TransferViewController_NS.h"
#include "kit/NavigationController.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Setting.h"
#include "screens/common/WheelPicker.h"
#include "services/BudgetFigures.h"
#include "screens/common/TranscationSpliteCategorySelectViewController.h"

namespace {

// Fixture of both picture tests. Each test opens one phone-sized window, drives the controllers by
// calling their actions directly, and passes the window to shoot() after a step. The tests check
// little beyond that a file was written; how it looks is left to the viewer.
class BudgetScreenshotTest : public BudgetScreenTest
{
protected:
    // The skip returns from here at once, so neither the folder nor the base fixture is set up,
    // and the test body does not run. GoogleTest still calls TearDown() after a skip.
    void SetUp() override
    {
        if (screenshotDir().isEmpty())
            GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
        QDir().mkpath(screenshotDir());
        BudgetScreenTest::SetUp();
        // Set for both tests; the old-style test removes the key again just before its guide
        // picture.
        UserDefaults::standard().setValue(QStringLiteral("bvc_budgetViewDefault"), true);
    }

    // Fills four cycling budgets with sample entries. Dining is overspent in February, 320 against
    // 250, and its March expenses come to 285.50. One Auto expense is booked on "Auto: Gas", not
    // on the budgeted category itself.
    void oldStyleLedger()
    {
        oldStyle("Auto", 300, "Monthly", "2026-01-01");
        dining = oldStyle("Dining", 250, "Monthly", "2026-02-01");
        groceries = oldStyle("Groceries", 120, "Weekly", "2026-03-02", false);
        travel = oldStyle("Travel", 600, "Every 3 Months", "2026-01-01");
        spend("expense", 85.40, "2026-03-03 08:10:00", "Auto: Gas", "Fuel Stop");
        spend("expense", 40, "2026-03-08 17:00:00", "Auto", "Car Wash");
        spend("expense", 320, "2026-02-14 20:00:00", "Dining", "Bistro 42");
        spend("expense", 190, "2026-03-05 19:30:00", "Dining", "Bistro 42");
        spend("expense", 95.50, "2026-03-09 13:00:00", "Dining", "Noodle Bar");
        spend("income", 20, "2026-03-06 12:00:00", "Dining")->setNotes(QStringLiteral("Shared bill"));
        spend("expense", 64.25, "2026-03-04 18:00:00", "Groceries", "Market Hall");
        // A transfer joins two periods, not two budgets, so the period running at the clock's
        // present time is looked up for each side. Both budgets must exist by then.
        move(BudgetFigures::currentPeriod(travel, Clock::now()), BudgetFigures::currentPeriod(dining, Clock::now()), 30,
             "2026-03-09 10:00:00");
        // Last, so that the recount and the save take in the expenses and the transfer above.
        recountAndSave();
    }

    // The budgets are made with the clock on 20 February, the spending with it on 10 March, where
    // it then stays. Home is overspent, 260 against 200; the other three stay below their amounts,
    // such as Health with 45 of 120.
    void newStyleLedger()
    {
        Clock::setFixedNow(at("2026-02-20 09:00:00"));
        newStyle({{"Books", 50}, {"Gifts", 80}, {"Health", 120}, {"Home", 200}});
        Clock::setFixedNow(at("2026-03-10 14:25:00"));
        spend("expense", 45, "2026-03-02 10:00:00", "Health", "Pharmacy");
        spend("expense", 260, "2026-03-04 10:00:00", "Home", "Hardware Store");
        spend("expense", 30, "2026-03-07 10:00:00", "Gifts", "Flower Shop");
        spend("expense", 12.99, "2026-03-08 10:00:00", "Books", "Book Nook");
        ASSERT_TRUE(context.save());
    }

    // Settles the screen before grabbing it, so a test needs its own settle() only after closing a
    // screen. The suffix of the name decides the image format. A failed ASSERT leaves only this
    // helper: the test goes on to its next picture.
    void shoot(QWidget& widget, const char* name)
    {
        settle();
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(widget.grab().save(path)) << path.toStdString();
    }

    // Set by oldStyleLedger() alone, so all three are null in the new-style test.
    BudgetTemplate* dining = nullptr;
    BudgetTemplate* groceries = nullptr;
    BudgetTemplate* travel = nullptr;
};

} // namespace

// One window serves the whole walk. Each presented editor is cancelled and settled before the next
// opens, because presentedTop() looks for the screen now on top of root.
TEST_F(BudgetScreenshotTest, OldStyleListEditorsTransferDetailAndHistory)
{
    oldStyleLedger();
    Window window(Window::phoneSize());
    auto* list = new BudgetViewController(session);
    auto* root = new NavigationController(list);
    window.setRootViewController(root);
    window.show();
    shoot(window, "budgets-list-old.png");

    UserDefaults::standard().remove(QStringLiteral("bvc_budgetViewDefault"));
    // With the key gone, covering the list with an empty controller and uncovering it gives the
    // list a fresh appearance in which to show the guide. Neither step is animated.
    root->push(new ViewController, false);
    root->pop(false);
    shoot(window, "budgets-list-old-guide.png");
    list->guideBtnPressed();

    list->editBudgetAction(1);
    auto* editor = presentedTop<BudgetEditViewController>(root);
    shoot(window, "budgets-editor-old-edit.png");
    editor->mytableView->tapRow(IndexPath::forRow(2, 0));
    // The cast is unchecked: it relies on row 2 of the editor opening the cycle wheel. If the rows
    // change order, this index must change too.
    auto* wheel = static_cast<PickerSelectViewController*>(editor->navigationController()->topViewController());
    wheel->selectPicker->spinToRow(2, 0);
    shoot(window, "budgets-editor-old-cycle-wheel.png");
    wheel->back();
    editor->cancel();
    settle();

    list->add();
    auto* adder = presentedTop<BudgetEditViewController>(root);
    adder->mytableView->tapRow(IndexPath::forRow(0, 0));
    shoot(window, "budgets-editor-old-category.png");
    adder->navigationController()->topViewController()->back();
    // The category list was left without a choice, so the category is put straight into the form.
    // No tap tells the screen about it, hence initControlStyleAndEvent() before the picture.
    adder->form().tmpCategory = cat("Books");
    adder->amountText->typeText(QStringLiteral("4500"));
    adder->amountText->resignFirstResponder();
    adder->initControlStyleAndEvent();
    shoot(window, "budgets-editor-old-add.png");
    adder->cancel();
    settle();

    list->addTransfer();
    auto* transfer = presentedTop<TransferViewController>(root);
    transfer->btnToBudgetAction();
    transfer->customerPick->spinToRow(1, 0);
    transfer->amountText->typeText(QStringLiteral("2500"));
    // Pressed again because typing the amount came in between; the picture is meant to show the To
    // side in use.
    transfer->btnToBudgetAction();
    shoot(window, "budgets-transfer-old.png");
    transfer->cancel();
    settle();

    list->mytableView->tapRow(IndexPath::forRow(1, 0));
    shoot(window, "budgets-detail-old.png");
    // The detail screen is pushed on root's own stack, whereas the history below is presented over
    // it with a navigation controller of its own.
    auto* detail = static_cast<BudgetDetailViewController*>(root->topViewController());
    detail->historyBtnPressed();
    shoot(window, "budgets-history.png");
    auto* history = presentedTop<BudgetHistoryViewController>(root);
    history->mytableView->tapRow(IndexPath::forRow(0, 0));
    // A checked cast: another kind of screen gives null, and the ASSERT stops before the pointer
    // is used. The period shown must be the one in the history's first entry, as row 0 was tapped.
    auto* period = qobject_cast<BudgetDetailViewController*>(history->navigationController()->topViewController());
    ASSERT_TRUE(period) << "the tapped period opens over the history";
    EXPECT_EQ(period->typeOftodo, QStringLiteral("history"));
    EXPECT_EQ(period->budgetItem, history->historyArray.at(0).bi);
    shoot(window, "budgets-detail-history.png");
}

TEST_F(BudgetScreenshotTest, NewStyleListSetUpAmountEditorAndDetail)
{
    // Before the list is built, so that it starts out in the new style. No ledger exists yet,
    // which gives the empty picture.
    session.settings->setBudgetNewStyle(true);
    Window window(Window::phoneSize());
    auto* list = new BudgetViewController(session);
    auto* root = new NavigationController(list);
    window.setRootViewController(root);
    window.show();
    shoot(window, "budgets-list-new-empty.png");

    list->setupaction();
    auto* setUp = presentedTop<BudgetSetUpViewController>(root);
    setUp->transelectCategoryBtnAction();
    auto* choose = static_cast<TranscationSpliteCategorySelectViewController*>(setUp->navigationController()->topViewController());
    choose->tableView()->tapRow(IndexPath::forRow(1, 0));
    choose->tableView()->tapRow(IndexPath::forRow(4, 0));
    choose->tableView()->tapRow(IndexPath::forRow(5, 0));
    shoot(window, "budgets-setup-select.png");
    choose->back();
    settle();
    // The amount rows belong to the set-up screen, so the category choice has to be left first.
    // Row 0 exists only because categories were ticked there.
    setUp->amountFieldOfRow(0)->typeText(QStringLiteral("7500"));
    setUp->amountFieldOfRow(0)->resignFirstResponder();
    shoot(window, "budgets-setup.png");
    setUp->back();
    settle();

    newStyleLedger();
    // The ledger was made while the list was already on screen. One month back and one forward
    // ends on the same month, with the list having loaded the new budgets.
    list->lastMonthBtnPressed();
    list->nextMonthBtnPressed();
    shoot(window, "budgets-list-new.png");

    // Index 3 needs all four budgets of newStyleLedger().
    list->editBudgetAction(3);
    shoot(window, "budgets-editor-new-amount.png");
    presentedTop<BudgetEditViewController_New>(root)
        ->cancel();
    settle();

    list->addTransfer();
    shoot(window, "budgets-transfer-new.png");
    presentedTop<TransferViewController>(root)
        ->cancel();
    settle();

    list->mytableView->tapRow(IndexPath::forRow(3, 0));
    shoot(window, "budgets-detail-new.png");
}
