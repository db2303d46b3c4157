/*
 * Drives the phone's transaction editor as a user would, by tapping rows, typing digits, turning
 * wheels and saving, and then compares the form, the panel and the stored transactions. An editor
 * is either presented for a new transaction or pushed for an existing one, and a successful save
 * is expected to dismiss or pop it. Tests that watch for this hold the editor in a QPointer, which
 * turns null once the object is destroyed. The helpers settle after presenting, pushing and
 * saving, so the checks that follow see the finished state. Other tests cover the wheels' fades,
 * refused input and a save that the database rejects.
 */
#include <QMouseEvent>
#include <QPushButton>

#include "AmountFieldProbe.h"
#include "EditorFixture.h"
#include "FinishFades.h"
#include "PaintedScreen.h"
#include "RefusedWrites.h"
#include "kit/DatePicker.h"
#include "kit/PickerView.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/TranscactionQuickEditViewController.h"
#include "widgets/UICustomSwitch.h"

namespace {

using Form = TransactionEditForm;

class PhoneEditorTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        window.setRootViewController(root = new NavigationController(new ViewController));
        window.show();
    }

    // "ADD", presented in its own navigation controller.
    TransacationEditViewController* presentAdd()
    {
        auto* editor = new TransacationEditViewController(session);
        editor->form.isShow = true;
        root->presentModal(new NavigationController(editor), false);
        settle();
        return editor;
    }
    // Hands the transaction to the form before the push, so the screen comes up with its values.
    // The editor goes onto root itself, which is why a successful save pops it where presentAdd's
    // editor is dismissed.
    TransacationEditViewController* pushEdit(Transaction* t)
    {
        auto* editor = new TransacationEditViewController(session);
        editor->form.setTransactionToEdit(t, Form::kEdit);
        root->push(editor, false);
        settle();
        return editor;
    }
    // Sends the digits one by one so that the field reformats after each, as it does under real
    // typing. A failed assertion here leaves this helper but not the calling test.
    static void type(TransacationEditViewController* editor, const char* digits)
    {
        ASSERT_TRUE(editor->panel()->tapRow(Form::kAmountRow));
        for (const char digit : QByteArray(digits))
            editor->panel()->AmountText->typeText(QString(QLatin1Char(digit)));
    }
    // A successful save can destroy the editor while settling, so callers must not use a plain
    // pointer to it afterwards.
    void save(TransacationEditViewController* editor)
    {
        editor->save();
        settle();
    }

    Window window{Window::phoneSize()};
    NavigationController* root = nullptr;
};

