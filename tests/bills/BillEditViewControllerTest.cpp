// The bill editors of both devices over their shared form: the pickers their
// rows push and what those write back, the save and delete sheets and the
// alerts.
#include <QPointer>
#include <QPushButton>

#include "AmountFieldProbe.h"
#include "DayWheel.h"
#include "DrawnTexts.h"
#include "LocalZone.h"
#include "RefusedWrites.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "bills/BillEditPanel.h"
#include "bills/BillEditViewController.h"
#include "bills/BillsViewController.h"
#include "bills/ipad_BillEditViewController.h"
#include "kit/ActionSheet.h"
#include "kit/DatePicker.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Payee.h"
#include "screens/TabletBarCheck.h"
#include "screens/common/BillDatePicker.h"
#include "screens/common/BillPayeeSelectViewController.h"
#include "screens/common/WheelPicker.h"
#include "services/NameRule.h"
#include "transactions/EditorFixture.h"

namespace {

using Form = BillEditForm;

// Drives the phone and tablet bill editors inside a shown window and checks what they display, ask
// and store. A test sets the mode on the editor's form, presents the editor as a modal sheet over
// root, changes fields through the panel's rows or directly on the form, and calls save(). The
// outcome is read from the alert, from the last open action sheet or from the bill records in the
// shared context. An editor that saves or is dismissed is destroyed, so tests that look at it
// afterwards hold it in a QPointer.
class BillEditViewControllerTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        window.setRootViewController(root);
        window.show();
    }
    void TearDown() override
    {
        // The open sheets are reached through a static list and not through the window, so a sheet
        // left by a test that stopped early is dismissed here before the next test reads that
        // list.
        for (ActionSheet* sheet : ActionSheet::openSheets())
            sheet->dismiss();
        EditorScreenTest::TearDown();
    }

    // Stores a repeating bill of 500 without an end date. Tests that count records rely on it
    // adding exactly one.
    BillRule* monthly(const char* type, const char* start)
    {
        auto* b = context.insert<BillRule>();
        b->setName(QStringLiteral("Rent"));
        b->setBillType(QString::fromLatin1(type));
        b->setCycle(QStringLiteral("Monthly"));
        b->setIsRule(true);
        b->setStartDate(at(start));
        b->setAmountDue(500);
        b->setRemind(QStringLiteral("No Reminder"));
        b->setCategory(food);
        // EXPECT_TRUE and not ASSERT_TRUE, because the ASSERT macros return without a value and so
        // compile only in functions returning void.
        EXPECT_TRUE(context.save());
        return b;
    }

    template <class Screen>
    Screen* present(Screen* screen)
    {
        // The editor is wrapped in a navigation controller because its rows push their pickers
        // onto one; tests find the open picker as that controller's topViewController().
        root->presentModal(new NavigationController(screen), false);
        settle();
        return screen;
    }

    static bool tapSheet(const QString& button)
    {
        const QList<ActionSheet*> sheets = ActionSheet::openSheets();
        // The last sheet in the list is the one addressed. The empty check comes first because
        // last() must not be called on an empty list; without a sheet the result is false.
        const bool tapped = !sheets.isEmpty() && sheets.last()->tapButton(button);
        settle();
        return tapped;
    }
    static QString sheetTitle()
    {
        const QList<ActionSheet*> sheets = ActionSheet::openSheets();
        // "(none)" stands for no open sheet, so a test can compare one string both for a question
        // asked and for none asked.
        return sheets.isEmpty() ? QStringLiteral("(none)") : sheets.last()->title();
    }

    Window window{Window::phoneSize()};
    NavigationController* root = new NavigationController(new ViewController);
};

} // namespace

