/*
 * Drives the tablet transaction editor from opening to closing and checks how it leaves things
 * behind. The tests present the editor in a sheet over a module, or push it onto a list inside
 * such a sheet, then change its form or panel and save, cancel or click. Afterwards they look at
 * which screen is on top, what the store holds and whether the module was refreshed. settle() runs
 * after presenting and closing, so that the checks see the finished state.
 */
#include "EditorFixture.h"
#include "WindowClicks.h"

#include "kit/NavigationItem.h"
#include "kit/SegmentedControl.h"
#include "kit/TextField.h"
#include "model/Payee.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/ipad_TransacationEditViewController.h"

namespace {

using Form = TransactionEditForm;

class TabletEditorTest : public EditorScreenTest
{
protected:
    // The base set-up comes first, since the module is built from session and the last line uses
    // shell. The module becomes the window's root here because the tests present their sheets from
    // it.
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        module = new CountingModule(session, QStringLiteral("Accounts"));
        window.setRootViewController(module);
        window.show();
        shell.presenter().markKindShown(6);
    }

    // Presented from a module in its own navigation controller.
    ipad_TransacationEditViewController* presentEdit(Transaction* t)
    {
        auto* editor = new ipad_TransacationEditViewController(session);
        editor->form.setTransactionToEdit(t, Form::kIpadEdit);
        // With this flag Save closes the whole sheet.
        // WithoutAnOpenerTheEditorStaysOnTheSavedRecord uses the same mode without setting it, and
        // there the editor stays open.
        editor->closesSheetAfterSave = true;
        auto* sheet = new NavigationController(editor);
        sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
        module->presentModal(sheet, false);
        settle();
        // This plain pointer dangles once the sheet has closed and the editor is destroyed, so a
        // test that looks at the editor after closing must hold it in a QPointer.
        return editor;
    }

    Window window{Window::tabletSize(Orientation::Portrait)};
    CountingModule* module = nullptr;
};

// The editor knows nothing of the screen that opened it: the module follows
// the store, not the editor.
TEST_F(TabletEditorTest, SavingFromAModuleClosesTheSheetAndLeavesTheModuleAlone)
{
    Transaction* t = stored("expense", 12, food);
    // A QPointer turns null when its object is destroyed, so isNull() below proves that the editor
    // was deleted and not merely hidden.
    QPointer<ipad_TransacationEditViewController> editor = presentEdit(t);
    EXPECT_EQ(editor->title(), QStringLiteral("Edit Transaction"));
    TransactionEditPanel* panel = editor->panel();
    ASSERT_TRUE(panel->tapRow(Form::kAmountRow));
    EXPECT_EQ(panel->AmountText->text(), QStringLiteral("12.00"));
    // Typed digits enter at the cent end: "12.00" is 1200 cents, a 5 makes it 12005, and so the
    // saved amount is 120.05.
    panel->AmountText->typeText(QStringLiteral("5"));
    editor->save();
    settle();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(module->refreshes, 0);
    EXPECT_EQ(shell.presenter().pvt(), 0);
    EXPECT_DOUBLE_EQ(t->amount(), 120.05);
    EXPECT_FALSE(context.hasChanges());
}

// The whole form fits the sheet: a click on Amount gives it the keyboard
// and scrolls nothing, so no row goes under the bar and no empty room shows
// below the last one.
TEST_F(TabletEditorTest, AClickOnAmountKeepsEveryRowInView)
{
    ipad_TransacationEditViewController* editor = presentEdit(stored("expense", 12, food));
    // A widget reports focus only while its window is active, so the test stops here if activation
    // fails instead of blaming the click.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    clickRow(&window, editor, Form::kAmountRow);
    EXPECT_TRUE(editor->panel()->AmountText->hasFocus());
    TableView* table = editor->panel()->tableView();
    EXPECT_EQ(table->contentOffset(), 0);
    const QStringList rows = editor->form.rows();
    for (int row = 0; row < rows.size(); ++row) {
        // Row rectangles are in content coordinates. Subtracting the scroll offset turns them into
        // viewport coordinates, which keeps this check right even when the offset check above has
        // failed.
        const QRect shown = table->rectForRowAtIndexPath(IndexPath::forRow(row, 0)).translated(0, -table->contentOffset());
        EXPECT_TRUE(table->viewport()->rect().contains(shown)) << rows[row].toStdString();
    }
}

