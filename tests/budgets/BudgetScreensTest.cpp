// The phone's budget screens driven as a user would: the list and its
// controls, the editors' alerts and saves, a transfer's checks, the period
// detail and the history->
#include "AmountFieldProbe.h"
#include "BudgetScreenFixture.h"
#include "RefusedWrites.h"
#include "budgets/BudgetCategoryTableListSelectViewController.h"
#include "budgets/BudgetDetailViewController.h"
#include "budgets/BudgetDetailViewControllerCell.h"
#include "budgets/BudgetEditViewController.h"
#include "budgets/BudgetEditViewController_New.h"
#include "budgets/BudgetHistoryViewController.h"
#include "budgets/BudgetSetUpViewController.h"
#include "budgets/BudgetViewController.h"
#include "budgets/TransferViewController.h"
#include "budgets/ipad_BudgetEditViewController.h"
#include "budgets/ipad_BudgetEditViewController_New.h"
#include "budgets/ipad_BudgetPopovers.h"
#include "budgets/ipad_BudgetSetUpViewController.h"
#include "kit/Popover.h"
#include "screens/common/TranscationSpliteCategorySelectViewController.h"
#include "DrawnTexts.h"
#include "FinishFades.h"
#include "WindowClicks.h"
#include "kit/FigureRow.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "kit/Palette.h"
#include "model/Category.h"
#include "model/Setting.h"
#include "services/BudgetFigures.h"

#include <QLabel>

namespace {

class BudgetScreensTest : public BudgetScreenTest
{
protected:
    // Builds a fresh list, navigation controller and window content on every call, so a test may
    // call it again for the other style; `list` and `root` then point at the new ones. Both are
    // null until the first call.
    void show(bool newStyle)
    {
        session.settings->setBudgetNewStyle(newStyle);
        list = new BudgetViewController(session);
        root = new NavigationController(list);
        window.setRootViewController(root);
        window.show();
        settle();
    }

    // "Current" goes by the fixed clock, 10 March 2026 at 14:25, so a budget starting on 20 March
    // has no current period yet.
    BudgetItem* current(BudgetTemplate* b) const { return BudgetFigures::currentPeriod(b, Clock::now()); }

    Window window{Window::phoneSize()};
    NavigationController* root = nullptr;
    BudgetViewController* list = nullptr;
};

// The points of an empty list's picture drawn in the colour of empty rows'
// lines.
int rowLinePoints(QWidget* emptyList)
{
    // grab() renders this widget and its children, so a guide or another view lying over it does
    // not enter the count. Each point whose colour matches exactly adds one; a result of 0 means
    // no line was drawn.
    const QImage picture = emptyList->grab().toImage();
    int points = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            points += picture.pixelColor(x, y) == Palette::emptyRowLine;
    return points;
}

} // namespace

// With no budgets the list has to show the old style's note and not the new style's, format its
// totals as zero and refuse transfers.
TEST_F(BudgetScreensTest, AnEmptyListShowsItsNoteZeroTotalsAndNoTransfer)
{
    show(false);
    EXPECT_TRUE(list->noRecordView->isVisible());
    EXPECT_TRUE(list->norecordString_OS->isVisible());
    EXPECT_FALSE(list->norecordString_NS->isVisible());
    EXPECT_EQ(list->totalLabel->text(), zvnc.formatterString(0.0));
    EXPECT_EQ(list->availLabel->text(), zvnc.formatterString(0.0));
    EXPECT_FALSE(list->transferButton->isEnabled());
    EXPECT_FALSE(list->dateTitlebg->isVisible()) << "the old style has no month bar";
    EXPECT_TRUE(list->bvc_budgetView->isVisible()) << "the guide shows on the first appearance";
    EXPECT_TRUE(phone.calls.contains("showCustomerTabbar"));
    list->guideBtnPressed();
    // Pushing and popping a bare screen makes the list appear a second time, which is when a guide
    // not remembered as seen would come back.
    root->push(new ViewController, false);
    root->pop(false);
    EXPECT_FALSE(list->bvc_budgetView->isVisible()) << "and only then";
}