// A new bill's name takes the keys typed at the window as the editor opens,
// with no click on it, on both devices. The screen below holds a button that
// takes the keyboard, as the program's screens do, so a name field that lost
// the keyboard on the way would hand the keys there.
TEST_F(BillEditViewControllerTest, ANewBillsNameTakesTheKeysTypedAtTheWindowOnBothDevices)
{
    (new QPushButton(QStringLiteral("Edit"), root->topViewController()->view()))->show();
    WindowKeyboard keyboard(&window);
    // Keys sent to the window reach a focused field only while the window is active; checking this
    // first keeps a focus problem of the test run from looking like a fault of the editor.
    ASSERT_TRUE(keyboard.windowIsActive());
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // The cast gives both branches of the conditional a common pointer type; the two editor
        // classes are siblings, and the compiler would not find their base by itself.
        BillEditScreen* editor = tablet ? static_cast<BillEditScreen*>(new ipad_BillEditViewController(session))
                                        : new BillEditViewController(session);
        editor->form.setNewBill(Form::Bill, tablet ? Form::kIpadAdd : Form::kAdd);
        root->presentModal(new NavigationController(editor), true);
        settle();
        keyboard.type(QStringLiteral("Water"));
        EXPECT_EQ(editor->panel()->nameText->text(), QStringLiteral("Water"));
        // Closing the phone editor uncovers the screen with the button again, so the tablet pass
        // starts from the same state.
        root->dismissModal(false);
        settle();
    }
}

// A due date turned onto the day the clocks jump keeps its day on both
// devices: 02:30, the clock time of "now", does not exist on 8 March in New
// York, and the bill is due at the first moment after the jump.
TEST_F(BillEditViewControllerTest, ADueDateTurnedOntoAClockChangeKeepsItsDay)
{
    LocalZone zone("America/New_York");
    // 02:30 does exist on March 20. Only when the day wheel goes to 8, with month and clock time
    // kept, does the date fall into the gap from 02:00 to 03:00.
    Clock::setFixedNow(QDateTime::fromString(QStringLiteral("2026-03-20T02:30:00"), Qt::ISODate));
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        BillEditScreen* editor = tablet ? static_cast<BillEditScreen*>(new ipad_BillEditViewController(session))
                                        : new BillEditViewController(session);
        editor->form.setNewBill(Form::Bill, tablet ? Form::kIpadAdd : Form::kAdd);
        present(editor);
        editor->panel()->tapRow(Form::kNameRow);
        // Each device uses its own name because both bills stay in the same store; the fetch below
        // then finds exactly the one saved in this pass.
        editor->panel()->nameText->typeText(tablet ? QStringLiteral("Gas") : QStringLiteral("Water"));
        editor->panel()->tapRow(Form::kAmountRow);
        editor->panel()->amountText->typeText(QStringLiteral("4250"));
        editor->panel()->tapRow(Form::kStartDateRow);
        auto* dates = dynamic_cast<BillDatePicker*>(editor->navigationController()->topViewController());
        ASSERT_TRUE(dates);
        turnTheDayWheelTo(dates->datePicker, 8);
        // The picker is left through back(), and only then is the bill saved, so the save sees the
        // date the wheel was turned to.
        dates->back();
        settle();
        editor->save();
        settle();
        EXPECT_EQ(alertText(), QString());
        const QList<BillRule*> bills = context.fetch<BillRule>([tablet](const BillRule* b) {
            return b->name() == (tablet ? QLatin1String("Gas") : QLatin1String("Water"));
        });
        ASSERT_EQ(bills.size(), 1);
        EXPECT_EQ(bills[0]->startDate().date(), QDate(2026, 3, 8));
        // Moving 02:30 on by the skipped hour would give 03:30; the expected time is 03:00, where
        // the gap ends.
        EXPECT_EQ(bills[0]->startDate().time(), QTime(3, 0));
    }
}