// Clicked as a person clicks: the first click on Date fades the date wheel
// in, every change between the wheels fades, and every frame reaches the
// sheet with no painter failing and no year column left behind.
TEST_F(TabletEditorTest, EveryWheelFadesInAsItIsClickedAndPaintsCleanly)
{
    // The recurring type is saved before the editor opens, so the form loads a stored record that
    // already repeats.
    Transaction* monthly = stored("expense", 12, food);
    monthly->setRecurringType(QStringLiteral("Monthly"));
    ASSERT_TRUE(context.save());
    // Created before the editor is presented, so that warnings from its first paint are collected
    // too.
    PainterWarnings warnings;
    ipad_TransacationEditViewController* editor = presentEdit(monthly);
    // Wheels cross-fade only while the band is already on screen, as between Date and Account.
    // When the band itself fades in, as for Recurring after Amount, the right wheel is already in
    // place and only the band is animated.
    EXPECT_EQ(clickThroughTheWheels(&window, editor).join(u'\n').toStdString(),
              QStringList({
                  "Date: band fading in over 500 ms, wheel hidden, date wheel shown, the screen fades",
                  "Account: band shown, wheel fading in over 500 ms, date wheel fading out over 500 ms, the screen fades",
                  "Date: band shown, wheel fading out over 500 ms, date wheel fading in over 500 ms, the screen fades",
                  "Amount: band fading out over 500 ms, wheel hidden, date wheel shown, the screen fades",
                  "Recurring: band fading in over 500 ms, wheel shown, date wheel hidden, the screen fades",
              }).join(u'\n').toStdString());
    EXPECT_EQ(warnings.all(), QStringList());
}

TEST_F(TabletEditorTest, CancelClosesWithoutSaving)
{
    Transaction* t = stored("expense", 12, food);
    QPointer<ipad_TransacationEditViewController> editor = presentEdit(t);
    // Segment 1 is income, so the form now differs from the stored expense. The type read after
    // cancelling shows that the tap never reached the transaction.
    editor->panel()->tranTypeSeg->tapSegment(1);
    editor->cancel();
    settle();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(module->refreshes, 0);
    EXPECT_EQ(t->transactionType(), QStringLiteral("expense"));
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(TabletEditorTest, SavingFromSearchGoesBackToTheResults)
{
    Transaction* t = stored("income", 300, salary);
    auto* search = new ViewController;
    auto* sheet = new NavigationController(search);
    module->presentModal(sheet, false);
    auto* editor = new ipad_TransacationEditViewController(session);
    // This mode makes Save pop back to the list underneath. The next test also pushes the editor
    // onto a plain controller, but with kIpadEdit, and Save leaves it on top.
    editor->form.setTransactionToEdit(t, Form::kIpadSearchEdit);
    sheet->push(editor, false);
    settle();

    editor->form.noteString = QStringLiteral("March pay");
    editor->save();
    settle();
    EXPECT_EQ(sheet->topViewController(), search);
    EXPECT_EQ(t->notes(), QStringLiteral("March pay"));
}

TEST_F(TabletEditorTest, WithoutAnOpenerTheEditorStaysOnTheSavedRecord)
{
    Transaction* t = stored("expense", 12, food);
    auto* editor = new ipad_TransacationEditViewController(session);
    editor->form.setTransactionToEdit(t, Form::kIpadEdit);
    auto* sheet = new NavigationController(new ViewController);
    module->presentModal(sheet, false);
    sheet->push(editor, false);
    settle();
    editor->form.amountNum = Money::fromCents(1500);
    editor->save();
    // The second save goes through the same open editor. An amount of 16.0 with a count of one
    // shows that it updated the record and did not insert another.
    editor->form.amountNum = Money::fromCents(1600);
    editor->save();
    settle();
    EXPECT_EQ(sheet->topViewController(), editor);
    EXPECT_DOUBLE_EQ(t->amount(), 16.0);
    EXPECT_EQ(context.count<Transaction>(), 1);
}

TEST_F(TabletEditorTest, QuickEntryHandOverLinksAPayeeOfTheTypedName)
{
    auto* grocer = context.insert<Payee>();
    grocer->setName(QStringLiteral("Grocer"));
    auto* editor = new ipad_TransacationEditViewController(session);
    Form& f = editor->form;
    f.typeOftodo = Form::kQuickAdd;
    f.isShow = true;
    f.accounts = cash;
    f.bgdate = Clock::now();
    // Only the name is handed over and the form's payees is left unset, so the link to the stored
    // payee has to be found by name while saving.
    f.payeeString = QStringLiteral("Grocer");
    f.amountNum = Money::fromCents(700);
    f.categories = food;
    editor->closesSheetAfterSave = true;
    module->presentModal(new NavigationController(editor), false);
    settle();
    EXPECT_EQ(editor->form.title(), QStringLiteral("Add Transaction"));
    editor->save();
    settle();
    const QList<Transaction*> all = context.fetch<Transaction>();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0]->payee(), grocer);
    // Still one payee: the existing Grocer was linked and no second one was created.
    EXPECT_EQ(context.count<Payee>(), 1);
    EXPECT_EQ(module->refreshes, 0);
}