// Totals in the tens of millions under a sign of several letters do not fit
// their columns at a readable size: each takes a line beside the transfer
// button, drawn whole and readable; small ones stand side by side again.
TEST_F(BudgetScreensTest, TheHeadersTotalsStayReadableAtAnySize)
{
    session.settings->setCurrency(QStringLiteral("ل.د - Libyan Dinar"));
    // The formatter keeps its own currency sign, so changing the setting is not enough; it has to
    // read the settings again before any figure is formatted.
    zvnc.setCurrenyStrBySettings(session.settings);
    // Two budgets of 9,999,999.99 bring the total to 19,999,999.98, and with nothing spent the
    // available sum is equally wide.
    oldStyle("Auto", 9999999.99, "Monthly", "2026-03-01");
    oldStyle("Dining", 9999999.99, "Monthly", "2026-03-01");
    ASSERT_TRUE(context.save());
    show(false);
    // Fades are run to their end before the window is examined, so texts are judged as they
    // finally stand and not half drawn.
    finishFades(&window);
    EXPECT_GT(list->availLabel->y(), list->totalLabel->y()) << "one line each";
    const QStringList faults = screenTextFaults(&window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // A period holds an amount of its own, so the budgets and their periods are both lowered to
    // 10. The total falls to 20, and the list must lay its header out again after the save without
    // being reopened.
    for (BudgetTemplate* budget : context.fetch<BudgetTemplate>()) {
        budget->setAmount(10);
        for (BudgetItem* period : budget->budgetItems().toList())
            period->setAmount(10);
    }
    ASSERT_TRUE(context.save());
    settle();
    EXPECT_EQ(list->availLabel->y(), list->totalLabel->y()) << "side by side";
}

// A total at its widest beside a small available sum, still side by side
// (the Yen's sign is one letter): the two stand a readable gap apart, not
// read as one figure.
TEST_F(BudgetScreensTest, TheHeadersTotalsSideBySideStandApart)
{
    session.settings->setCurrency(QStringLiteral("￥ - Japanese Yen"));
    zvnc.setCurrenyStrBySettings(session.settings);
    oldStyle("Auto", 9999999.99, "Monthly", "2026-03-01");
    oldStyle("Dining", 9999999.99, "Monthly", "2026-03-01");
    // Spending 19,999,998.99 of 19,999,999.98 leaves 0.99 available: one very wide figure beside a
    // very short one, the case where two columns could run together.
    spend("expense", 9999999.99, "2026-03-02 09:00:00", "Auto");
    spend("expense", 9999999.00, "2026-03-03 09:00:00", "Dining");
    recountAndSave();
    show(false);
    finishFades(&window);
    // The gap check only means something while the totals share a line, so the test stops here if
    // they do not.
    ASSERT_EQ(list->availLabel->y(), list->totalLabel->y()) << "side by side";
    const QStringList faults = screenTextFaults(&window, TextCheck::Gap);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The new style's rows, a period's detail and the amount editor in the Dinar
// and tens of millions: every figure whole and readable, no caption under
// the amount's field; small figures keep the plates side by side.
TEST_F(BudgetScreensTest, NewStyleRowsTheDetailsPlatesAndTheAmountEditorKeepTheirFiguresReadable)
{
    session.settings->setCurrency(QStringLiteral("ل.د - Libyan Dinar"));
    zvnc.setCurrenyStrBySettings(session.settings);
    // The two budgets play different parts. Gifts gets huge spending and income to fill both
    // plates of its detail, while Books has a huge amount but no transactions, so its plates stay
    // small.
    newStyle({{"Books", 9999999.99}, {"Gifts", 10}});
    spend("expense", 9999999.99, "2026-03-02", "Gifts");
    spend("income", 9999999.99, "2026-03-03", "Gifts");
    recountAndSave();
    show(true);
    list->guideBtnPressed();
    finishFades(&window);
    // `where` names the screen in the failure text, since the same check runs on the list, the
    // detail and the editor.
    const auto expectReadable = [&](const char* where) {
        const QStringList faults = screenTextFaults(&window);
        EXPECT_TRUE(faults.isEmpty()) << where << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    };
    expectReadable("the list");

    ASSERT_EQ(list->budgetArray.size(), 2);
    // Finds the row of Gifts instead of relying on the list's order. With exactly two rows,
    // asserted above, 1 - gifts is the row of Books.
    const int gifts = list->budgetArray.at(0).bt->category()->categoryName() == QLatin1String("Gifts") ? 0 : 1;
    list->mytableView->tapRow(IndexPath::forRow(gifts, 0));
    settle();
    auto* detail = dynamic_cast<BudgetDetailViewController*>(root->topViewController());
    ASSERT_NE(detail, nullptr);
    finishFades(&window);
    // Both labels are mapped to the window before their heights are compared, because a plain y()
    // counts from each label's own parent. A larger y means the income plate lies below the spent
    // one.
    EXPECT_GT(detail->incomeLabel->mapTo(&window, QPoint()).y(), detail->spentLabel->mapTo(&window, QPoint()).y())
        << "a plate a line";
    expectReadable("the period's detail");
    root->pop(false);
    settle();

    list->mytableView->tapRow(IndexPath::forRow(1 - gifts, 0));
    settle();
    detail = dynamic_cast<BudgetDetailViewController*>(root->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->incomeLabel->mapTo(&window, QPoint()).y(), detail->spentLabel->mapTo(&window, QPoint()).y())
        << "side by side";
    root->pop(false);
    settle();

    // The editor is given Books, the budget with the wide amount, before it is presented, so it
    // has its figure when it first appears.
    auto* editor = new BudgetEditViewController_New(session);
    editor->budgetTemplate = list->budgetArray.at(1 - gifts).bt;
    root->presentModal(new NavigationController(editor), false);
    settle();
    finishFades(&window);
    expectReadable("the amount editor");
}

// A period's row: a long payee beside an amount in the millions gives way to it.
TEST_F(BudgetScreensTest, APeriodsRowKeepsItsAmountClearOfALongPayee)
{
    // The cell is tested by itself, outside a table, so it has to be given its width and height
    // here; 320 is the phone's width.
    BudgetDetailViewControllerCell row;
    row.resize(320, BudgetDetailViewControllerCell::rowHeight);
    row.show();
    row.memoLabel->setText(QStringLiteral("Mall of the Emirates Downtown and the Harbour Market Hall"));
    // -500000000 cents is -5,000,000.00, minus sign included, which takes a good part of the row
    // from the payee.
    row.spentLabel->setText(zvnc.formatterString(Money::fromCents(-500000000)));
    const QStringList faults = screenTextFaults(&row);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BudgetScreensTest, TransfersNeedTwoCurrentPeriodsInTheOldStyleAndTwoRowsInTheNew)
{
    oldStyle("Auto", 100, "Monthly", "2026-03-01");
    // Dining starts ten days after the fixed "now". It still gets a row but has no current period,
    // so one period counts as current and the transfer button stays off.
    oldStyle("Dining", 100, "Monthly", "2026-03-20");
    BudgetTemplate* past = oldStyle("Travel", 100, "Monthly", "2026-01-01");
    // Leaves Travel without a period that starts in March or later, and the list then gives it no
    // row. The periods are walked through a list of their own, so deleting them does not disturb
    // the loop.
    for (BudgetItem* p : past->budgetItems().toList())
        if (p->startDate() >= at("2026-03-01"))
            context.deleteObject(p);
    ASSERT_TRUE(context.save());
    show(false);
    EXPECT_EQ(list->budgetArray.size(), 2) << "a budget without periods has no row";
    EXPECT_EQ(list->currentBudgetItem, 1);
    EXPECT_FALSE(list->transferButton->isEnabled());

    newStyle({{"Books", 10}, {"Gifts", 20}});
    // The new list shows the two new-style budgets and none of the old ones saved in the same
    // store, and here two rows are enough to allow a transfer.
    auto* newList = new BudgetViewController(session);
    session.settings->setBudgetNewStyle(true);
    root->push(newList, false);
    settle();
    EXPECT_EQ(newList->budgetArray.size(), 2);
    EXPECT_TRUE(newList->transferButton->isEnabled());
}

// dateTitleIndex counts months from the current one and stays between -1 and 1. At either end the
// arrow leading further is hidden, and a direct call of its handler changes nothing.
TEST_F(BudgetScreensTest, TheMonthSwitchGoesOneMonthEachWayAndShowsTheMonthsName)
{
    newStyle({{"Books", 10}});
    spend("expense", 4, "2026-02-10", "Books");
    show(true);
    EXPECT_EQ(list->dateTitleLabel->text(), "March");
    EXPECT_TRUE(list->leftBtn->isVisible());
    EXPECT_TRUE(list->rightBtn->isVisible());

    list->lastMonthBtnPressed();
    EXPECT_EQ(list->dateTitleLabel->text(), "February");
    EXPECT_FALSE(list->leftBtn->isVisible());
    // The row's expense belongs to the month on display: the 4 spent on 10 February shows as 400
    // cents.
    EXPECT_EQ(list->budgetArray.at(0).btTotalExpense, Money::fromCents(400));
    list->lastMonthBtnPressed();
    EXPECT_EQ(list->dateTitleIndex, -1) << "nothing before last month";

    // Two steps forward lead from -1 through 0 to 1, from February past March to April.
    list->nextMonthBtnPressed();
    list->nextMonthBtnPressed();
    EXPECT_EQ(list->dateTitleLabel->text(), "April");
    EXPECT_FALSE(list->rightBtn->isVisible());
    EXPECT_TRUE(list->leftBtn->isVisible());
    list->nextMonthBtnPressed();
    EXPECT_EQ(list->dateTitleIndex, 1);
}

// The transfer of 25 ties the two budgets together. Deleting Auto must also take the transfer out
// of Dining's current period, clear Auto's mark of having a budget, and save all of it at once.
TEST_F(BudgetScreensTest, DeletingARowRemovesTheBudgetAndItsTransfersFromTheOtherBudget)
{
    BudgetTemplate* autoBudget = oldStyle("Auto", 100, "Monthly", "2026-03-01");
    BudgetTemplate* dining = oldStyle("Dining", 100, "Monthly", "2026-03-01");
    move(current(autoBudget), current(dining), 25, "2026-03-05");
    recountAndSave();
    show(false);
    // Row 0 is Auto; the checks on autoBudget below depend on that order.
    ASSERT_TRUE(list->mytableView->swipeRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(list->mytableView->tapSwipeButton(QStringLiteral("Delete")));
    EXPECT_TRUE(autoBudget->isDeleted());
    EXPECT_FALSE(cat("Auto")->hasBudget());
    EXPECT_TRUE(current(dining)->toTransfer().isEmpty());
    EXPECT_EQ(list->budgetArray.size(), 1);
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(BudgetScreensTest, TheListFollowsASpendingSavedWhileAnotherScreenIsOnTop)
{
    oldStyle("Dining", 100, "Monthly", "2026-03-01");
    recountAndSave();
    show(false);
    root->push(new ViewController, false);
    // The spending is made inside an action, which saves it. The list lies under another screen at
    // that moment and is never brought back, so its new figures, 30 spent and 100 - 30 = 70
    // available, can only come from following the store.
    ASSERT_TRUE(session.actions.perform([&] { spend("expense", 30, "2026-03-05 12:00:00", "Dining"); }));
    ASSERT_EQ(list->budgetArray.size(), 1);
    EXPECT_EQ(list->budgetArray[0].btTotalExpense, Money::fromAmount(30)) << "refilled by the save, not by coming back";
    EXPECT_EQ(list->availLabel->text(), zvnc.formatterString(Money::fromAmount(70)));
}

// Follows one editor from its first refusal to a completed save. The category is checked before
// the amount, so each alert is provoked by filling in one thing at a time.
TEST_F(BudgetScreensTest, TheOldStyleEditorChecksThenSavesThroughItsPickers)
{
    show(false);
    list->guideBtnPressed();
    list->add();
    auto* editor = presentedTop<BudgetEditViewController>(root);
    ASSERT_NE(editor, nullptr);
    editor->save();
    EXPECT_EQ(alertText(), "Note: Category is required.");
    AlertView::topAlert()->tapButton(0);

    editor->mytableView->tapRow(IndexPath::forRow(0, 0));
    auto* picker = static_cast<BudgetCategoryTableListSelectViewController*>(editor->navigationController()->topViewController());
    ASSERT_NE(picker, nullptr);
    // The row to tap is looked up in the picker's own list, which keeps the test independent of
    // how the picker orders its categories.
    ASSERT_TRUE(picker->mytableView->tapRow(IndexPath::forRow(int(picker->categoryList.indexOf(cat("Dining"))), 0)));
    settle();
    EXPECT_EQ(editor->nameCell->detailText(), "Dining");
    EXPECT_EQ(editor->mytableView->numberOfRowsInSection(0), 4) << "no rollover row without a cycle";

    editor->save();
    EXPECT_EQ(alertText(), "Note: Amount is required.");
    AlertView::topAlert()->tapButton(0);
    // Digits fill the field from the cents upwards, so typing 125 gives 1.25.
    editor->amountText->typeText(QStringLiteral("125"));
    EXPECT_EQ(editor->amountText->text(), "1.25");
    // Sets the cycle directly instead of going through its picker. The controls have to be
    // initialised again afterwards; that is when the rollover row joins the table and the count
    // goes from 4 to 5.
    editor->setLastBudgetCycleType(QStringLiteral("Monthly"));
    editor->initControlStyleAndEvent();
    EXPECT_EQ(editor->mytableView->numberOfRowsInSection(0), 5);
    EXPECT_EQ(editor->mytableView->height(), 250);

    {
        // While the lock is held the save is refused. One failure must be announced, the editor
        // must remain on screen, and no budget may be left behind in the context.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        editor->saveAction();
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(presentedTop<BudgetEditViewController>(root), editor) << "the editor stays with what was entered";
    EXPECT_EQ(context.count<BudgetTemplate>(), 0);

    // The same editor saves once the lock is gone, without anything being entered again, which
    // shows that the failed attempt kept its input.
    editor->saveAction();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    const QList<BudgetTemplate*> budgets = context.fetch<BudgetTemplate>();
    ASSERT_EQ(budgets.size(), 1);
    EXPECT_EQ(budgets[0]->amount(), 1.25);
    EXPECT_EQ(budgets[0]->budgetItems().size(), 1) << "a monthly budget starting today";
}

// The screen opens with the first budget already chosen as the source, so the missing destination
// is the first thing it complains of and the amount the second.
TEST_F(BudgetScreensTest, ATransferIsCheckedInOrderAndMovesTheAmount)
{
    BudgetTemplate* autoBudget = oldStyle("Auto", 100, "Monthly", "2026-03-01");
    BudgetTemplate* dining = oldStyle("Dining", 100, "Monthly", "2026-03-01");
    show(false);
    list->guideBtnPressed();
    ASSERT_TRUE(list->transferButton->isEnabled());
    list->addTransfer();
    auto* transfer = presentedTop<TransferViewController>(root);
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->fromLabel->text(), "Auto");
    transfer->save();
    EXPECT_EQ(alertText(), "Note: To Budget is required.");
    AlertView::topAlert()->tapButton(0);
    transfer->btnToBudgetAction();
    EXPECT_EQ(transfer->toLabel->text(), "Dining");
    transfer->save();
    EXPECT_EQ(alertText(), "Note: Amount is required.");
    AlertView::topAlert()->tapButton(0);
    // 4000 typed is 40.00. Auto goes from 100 to 60 available and Dining from 100 to 140, given
    // below in cents, and the one transfer hangs on both current periods.
    transfer->amountText->typeText(QStringLiteral("4000"));
    transfer->save();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(list->budgetArray.at(0).available(), Money::fromCents(6000));
    EXPECT_EQ(list->budgetArray.at(1).available(), Money::fromCents(14000));
    EXPECT_EQ(current(autoBudget)->fromTransfer().size(), 1);
    EXPECT_EQ(current(dining)->toTransfer().size(), 1);
}

// Long budget names on the transfer's two sides take the room their
// available figures leave: each ends in "…" a gap before its figure, never
// with room left beside it.
TEST_F(BudgetScreensTest, ATransfersLongBudgetNamesTakeTheRoomTheirFiguresLeave)
{
    for (const char* name : {"Household Maintenance and Household Repairs of the Garden",
                             "Transport and Commuting and Transport and Commuting to Work"}) {
        // oldStyle() finds its category through cat(), so a category made here must be entered in
        // `categories` before the budget can be built on it.
        categories.insert(QString::fromLatin1(name), category(name));
        oldStyle(name, 100, "Monthly", "2026-03-01");
    }
    show(false);
    list->guideBtnPressed();
    list->addTransfer();
    auto* transfer = presentedTop<TransferViewController>(root);
    ASSERT_NE(transfer, nullptr);
    clickThroughTheWindow(transfer->btnToBudget);
    settle();
    finishFades(&window);
    ASSERT_FALSE(transfer->toLabel->text().isEmpty());
    // The label's text() holds the full name; fittedBeside() tells what is left of it next to the
    // figure, and that is where the ellipsis has to be.
    for (const QLabel* name : {transfer->fromLabel, transfer->toLabel})
        EXPECT_TRUE(FigureRow::fittedBeside(name).text.endsWith(u'…')) << "the name is elided";
    // TextCheck::Room is added to the usual checks so that a name shortened too early is reported
    // as well, not just one that runs into its figure.
    const QStringList faults = screenTextFaults(&window, TextCheck::Usual | TextCheck::Room);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
}

TEST_F(BudgetScreensTest, BudgetAndTransferAmountsFollowTheAmountRuleUnderRealClicksAndKeys)
{
    oldStyle("Auto", 100, "Monthly", "2026-03-01");
    BudgetTemplate* dining = oldStyle("Dining", 100, "Monthly", "2026-03-01");
    show(false);
    list->guideBtnPressed();
    list->addTransfer();
    auto* transfer = presentedTop<TransferViewController>(root);
    ASSERT_NE(transfer, nullptr);
    transfer->btnToBudgetAction();
    // The probe walks the field through the shared amount rule and its steps are compared with the
    // expected ones. Both walks in this test leave the field at the largest amount, which the
    // checks after them read back from the transfer and from the form.
    EXPECT_EQ(AmountFieldProbe(transfer->amountText).walkThroughTheRule(), AmountFieldProbe::ruleSteps());
    transfer->save();
    settle();
    ASSERT_EQ(current(dining)->toTransfer().size(), 1);
    // The stored amount is far above the budget's 100, so a transfer is not limited by what its
    // source has available.
    EXPECT_EQ(Money::fromAmount(current(dining)->toTransfer().at(0)->amount()), Money::largest());

    list->add();
    auto* editor = presentedTop<BudgetEditViewController>(root);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(AmountFieldProbe(editor->amountText).walkThroughTheRule(), AmountFieldProbe::ruleSteps());
    EXPECT_EQ(editor->form().budgetAmount, Money::largest());
}

// The period holds one expense of 10 and one transfer out of 3, so the detail has two rows and
// shows 13 as spent. Deleting them covers both kinds of row.
TEST_F(BudgetScreensTest, TheDetailListsThePeriodAndEmptiesAsRowsAreDeleted)
{
    BudgetTemplate* dining = oldStyle("Dining", 100, "Monthly", "2026-03-01");
    BudgetTemplate* travel = oldStyle("Travel", 100, "Monthly", "2026-03-01");
    spend("expense", 10, "2026-03-02", "Dining", "Bistro");
    move(current(dining), current(travel), 3, "2026-03-04");
    recountAndSave();
    show(false);
    list->guideBtnPressed();
    list->mytableView->tapRow(IndexPath::forRow(0, 0));
    auto* detail = dynamic_cast<BudgetDetailViewController*>(root->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(phone.calls.contains("hideCustomerTabbar"));
    EXPECT_EQ(detail->title(), "Dining");
    EXPECT_EQ(detail->dataSouceList.size(), 2);
    EXPECT_EQ(detail->spentLabel->text(), zvnc.formatterString(13.0));

    // Row 0 is deleted twice because the remaining row moves up after the first deletion.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(detail->mytableView->swipeRow(IndexPath::forRow(0, 0)));
        ASSERT_TRUE(detail->mytableView->tapSwipeButton(QStringLiteral("Delete")));
    }
    EXPECT_TRUE(detail->noRecordView->isVisible());
    EXPECT_EQ(detail->spentLabel->text(), zvnc.formatterString(0.0));
    EXPECT_EQ(context.count<BudgetTransfer>(), 0);
    EXPECT_FALSE(context.hasChanges());

    // Removes the fixture's one account so that add() has none to book a transaction on and must
    // warn instead of opening an editor.
    context.deleteObject(cash);
    ASSERT_TRUE(context.save());
    detail->add();
    EXPECT_EQ(alertText(), "Warning: In order to add transactions you need to add an account first.");
}

// February takes in 30 and uses 100, so its difference is -70, or -7000 cents. March is still
// running on 10 March and is not listed.
TEST_F(BudgetScreensTest, TheHistoryListsEndedPeriodsAndRemovesOneAfterTheQuestion)
{
    BudgetTemplate* dining = oldStyle("Dining", 100, "Monthly", "2026-01-01");
    spend("expense", 100, "2026-02-03", "Dining");
    spend("income", 30, "2026-02-04", "Dining");
    recountAndSave();
    auto* history = new BudgetHistoryViewController(session);
    history->budgetTemplate = dining;
    auto* shown = new NavigationController(new ViewController);
    window.setRootViewController(shown);
    window.show();
    shown->presentModal(new NavigationController(history), false);
    settle();
    ASSERT_EQ(history->historyArray.size(), 2) << "January and February have ended; March runs";
    EXPECT_FALSE(history->noRecordView->isVisible());
    EXPECT_EQ(history->historyArray.at(0).incomeAmount - history->historyArray.at(0).usedAmount, Money::fromCents(-7000));

    // Periods are listed newest first, so row 1 is January. Swiping and tapping Delete merely
    // opens the question, and the list must stay at two rows after Cancel.
    ASSERT_TRUE(history->mytableView->swipeRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(history->mytableView->tapSwipeButton(QStringLiteral("Delete")));
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Cancel"));
    EXPECT_EQ(history->historyArray.size(), 2);

    // The whole way is taken again, because Cancel closed the first sheet. Remove deletes the
    // period and saves, leaving no pending changes.
    ASSERT_TRUE(history->mytableView->swipeRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(history->mytableView->tapSwipeButton(QStringLiteral("Delete")));
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Remove"));
    EXPECT_EQ(history->historyArray.size(), 1);
    EXPECT_EQ(dining->budgetItems().size(), 3) << "February, March and April stay";
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(BudgetScreensTest, TheHistoryOfABudgetWithoutEndedPeriodsShowsItsEmptyState)
{
    // The budget starts in the running month, so it does have a period, just none that has ended.
    BudgetTemplate* dining = oldStyle("Dining", 100, "Monthly", "2026-03-01");
    auto* history = new BudgetHistoryViewController(session);
    history->budgetTemplate = dining;
    auto* shown = new NavigationController(new ViewController);
    window.setRootViewController(shown);
    window.show();
    shown->presentModal(new NavigationController(history), false);
    settle();
    EXPECT_TRUE(history->historyArray.isEmpty());
    // Checked with an assertion because the lines below use the view and would crash on a null
    // pointer.
    ASSERT_NE(history->noRecordView, nullptr);
    EXPECT_TRUE(history->noRecordView->isVisible());
    EXPECT_FALSE(history->noRecordView->findChildren<QLabel*>().isEmpty()) << "it says why the list is empty";
    EXPECT_EQ(rowLinePoints(history->noRecordView), 0) << "the note stands alone, among no row lines";
}

// The budget list's empty state in either style: its note alone on the page.
TEST_F(BudgetScreensTest, AnEmptyListsNoteStandsAloneWithoutRowLines)
{
    // show() builds a new list for each style, and the guide is dismissed again on each pass.
    // Visibility is asserted before the points are counted, since a hidden note would make the
    // count of 0 worthless.
    for (const bool newStyle : {false, true}) {
        SCOPED_TRACE(newStyle ? "new style" : "old style");
        show(newStyle);
        list->guideBtnPressed();
        ASSERT_TRUE(list->noRecordView->isVisible());
        EXPECT_EQ(rowLinePoints(list->noRecordView), 0);
    }
}

// Both amount editors begin on the plain amount; the tablet's, whose keyboard
// is up at once, begins an amount of 0 on an empty field.
TEST_F(BudgetScreensTest, TheAmountEditorsBeginOnThePlainAmountAndTheTabletsOnNothingForZero)
{
    newStyle({{"Books", 25}});
    BudgetTemplate* books = context.fetch<BudgetTemplate>().first();
    auto* shown = new NavigationController(new ViewController);
    window.setRootViewController(shown);
    window.show();
    struct Case
    {
        bool tablet;
        double amount;
        const char* begins;
    };
    // Phone and tablet differ just in the last case: an amount of 0 reads "0.00" on the phone and
    // leaves the tablet's field empty, while 25 reads "25.00" on both.
    for (const Case& c : {Case{false, 25, "25.00"}, Case{false, 0, "0.00"}, Case{true, 25, "25.00"}, Case{true, 0, ""}}) {
        // The amount is changed on the shared budget without a save; the editor made next reads it
        // from the object.
        books->setAmount(c.amount);
        BudgetEditViewController_New* editor = c.tablet ? new ipad_BudgetEditViewController_New(session)
                                                        : new BudgetEditViewController_New(session);
        editor->budgetTemplate = books;
        shown->presentModal(new NavigationController(editor), false);
        settle();
        // Focus is requested for both devices so that the phone's field is compared in the same
        // editing state as the tablet's.
        editor->amountText->becomeFirstResponder();
        EXPECT_EQ(editor->amountText->text(), QString::fromLatin1(c.begins)) << (c.tablet ? "tablet " : "phone ") << c.amount;
        // Each editor is closed before the next one is presented over the same controller.
        editor->cancel();
        settle();
    }
}

// Each time a tablet budget screen shows, its bar takes the tablet's bar art
// with its shadow line; the phone's keeps its own bar and casts none.
TEST_F(BudgetScreensTest, TabletBudgetScreensShowTheTabletBarWithItsShadow)
{
    newStyle({{"Books", 25}});
    BudgetTemplate* books = context.fetch<BudgetTemplate>().first();
    auto* shown = new NavigationController(new ViewController);
    window.setRootViewController(shown);
    window.show();
    const auto newStyleEditor = [&](BudgetEditViewController_New* editor) {
        editor->budgetTemplate = books;
        return editor;
    };
    const auto periodAmount = [&] {
        auto* popover = new BudgetHistoryEditViewController(session);
        // This popover edits a single period's amount and so is given one of the budget's periods,
        // not the budget.
        popover->budgetHistroy = books->budgetItems().at(0);
        return popover;
    };
    struct Case
    {
        const char* name;
        std::function<ViewController*()> make;
        const char* bar;
        bool shadow;
    };
    // The cases hold functions rather than screens, so a screen is built when its turn comes and
    // handed straight to a navigation controller.
    const Case cases[] = {
        {"tablet amount editor", [&] { return newStyleEditor(new ipad_BudgetEditViewController_New(session)); },
         "ipad_nav_502_44.png", true},
        {"tablet set-up", [&] { return new ipad_BudgetSetUpViewController(session); }, "ipad_nav_502_44.png", true},
        {"tablet old-style editor", [&] { return new ipad_BudgetEditViewController(session); }, "ipad_nav_502_44.png",
         true},
        {"period amount", periodAmount, "ipad_nav_502_44.png", true},
        {"phone amount editor", [&] { return newStyleEditor(new BudgetEditViewController_New(session)); },
         "nav_bar.png", false},
    };
    for (const Case& c : cases) {
        auto* navigation = new NavigationController(c.make());
        shown->presentModal(navigation, false);
        settle();
        const NavigationBar* bar = navigation->navigationBar();
        // cacheKey() is the same for copies sharing one picture, so this checks that the bar
        // carries that very image and not one that merely looks alike. It relies on
        // Images::named() handing out the same picture for the same name.
        EXPECT_EQ(bar->backgroundImage().cacheKey(), Images::named(QString::fromLatin1(c.bar)).cacheKey()) << c.name;
        if (c.shadow)
            EXPECT_EQ(bar->shadowImage().cacheKey(), Images::named(QStringLiteral("502_1.png")).cacheKey()) << c.name;
        else
            EXPECT_TRUE(bar->shadowImage().isNull()) << c.name;
        shown->dismissModal(false);
        settle();
    }
}

// The tablet's set-up sheet is 502 points wide: its category row, its list
// and each ticked row span it, the name with the tablet's width and the
// amount at the row's right end, as on the phone's narrower page.
TEST_F(BudgetScreensTest, TheSetUpRowsSpanThePageOfEachDevice)
{
    struct Case
    {
        const char* name;
        std::function<BudgetSetUpViewController*()> make;
        int width;
        int nameWidth;
    };
    // The last two numbers are the page's width and the width of the name label: 320 and 124 on
    // the phone, 502 and 210 on the tablet.
    const Case cases[] = {
        {"phone", [&] { return new BudgetSetUpViewController(session); }, 320, 124},
        {"tablet", [&] { return new ipad_BudgetSetUpViewController(session); }, 502, 210},
    };
    auto* shown = new NavigationController(new ViewController);
    window.setRootViewController(shown);
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BudgetSetUpViewController* setUp = c.make();
        shown->presentModal(new NavigationController(setUp), false);
        // The window has the phone's size, so the page is resized by hand after being presented;
        // otherwise the tablet's layout would not be tried at its 502 points.
        setUp->view()->resize(c.width, 520);
        settle();
        // Ticks Books and unticks the rest, which makes Books row 0 of the table once the
        // selection is rebuilt and the table reloaded, in that order.
        for (const auto& choice : setUp->form().unBudgetCategoryArray)
            choice->isSelect = choice->category->categoryName() == QLatin1String("Books");
        setUp->form().rebuildSelection();
        setUp->myTableView->reloadData();
        settle();
        EXPECT_EQ(setUp->selectCategoryBtn->width(), c.width);
        EXPECT_EQ(setUp->myTableView->width(), c.width);
        TextField* amount = setUp->amountFieldOfRow(0);
        ASSERT_NE(amount, nullptr);
        const QRect field(amount->mapTo(setUp->myTableView, QPoint()), amount->size());
        // QRect::right() is the last point inside the rectangle, hence the + 1. A margin of 20
        // puts the field's end at 300 on the phone and 482 on the tablet.
        EXPECT_EQ(field.right() + 1, c.width - 20) << "at the row's right end";
        const QList<QLabel*> names = amount->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(names.isEmpty());
        // The name starts 10 points in and has its fixed width, so it ends at 134 on the phone and
        // at 220 on the tablet.
        EXPECT_EQ(names.first()->geometry(), QRect(10, 0, c.nameWidth, 44));
        EXPECT_EQ(names.first()->text(), "Books");
        shown->dismissModal(false);
        settle();
    }
}

// A ticked category's long name ends in "…" short of its amount's box, and
// the rows reach down to the page's foot on both devices (no empty band
// under the last row while rows below it wait for a scroll).
TEST_F(BudgetScreensTest, TheSetUpsLongNamesEndBeforeTheirAmountAndTheRowsReachThePagesFoot)
{
    struct Case
    {
        const char* name;
        std::function<BudgetSetUpViewController*()> make;
        QSize page;
    };
    const Case cases[] = {
        {"phone", [&] { return new BudgetSetUpViewController(session); }, QSize(320, 504)},
        {"tablet", [&] { return new ipad_BudgetSetUpViewController(session); }, QSize(502, 520)},
    };
    category("Auto: Registration, Licence and Inspection Fees");
    // Makes "Spare 00" to "Spare 11". With the fixture's nine categories and the long one, 22 rows
    // are ticked, more than either page can hold. The temporary bytes live until the call returns,
    // and category() copies them into a string.
    for (int i = 0; i < 12; ++i)
        category(QStringLiteral("Spare %1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData());
    auto* shown = new NavigationController(new ViewController);
    window.setRootViewController(shown);
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BudgetSetUpViewController* setUp = c.make();
        shown->presentModal(new NavigationController(setUp), false);
        setUp->view()->resize(c.page);
        settle();
        for (const auto& choice : setUp->form().unBudgetCategoryArray)
            choice->isSelect = true;
        setUp->form().rebuildSelection();
        setUp->myTableView->reloadData();
        settle();
        // The table's corner is mapped to the page because the table may lie inside other views.
        // As above, bottom() is the last point inside, so + 1 gives the edge to compare with 504
        // or 520.
        const QRect rows(setUp->myTableView->mapTo(setUp->view(), QPoint()), setUp->myTableView->size());
        EXPECT_EQ(rows.bottom() + 1, c.page.height()) << "the rows end at the page's foot";

        // The position in the form's selection is also the row in the table. Starting from -1 lets
        // the assertion below catch a category that was never selected.
        int row = -1;
        for (int i = 0; i < setUp->form().selectCategoryArray.size(); ++i)
            if (setUp->form().selectCategoryArray.at(i)->category->categoryName().startsWith(QLatin1String("Auto: Reg")))
                row = i;
        ASSERT_GE(row, 0);
        // Brings the long name's row into view first, since its amount field and drawn texts are
        // wanted and the row may begin below the visible part.
        setUp->myTableView->scrollToRowAtIndexPath(IndexPath::forRow(row, 0), TableView::ScrollPosition::None);
        settle();
        TextField* amount = setUp->amountFieldOfRow(row);
        ASSERT_NE(amount, nullptr);
        QWidget* line = amount->parentWidget();
        const QList<QLabel*> images = line->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        // The amount's box is more than its text field: labels carrying a picture in the same row
        // are joined to it, so the name is measured against the whole box.
        QRect amountBox(amount->geometry());
        for (const QLabel* image : images)
            if (!image->pixmap().isNull())
                amountBox = amountBox.united(image->geometry());
        bool sawName = false;
        // Reads the texts as drawn, because the label itself may still hold the full name. Other
        // texts in the row are skipped by their beginning.
        for (const DrawnText& text : drawnTexts(line)) {
            if (!text.text.startsWith(QLatin1String("Auto")))
                continue;
            sawName = true;
            EXPECT_TRUE(text.text.endsWith(QChar(0x2026))) << text.text.toStdString();
            // At least 4 points must stay free between the end of the name and the box.
            EXPECT_LE(text.line.right(), amountBox.left() - 4) << "the name runs under its amount's box";
        }
        // Without this the test would pass when no name was drawn, as the loop would then have
        // checked nothing.
        EXPECT_TRUE(sawName);
        shown->dismissModal(false);
        settle();
    }
}

TEST_F(BudgetScreensTest, TheTabletSetUpChoosesInAPopoverAndItsAmountEditorNeedsACategory)
{
    auto* shown = new NavigationController(new ViewController);
    window.setRootViewController(shown);
    window.show();
    auto* setUp = new ipad_BudgetSetUpViewController(session);
    shown->presentModal(new NavigationController(setUp), false);
    settle();
    // The tablet opens its category choice in the shell's popover, so the list is fetched from
    // there and not from the sheet's navigation controller.
    setUp->transelectCategoryBtnAction();
    Popover* popover = shell.presenter().AddPopoverController();
    ASSERT_NE(popover, nullptr);
    auto* choices = dynamic_cast<TranscationSpliteCategorySelectViewController*>(
        static_cast<NavigationController*>(popover->contentViewController())->topViewController());
    ASSERT_NE(choices, nullptr);
    choices->tableView()->tapRow(IndexPath::forRow(2, 0)); // Books
    // The choice counts although the popover is closed by a tap outside it; no button confirms it.
    popover->tapOutside();
    settle();
    EXPECT_EQ(setUp->categoryLabel->text(), "Books");
    ASSERT_NE(setUp->amountFieldOfRow(0), nullptr);
    // 900 typed is 9.00, the amount the saved budget must have. isNew() below shows that the
    // set-up made a new-style budget.
    setUp->amountFieldOfRow(0)->typeText(QStringLiteral("900"));
    setUp->save();
    settle();
    ASSERT_EQ(context.count<BudgetTemplate>(), 1);
    BudgetTemplate* books = context.fetch<BudgetTemplate>().first();
    EXPECT_TRUE(books->isNew());
    EXPECT_EQ(books->amount(), 9);

    // Takes the category away from the budget already saved, a state the set-up itself does not
    // produce here, to reach the editor's check for a missing category.
    books->setCategory(nullptr);
    auto* editor = new ipad_BudgetEditViewController_New(session);
    editor->budgetTemplate = books;
    shown->presentModal(new NavigationController(editor), false);
    settle();
    EXPECT_TRUE(editor->amountText->isEditing()) << "the keyboard is up at once";
    // The amount row spans the tablet's sheet, wider than the phone's screen.
    editor->view()->resize(502, 544);
    settle();
    EXPECT_EQ(editor->mytableView->width(), 502);
    editor->save();
    EXPECT_EQ(alertText(), "Note: Category is required.");
}