// Walks a new phone bill from a refused save to a stored record. The form is set up after the
// editor is on screen, and the title still has to follow it.
TEST_F(BillEditViewControllerTest, PhoneNewBillTypedAndSaved)
{
    auto* editor = present(new BillEditViewController(session));
    editor->form.setNewBill(Form::Bill, Form::kAdd);
    EXPECT_EQ(editor->title(), "New Bill");
    // Neither name nor amount is filled in yet, so the alert also shows that the name is checked
    // before the amount.
    editor->save();
    EXPECT_EQ(alertText(), "Note: Name is required.");
    AlertView::topAlert()->tapButton(0);

    editor->panel()->tapRow(Form::kNameRow);
    editor->panel()->nameText->typeText(QStringLiteral("Water"));
    editor->panel()->tapRow(Form::kAmountRow);
    editor->panel()->amountText->typeText(QStringLiteral("4250"));
    // Typed digits count as cents: "4250" is 42.50, which the stored bill below holds as 42.5.
    EXPECT_EQ(editor->form.amountNum, Money::fromCents(4250));

    // The cycle wheel writes back when left; a repeating cycle shows the end row.
    editor->panel()->tapRow(Form::kCycleRow);
    auto* wheel = dynamic_cast<PickerSelectViewController*>(editor->navigationController()->topViewController());
    ASSERT_TRUE(wheel);
    wheel->selectPicker->spinToRow(5, 0); // "Monthly"
    wheel->back();
    settle();
    // The rows are worked out from the form's current cycle, so the end row is looked up only
    // after the wheel has written its choice back.
    EXPECT_TRUE(editor->form.rows().contains(Form::kEndDateRow));
    EXPECT_EQ(editor->panel()->cellFor(Form::kEndDateRow)->detailText(), "No End Date");

    // A QPointer turns null when its object is destroyed. The save is expected to close and
    // destroy the editor, so the plain pointer must not be used after it.
    QPointer<BillEditViewController> alive = editor;
    editor->save();
    settle();
    EXPECT_FALSE(alive);
    const QList<BillRule*> bills = context.fetch<BillRule>();
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills[0]->name(), "Water");
    EXPECT_EQ(bills[0]->amountDue(), 42.5);
    // The form's Bill kind is stored under the type text "expense".
    EXPECT_EQ(bills[0]->billType(), "expense");
    EXPECT_TRUE(bills[0]->isRule());
    EXPECT_EQ(bills[0]->category(), notSure); // the default category
}

TEST_F(BillEditViewControllerTest, ABlankOrOverlongNameIsRefusedWithTheBillsOwnTexts)
{
    auto* editor = present(new BillEditViewController(session));
    editor->form.setNewBill(Form::Bill, Form::kAdd);
    // The amount is filled in first, so that the name is the only thing left to refuse.
    editor->panel()->tapRow(Form::kAmountRow);
    editor->panel()->amountText->typeText(QStringLiteral("4250"));
    // The first two names hold only zero-width characters and a space: not empty as strings, but
    // nothing a reader could see. The third is one character over the limit.
    for (const QString& name : {QString(QChar(0x200B)), QStringLiteral("\u2060 \u200B"),
                                QString(NameRule::maxLength + 1, QLatin1Char('b'))}) {
        // Eight characters are enough to tell the cases apart and keep the overlong name out of
        // the failure message.
        SCOPED_TRACE(name.left(8).toStdString());
        editor->panel()->tapRow(Form::kNameRow);
        // A refused save leaves the editor open with the old text in it, and insert() adds at the
        // cursor; without clearing, each name would be joined to the one before.
        editor->panel()->nameText->clear();
        editor->panel()->nameText->insert(name);
        editor->save();
        EXPECT_EQ(alertText(), QStringLiteral("Note: ") + (name.size() > NameRule::maxLength
                                                               ? NameRule::tooLongText()
                                                               : QStringLiteral("Name is required.")));
        // The alert is closed before the next name is tried. The null check lets a missing alert
        // show up as the failed comparison above instead of a crash.
        if (AlertView* alert = AlertView::topAlert())
            alert->tapButton(0);
    }
    // Three refusals must leave no record behind, not even an unfinished one.
    EXPECT_EQ(context.count<BillRule>(), 0);
}

TEST_F(BillEditViewControllerTest, TheAmountFollowsTheAmountRuleUnderRealClicksAndKeys)
{
    auto* editor = present(new BillEditViewController(session));
    editor->form.setNewBill(Form::Bill, Form::kAdd);
    // The probe returns what the field showed at each step, and the whole list is compared with
    // the expected one. The walk ends at the largest amount, which the next check looks for in the
    // form.
    EXPECT_EQ(AmountFieldProbe(editor->panel()->amountText).walkThroughTheRule(), AmountFieldProbe::ruleSteps());
    EXPECT_EQ(editor->form.amountNum, Money::largest());
}