TEST_F(TabletEditorTest, ChoosingAPayeeFillsTheFormAsTheSettingsAsk)
{
    session.settings->setPayeeTranType(true);
    session.settings->setPayeeCategory(true);
    auto* employer = context.insert<Payee>();
    employer->setName(QStringLiteral("Employer"));
    employer->setTranType(QStringLiteral("income"));
    employer->setCategory(salary);
    // Starts as a transfer without a category, so the type and the category checked below can only
    // have come from the payee.
    QPointer<ipad_TransacationEditViewController> editor = presentEdit(stored("transfer", 50, nullptr));
    editor->form.payees = employer;
    editor->form.payeeString = employer->name();
    editor->setControlValueByPayee();
    EXPECT_EQ(editor->form.rows().first(), Form::kAccountRow);
    EXPECT_EQ(editor->panel()->cellFor(Form::kCategoryRow)->detailText(), QStringLiteral("Salary"));
    EXPECT_EQ(editor->panel()->cellFor(Form::kPayeeRow)->detailText(), QStringLiteral("Employer"));
    EXPECT_EQ(editor->panel()->tranTypeSeg->selectedSegmentIndex(), 1);
}

// A transaction deleted while its editor was open (from another panel) is
// never stored again: Save says it is gone and the editor closes, however
// it was opened.
TEST_F(TabletEditorTest, SavingATransactionDeletedMeanwhileStoresNothingAndCloses)
{
    struct Opening
    {
        const char* from;
        QString mode;
        bool pushed; // onto a list's stack, else the root of a module's sheet
    };
    // The last opening is pushed in kIpadEdit without the closing flag, the setup in which an
    // ordinary save keeps the editor open. Here it must close all the same, because its record is
    // gone.
    const Opening openings[] = {
        {"a module's sheet", Form::kIpadEdit, false},
        {"search results", Form::kIpadSearchEdit, true},
        {"a bill's payment list", Form::kIpadEdit, true},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.from);
        Transaction* t = stored("expense", 12, food);
        QPointer<ipad_TransacationEditViewController> editor;
        NavigationController* sheet = nullptr;
        ViewController* list = nullptr;
        if (opening.pushed) {
            list = new ViewController;
            sheet = new NavigationController(list);
            module->presentModal(sheet, false);
            editor = new ipad_TransacationEditViewController(session);
            editor->form.setTransactionToEdit(t, opening.mode);
            sheet->push(editor, false);
            settle();
        } else {
            editor = presentEdit(t);
        }
        // t is not used after this line. From here on the test judges the store by its count and
        // not through the deleted record.
        ASSERT_TRUE(session.actions.perform([&] { session.zvdc->deleteTransactionRel(t); }));

        clickThroughTheWindow(editor->navigationItem()->rightBarButton());
        settle();
        EXPECT_EQ(alertText(), QStringLiteral("Note: This transaction no longer exists."));
        // A pushed editor uncovers the list it came from, with the sheet still open, while an
        // editor that was the sheet's root takes the sheet with it.
        if (opening.pushed)
            EXPECT_EQ(sheet->topViewController(), list);
        else
            EXPECT_EQ(module->presentedViewController(), nullptr);
        EXPECT_TRUE(editor.isNull());
        EXPECT_EQ(context.count<Transaction>(), 0);
        EXPECT_FALSE(context.hasChanges());
        // The openings share one window and module, so the alert and any sheet left open must go
        // before the next round presents its own.
        if (AlertView* alert = AlertView::topAlert())
            alert->tapButton(0);
        if (module->presentedViewController())
            module->dismissModal(false);
        settle();
    }
}

} // namespace