TEST_F(PhoneEditorTest, AddingAnExpenseThroughTheFormStoresItAndCloses)
{
    QPointer<TransacationEditViewController> editor = presentAdd();
    EXPECT_EQ(editor->title(), QStringLiteral("Add Transaction"));
    TransactionEditPanel* panel = editor->panel();

    // Amount and account are both still missing, and the alert names the amount: that check comes
    // first. Closing the alert keeps it from being mistaken for the next one.
    save(editor);
    EXPECT_EQ(alertText(), QStringLiteral("Note: Amount is required."));
    AlertView::topAlert()->tapButton(0);

    type(editor, "1234");
    EXPECT_EQ(panel->AmountText->text(), QStringLiteral("12.34"));
    // The digits count as cents: deleting the last of 1234 leaves 123, shown as 1.23, and typing 4
    // again brings back 12.34.
    panel->AmountText->deleteBackward();
    EXPECT_EQ(panel->AmountText->text(), QStringLiteral("1.23"));
    panel->AmountText->typeText(QStringLiteral("4"));
    save(editor);
    EXPECT_EQ(alertText(), QStringLiteral("Note: Account is required."));
    AlertView::topAlert()->tapButton(0);

    // The account wheel starts on the first account by name and turns to the next.
    ASSERT_TRUE(panel->tapRow(Form::kAccountRow));
    EXPECT_TRUE(panel->wheelShown());
    // Tapping the row has already chosen the first account, before the wheel is turned.
    EXPECT_EQ(editor->form.accounts, bank);
    panel->customerPick->spinToRow(1, 0);
    EXPECT_EQ(editor->form.accounts, cash);
    EXPECT_EQ(panel->cellFor(Form::kAccountRow)->detailText(), QStringLiteral("Cash"));

    ASSERT_TRUE(panel->tapRow(Form::kRecurringRow));
    panel->customerPick->spinToRow(7, 0);
    EXPECT_EQ(editor->form.recurringType, QStringLiteral("Monthly"));
    EXPECT_EQ(panel->cellFor(Form::kDateRow)->text(), QStringLiteral("Start Date"));
    // Going back to the first row restores the plain "Date" label and leaves the transaction
    // without the monthly repeat before it is saved.
    panel->customerPick->spinToRow(0, 0);
    EXPECT_EQ(panel->cellFor(Form::kDateRow)->text(), QStringLiteral("Date"));

    ASSERT_TRUE(panel->tapRow(Form::kDateRow));
    EXPECT_TRUE(panel->dateWheelShown());
    panel->datePicker->spinToDate(at("2026-03-08"));
    EXPECT_EQ(panel->cellFor(Form::kDateRow)->detailText(), QStringLiteral("Mar 8, 2026"));

    save(editor);
    EXPECT_EQ(alertText(), QString());
    EXPECT_TRUE(editor.isNull()); // dismissed
    const QList<Transaction*> all = context.fetch<Transaction>();
    ASSERT_EQ(all.size(), 1);
    EXPECT_DOUBLE_EQ(all[0]->amount(), 12.34);
    EXPECT_EQ(all[0]->expenseAccount(), cash);
    // No category was picked and the clear switch was not touched, so these two lines pin down the
    // defaults of a new expense.
    EXPECT_EQ(all[0]->category(), notSure);
    EXPECT_TRUE(all[0]->isClear());
    // The test names a day and no hour, so 14:25 does not come from the date written above.
    EXPECT_EQ(text(all[0]->dateTime()), "2026-03-08 14:25:00");
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(PhoneEditorTest, TheAmountFollowsTheAmountRuleUnderRealClicksAndKeys)
{
    Transaction* lunch = context.insert<Transaction>();
    lunch->setAmount(45.5);
    lunch->setTransactionType(QStringLiteral("expense"));
    lunch->setExpenseAccount(cash);
    lunch->setCategory(food);
    lunch->setDateTime(at("2026-03-08 12:00:00"));
    ASSERT_TRUE(context.save());
    TransacationEditViewController* editor = pushEdit(lunch);
    TextField* amount = editor->panel()->AmountText;
    EXPECT_EQ(AmountFieldProbe(amount).walkThroughTheRule(), AmountFieldProbe::ruleSteps());
    // The walk leaves the largest amount in the field, so the steps below first select everything
    // and type 4550 to get back to 45.50.
    EXPECT_EQ(editor->form.amountNum, Money::largest());

    // Changing 45.50 to 57.25 as a person would: click, delete, type.
    AmountFieldProbe probe(amount);
    probe.selectAll();
    probe.type(QStringLiteral("4550"));
    probe.clickAtStart();
    // The click at the start must not leave the cursor in front of the digits, or these four
    // backspaces would find nothing to delete and 5725 would not end up as 57.25.
    probe.backspace(4);
    probe.type(QStringLiteral("5725"));
    save(editor);
    EXPECT_DOUBLE_EQ(lunch->amount(), 57.25);
}

TEST_F(PhoneEditorTest, EditingATransferAndTurningItIntoAnIncome)
{
    Transaction* t = stored("transfer", 40, nullptr);
    QPointer<TransacationEditViewController> editor = pushEdit(t);
    TransactionEditPanel* panel = editor->panel();
    EXPECT_EQ(editor->title(), QStringLiteral("Edit Transaction"));
    EXPECT_EQ(panel->cellFor(Form::kFromAccountRow)->detailText(), QStringLiteral("Cash"));
    // A stored amount appears with its currency sign, unlike the bare 12.34 that typing produces
    // in the adding test.
    EXPECT_EQ(panel->AmountText->text(), QStringLiteral("$40.00"));
    EXPECT_EQ(panel->tranTypeSeg->selectedSegmentIndex(), 2);

    // Segment 2 is the transfer and segment 1 the income. Switching replaces the two account rows
    // with a single one, which starts the list.
    panel->tranTypeSeg->tapSegment(1);
    EXPECT_EQ(editor->form.rows().first(), Form::kAccountRow);
    ASSERT_TRUE(panel->tapRow(Form::kAccountRow)); // the first account is chosen
    panel->clearSwitch->setOn(false);
    save(editor);
    EXPECT_TRUE(editor.isNull()); // popped
    EXPECT_EQ(t->transactionType(), QStringLiteral("income"));
    EXPECT_EQ(t->incomeAccount(), bank);
    // The account the transfer took money from has to be cleared, or the income would still be
    // tied to Cash.
    EXPECT_EQ(t->expenseAccount(), nullptr);
    EXPECT_EQ(t->category(), notSure);
    // The date was not edited, so the stored day and time survive the change of type. The count
    // below shows that the transaction was changed in place and not copied.
    EXPECT_EQ(text(t->dateTime()), "2026-03-01 08:30:00");
    EXPECT_EQ(context.count<Transaction>(), 1);
}

TEST_F(PhoneEditorTest, ATouchBesideTheRowsPutsTheKeyboardAndTheWheelsAway)
{
    TransacationEditViewController* editor = presentAdd();
    TransactionEditPanel* panel = editor->panel();
    ASSERT_TRUE(panel->tapRow(Form::kAccountRow));
    ASSERT_TRUE(panel->wheelShown());
    QWidget* viewport = panel->tableView()->viewport();
    const QPointF below(160, panel->tableView()->contentHeight() - 20);
    // The press goes straight to the viewport, where a scroll area receives its mouse events, and
    // no release follows: the press alone has to put the wheel away. sendEvent delivers it before
    // returning, so the check needs no settling.
    QMouseEvent press(QEvent::MouseButtonPress, below, viewport->mapToGlobal(below), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    EXPECT_FALSE(panel->wheelShown());
}

TEST_F(PhoneEditorTest, TheWheelsAndTheirBandFadeInAndOutOverHalfASecond)
{
    TransacationEditViewController* editor = presentAdd();
    TransactionEditPanel* panel = editor->panel();
    // Reports the band, the account or recurring wheel and the date wheel, in that order.
    auto fades = [&] {
        return QStringList{fadeOf(panel->pickerBackground), fadeOf(panel->customerPick), fadeOf(panel->datePicker)};
    };
    // The band fades in with the wheel asked for.
    ASSERT_TRUE(panel->tapRow(Form::kAccountRow));
    // With the band still hidden, the wheel is shown at once and the band alone fades; the two
    // wheels fade against each other only when the band is already up.
    EXPECT_EQ(fades(), QStringList({"fading in over 500 ms", "shown", "hidden"}));
    finishFades(&window);
    EXPECT_EQ(fades(), QStringList({"shown", "shown", "hidden"}));

    // Over the band, one wheel fades into the other.
    ASSERT_TRUE(panel->tapRow(Form::kDateRow));
    EXPECT_EQ(fades(), QStringList({"shown", "fading out over 500 ms", "fading in over 500 ms"}));
    EXPECT_TRUE(panel->dateWheelShown());
    EXPECT_FALSE(panel->wheelShown()) << "the account wheel is on its way out";
    finishFades(&window);
    EXPECT_EQ(fades(), QStringList({"shown", "hidden", "shown"}));

    // The band fades out with its wheel, and a wheel asked for meanwhile
    // takes the fade over from where it stands.
    ASSERT_TRUE(panel->tapRow(Form::kTypeRow));
    // The date wheel stays in place while the band fades out around it, yet dateWheelShown already
    // answers false: it tells which wheel is wanted, not what can still be seen.
    EXPECT_EQ(fades(), QStringList({"fading out over 500 ms", "hidden", "shown"}));
    EXPECT_FALSE(panel->dateWheelShown());
    ASSERT_TRUE(panel->tapRow(Form::kRecurringRow));
    // This tap comes before the fade out has finished. The band turns round, and the wheels change
    // places without a fade of their own.
    EXPECT_EQ(fades(), QStringList({"fading in over 500 ms", "shown", "hidden"}));
    EXPECT_TRUE(panel->wheelShown());
    finishFades(&window);
    EXPECT_EQ(fades(), QStringList({"shown", "shown", "hidden"}));
}

// Clicked as a person clicks, in Add Transaction, in quick entry's hand-over
// and in Edit Transaction: the first click on Date fades the date wheel in,
// every change between the wheels fades, and every frame reaches the screen
// with no painter failing.
TEST_F(PhoneEditorTest, EveryWheelFadesInAsItIsClickedAndPaintsCleanly)
{
    const QStringList throughAll = {
        "Date: band fading in over 500 ms, wheel hidden, date wheel shown, the screen fades",
        "Account: band shown, wheel fading in over 500 ms, date wheel fading out over 500 ms, the screen fades",
        "Date: band shown, wheel fading out over 500 ms, date wheel fading in over 500 ms, the screen fades",
        "Amount: band fading out over 500 ms, wheel hidden, date wheel shown, the screen fades",
        "Recurring: band fading in over 500 ms, wheel shown, date wheel hidden, the screen fades",
    };
    // Created before the first editor, so that it covers the three passes below; its list is
    // checked at the very end.
    PainterWarnings warnings;

    QPointer<TransacationEditViewController> editor = presentAdd();
    // Joined into one string, a mismatch prints as readable lines in the failure message.
    EXPECT_EQ(clickThroughTheWheels(&window, editor).join(u'\n').toStdString(), throughAll.join(u'\n').toStdString());
    editor->back();
    settle();

    auto* quick = new TranscactionQuickEditViewController(session);
    auto* quickStack = new NavigationController(quick);
    root->presentModal(quickStack, false);
    quickStack->setNavigationBarHidden(true);
    settle();
    window.activateWindow();
    // The mouse click that follows is a real one, so the window has to be active before it is
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(quick->btnMore, Qt::LeftButton);
    settle();
    // The cast gives null if the More button led to a different screen, and the assertion then
    // stops the test before the editor is used.
    editor = qobject_cast<TransacationEditViewController*>(quickStack->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(clickThroughTheWheels(&window, editor).join(u'\n').toStdString(), throughAll.join(u'\n').toStdString());
    editor->back();
    settle();

    editor = pushEdit(stored("expense", 12, food)); // a one-time transaction: no Recurring row
    EXPECT_EQ(clickThroughTheWheels(&window, editor).join(u'\n').toStdString(), throughAll.mid(0, 4).join(u'\n').toStdString());
    EXPECT_EQ(warnings.all(), QStringList());
}

TEST_F(PhoneEditorTest, TheSameAccountOnBothSidesIsRefused)
{
    QPointer<TransacationEditViewController> editor = presentAdd();
    editor->panel()->tranTypeSeg->tapSegment(2);
    type(editor, "500");
    // Neither wheel is turned. Tapping a row chooses the first account, so both sides end up with
    // the same one.
    ASSERT_TRUE(editor->panel()->tapRow(Form::kFromAccountRow));
    ASSERT_TRUE(editor->panel()->tapRow(Form::kToAccountRow));
    save(editor);
    EXPECT_EQ(alertText(), QStringLiteral("Note: Accounts can not be same."));
    EXPECT_FALSE(editor.isNull());
    EXPECT_EQ(context.count<Transaction>(), 0);
}

TEST_F(PhoneEditorTest, AFailedSaveShowsAnAlertAndKeepsWhatWasTyped)
{
    QPointer<TransacationEditViewController> editor = presentAdd();
    type(editor, "995");
    ASSERT_TRUE(editor->panel()->tapRow(Form::kAccountRow));
    // The refusal starts after the form is filled, so the save itself is what fails: 9.95 and the
    // account are valid input.
    refuseNewTransactions(documentsFile(QStringLiteral("screens.sqlite")), true);
    save(editor);
    EXPECT_EQ(notices.failedSaves, 1);
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(editor->form.amountNum, Money::fromCents(995));
    EXPECT_EQ(editor->form.accounts, bank);
    // The form must not hold on to the transaction that failed to be stored. It still counts as a
    // new entry, and the next save can start over.
    EXPECT_EQ(editor->form.transaction, nullptr);
    EXPECT_EQ(context.count<Transaction>(), 0);

    refuseNewTransactions(documentsFile(QStringLiteral("screens.sqlite")), false);
    save(editor);
    EXPECT_TRUE(editor.isNull());
    // A count of one and not two shows that the failed attempt left nothing behind.
    EXPECT_EQ(context.count<Transaction>(), 1);
}

} // namespace