TEST_F(BillEditViewControllerTest, PhonePayeePickerMarksAndWritesBack)
{
    auto* grocer = context.insert<Payee>();
    grocer->setName(QStringLiteral("Grocer"));
    ASSERT_TRUE(context.save());
    auto* editor = present(new BillEditViewController(session));
    editor->form.setNewBill(Form::Bill, Form::kAdd);
    editor->panel()->tapRow(Form::kPayeeRow);
    auto* picker = dynamic_cast<BillPayeeSelectViewController*>(editor->navigationController()->topViewController());
    ASSERT_TRUE(picker);
    // Tapping a payee is enough to write it back; unlike the cycle wheel, this picker needs no
    // back() from the test.
    picker->mytableview->tapRow(IndexPath::forRow(0, 0));
    settle();
    EXPECT_EQ(editor->form.payee, grocer);
    EXPECT_EQ(editor->panel()->cellFor(Form::kPayeeRow)->detailText(), "Grocer");
}

TEST_F(BillEditViewControllerTest, PhoneDeleteCancelledThenEditThisBillOnly)
{
    BillRule* rent = monthly("expense", "2026-01-05 09:00:00");
    auto* editor = new BillEditViewController(session);
    // The series starts on January 5 and the editor opens on its third due date, March 5, so there
    // are due dates on both sides of the one being edited.
    editor->form.setOccurrenceToEdit(rent, at("2026-03-05 09:00:00"), Form::kEdit);
    present(editor);
    EXPECT_EQ(editor->title(), "Edit Bill");

    editor->deleteBtnPressed();
    EXPECT_EQ(sheetTitle(), "This is a repeating bill");
    EXPECT_TRUE(tapSheet(QStringLiteral("Cancel")));
    // The flag must be down again after Cancel, since the next save() has to ask the question for
    // an edit and not the one for a deletion. The two sheets are told apart by their titles,
    // "repeating" for delete and "recurring" for edit.
    EXPECT_FALSE(editor->form.isDelete);

    editor->form.amountNum = Money::fromCents(60000);
    editor->save();
    EXPECT_EQ(sheetTitle(), "This is a recurring bill");
    QPointer<BillEditViewController> alive = editor;
    EXPECT_TRUE(tapSheet(QStringLiteral("Edit this bill only")));
    EXPECT_FALSE(alive);
    // The one series becomes three records, as it does when March 5 is taken out from between the
    // earlier and the later due dates. The next two checks show that the original record is the
    // one that now holds the single edited bill of 600.
    EXPECT_EQ(context.count<BillRule>(), 3); // nothing deleted
    EXPECT_EQ(rent->amountDue(), 600);
    EXPECT_FALSE(rent->isRule());
}

// A monthly bill with an end, switched to "Only Once", its due date moved past
// the end and switched back: the end comes back with the cycle, and Save
// refuses the due date after it instead of storing the bill without its end.
TEST_F(BillEditViewControllerTest, AnEndKeptAcrossOnlyOnceRefusesADueDateAfterIt)
{
    BillRule* rent = monthly("expense", "2026-01-05 09:00:00");
    rent->setEndDate(at("2026-06-30 09:00:00"));
    ASSERT_TRUE(context.save());
    // Both passes work on the same stored bill. That holds because the save in the first pass is
    // refused and must leave the bill as it was.
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        BillEditScreen* editor = tablet ? static_cast<BillEditScreen*>(new ipad_BillEditViewController(session))
                                        : new BillEditViewController(session);
        editor->form.setOccurrenceToEdit(rent, at("2026-03-05 09:00:00"), tablet ? Form::kIpadEdit : Form::kEdit);
        present(editor);
        // Opens the cycle row, turns the wheel to the given row and leaves it, which writes the
        // choice back. The ASSERT_TRUE inside ends only this lambda, not the test around it.
        const auto chooseCycle = [&](int row) {
            editor->panel()->tapRow(Form::kCycleRow);
            // Cast to WheelPicker, so the same lines work for the wheel of either device.
            auto* wheel = dynamic_cast<WheelPicker*>(editor->navigationController()->topViewController());
            ASSERT_TRUE(wheel);
            wheel->selectPicker->spinToRow(row, 0);
            wheel->back();
            settle();
        };
        chooseCycle(0); // "Only Once"
        editor->panel()->tapRow(Form::kStartDateRow);
        auto* dates = dynamic_cast<BillDatePicker*>(editor->navigationController()->topViewController());
        ASSERT_TRUE(dates);
        // July 15 lies after the end of June 30. It is chosen while the cycle is "Only Once", when
        // the end date plays no part.
        dates->datePicker->spinToDate(at("2026-07-15 09:00:00"));
        dates->back();
        settle();
        chooseCycle(5); // "Monthly"
        // The end must be the bill's own June 30: neither cleared by the visit to "Only Once" nor
        // moved along with the new due date.
        EXPECT_EQ(editor->form.endtime.date(), QDate(2026, 6, 30));
        EXPECT_EQ(editor->panel()->cellFor(Form::kEndDateRow)->detailText(), "Jun 30, 2026");

        QPointer<BillEditScreen> alive = editor;
        editor->save();
        settle();
        EXPECT_EQ(alertText(), "Note: The due date is after the end date. Choose an earlier due date or a later "
                               "end date.");
        AlertView::topAlert()->tapButton(0);
        EXPECT_TRUE(alive);
        // The dates are checked before the editor asks which bills of the series to change, so no
        // sheet may be open after the refusal.
        EXPECT_EQ(sheetTitle(), "(none)");
        EXPECT_EQ(context.count<BillRule>(), 1);
        // The record in the context must be untouched as well, with its old start and end, since
        // the second pass opens it again.
        EXPECT_EQ(rent->endDate().date(), QDate(2026, 6, 30));
        EXPECT_EQ(rent->startDate().date(), QDate(2026, 1, 5));
        editor->cancel();
        settle();
    }
}

TEST_F(BillEditViewControllerTest, AFailedSaveAlertsAndKeepsTheEditorOpen)
{
    BillRule* rent = monthly("expense", "2026-01-05 09:00:00");
    auto* editor = new BillEditViewController(session);
    editor->form.setOccurrenceToEdit(rent, at("2026-03-05 09:00:00"), Form::kEdit);
    present(editor);
    editor->form.amountNum = Money::fromCents(60000);
    // The bill repeats, so save() only opens the question; the write happens when a button of the
    // sheet is tapped.
    editor->save();
    QPointer<BillEditViewController> alive = editor;
    {
        // The lock covers only the block around the tap, so just that write fails; the checks
        // below run with the store free again.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        EXPECT_TRUE(tapSheet(QStringLiteral("Edit future bills too")));
    }
    EXPECT_TRUE(alive);
    EXPECT_EQ(notices.failedSaves, 1);
    // Changing the future bills would split the series and give the old record an end. One record
    // without an end shows that the context itself, and not only the file, is back to its former
    // state.
    EXPECT_EQ(context.count<BillRule>(), 1);
    EXPECT_FALSE(rent->endDate().isValid());
    // The typed amount of 600 has to survive, so the user can try again without entering it a
    // second time.
    EXPECT_EQ(editor->form.amountNum, Money::fromCents(60000));
}

TEST_F(BillEditViewControllerTest, TabletTransferRefusedThenSaved)
{
    // Held in a QPointer from the start, because the last line checks that the editor is gone.
    QPointer<ipad_BillEditViewController> editor = new ipad_BillEditViewController(session);
    auto* b = context.insert<BillRule>();
    b->setBillType(QStringLiteral("transfer"));
    b->setCycle(QStringLiteral("Only Once"));
    b->setStartDate(at("2026-03-20 10:00:00"));
    // A one-off bill carries its own due date as its end, as the other stored one-off bills of
    // these tests do.
    b->setEndDate(at("2026-03-20 10:00:00"));
    b->setAmountDue(250);
    b->setFromAccount(cash);
    b->setToAccount(bank);
    ASSERT_TRUE(context.save());
    editor->form.setOccurrenceToEdit(b, b->startDate(), Form::kIpadEdit);
    present(editor.data());
    // A transfer has two account rows and neither a name nor a category row, and "Only Once"
    // leaves out the end row. The strings are the row identifiers as spelled in the form.
    EXPECT_THAT(editor->form.rows(), ::testing::ElementsAre("FAccount", "TAcccount", "Amount", "Payee", "StartDate",
                                                            "Cycle", "Remind", "Notes"));
    EXPECT_EQ(editor->panel()->cellFor(Form::kFromAccountRow)->detailText(), "Cash");

    // Only one thing is wrong at a time: first the same account on both sides with a valid amount,
    // then different accounts with a zero amount.
    editor->form.toaccounts = cash;
    editor->save();
    EXPECT_EQ(alertText(), "Note: From Account and To Account must be different");
    AlertView::topAlert()->tapButton(0);
    editor->form.toaccounts = bank;
    editor->form.amountNum = Money();
    editor->save();
    EXPECT_EQ(alertText(), "Note: Amount is required.");
    AlertView::topAlert()->tapButton(0);

    editor->form.amountNum = Money::fromCents(30000);
    editor->save();
    settle();
    EXPECT_EQ(b->amountDue(), 300);
    EXPECT_FALSE(editor); // closed once stored
}

TEST_F(BillEditViewControllerTest, TabletNewBillWithoutEndDateAndCancel)
{
    auto* editor = new ipad_BillEditViewController(session);
    editor->form.setNewBill(Form::IncomeReminder, Form::kIpadAdd);
    present(editor);
    EXPECT_EQ(editor->title(), "New Income Reminder");
    EXPECT_TRUE(showsTabletBarWithShadow(editor->navigationController()->navigationBar()));
    // A new reminder starts without an end, which the form expresses as an invalid date.
    EXPECT_FALSE(editor->form.endtime.isValid());
    editor->cancel();
    settle();
    // Cancelling must leave no record, so the editor may not keep a half-made bill in the context.
    EXPECT_EQ(context.count<BillRule>(), 0);
}

TEST_F(BillEditViewControllerTest, TheBillsScreenOpensTheEditorForANewIncomeReminder)
{
    auto* bills = new BillsViewController(session);
    root->push(bills, false);
    settle();
    bills->addBtnPressed();
    settle();
    EXPECT_TRUE(tapSheet(QStringLiteral("Income Reminder")));
    // The editor may be presented by the bills screen or by the navigation controller around it;
    // the test accepts either and looks where a sheet is present. The cast gives both branches one
    // type.
    ViewController* presenter = bills->presentedViewController() ? bills : static_cast<ViewController*>(root);
    auto* sheet = dynamic_cast<NavigationController*>(presenter->presentedViewController());
    ASSERT_TRUE(sheet);
    auto* editor = dynamic_cast<BillEditViewController*>(sheet->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->title(), "New Income Reminder");
    editor->cancel();
    settle();
}

// The account row opens the account wheel with the chosen account's name in
// the row above it; a name longer than that row fits it on both devices (a
// little smaller, then ending in "…"), never cut at its edge mid-letter, and
// the row still holds it whole.
TEST_F(BillEditViewControllerTest, ALongAccountNameAboveTheWheelFitsItsRowOnBothDevices)
{
    // Sixty characters, too wide for the row at its normal size.
    const QString longName = QStringLiteral("Everyday Checking and Everyday Checking and Everyday Checkin");
    bank->setAccName(longName);
    ASSERT_TRUE(context.save());
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // The tablet editor is laid out in a window of form sheet size; the width is set before
        // the editor is built, so that its rows are measured against it.
        window.resize(tablet ? Window::formSheetSize() : Window::phoneSize());
        settle();
        BillEditScreen* editor = tablet ? static_cast<BillEditScreen*>(new ipad_BillEditViewController(session))
                                        : new BillEditViewController(session);
        editor->form.setNewBill(Form::IncomeReminder, tablet ? Form::kIpadAdd : Form::kAdd);
        present(editor);
        editor->form.accounts = bank;
        // The account is set directly on the form, which the panel does not see by itself; without
        // the refresh the row would still show the old account.
        editor->refreshLabels();
        // The row number is looked up because the rows depend on the kind of bill. indexOf() gives
        // -1 for a row that is not there, which the next line catches before it is used as an
        // index.
        const int accountRow = int(editor->form.rows().indexOf(Form::kAccountRow));
        ASSERT_GE(accountRow, 0);
        clickRowThroughTheWindow(editor->panel()->tableView(), IndexPath::forRow(accountRow, 0));
        settle();
        auto* wheel = dynamic_cast<WheelPicker*>(editor->navigationController()->topViewController());
        ASSERT_TRUE(wheel);
        // The label keeps the full name even where it draws a shortened one; what is really drawn
        // is examined separately below.
        EXPECT_EQ(wheel->contextLabel->text(), longName);
        const QStringList cut = cutTextFaults(&window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        root->dismissModal(false);
        settle();
    }
}
