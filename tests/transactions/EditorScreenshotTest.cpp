// Pictures of the transaction editor in each mode, for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_transactions --gtest_filter='EditorScreenshotTest.*'
// Without the variable the tests are skipped.

#include "EditorFixture.h"
#include "kit/PickerView.h"
#include "kit/TextField.h"
#include "model/Payee.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/ipad_TransacationEditViewController.h"

namespace {

using Form = TransactionEditForm;

// Puts the phone and tablet editors through adding, editing and quick entry, and the tablet one
// through a search edit too, saving a picture of each state. No picture is compared with an
// earlier one: beyond the setup's own checks, a test fails only if a picture cannot be written.
// Each form is filled before its editor is shown, then rows are tapped and wheels spun between
// shots. Shots of one editor build on each other, so moving a step changes the later pictures as
// well.
class EditorScreenshotTest : public EditorPictureTest
{
protected:
    void setUpPictures() override
    {
        // The base registers the images of both devices, which the editors shown later draw on.
        EditorPictureTest::setUpPictures();
        payee = context.insert<Payee>();
        payee->setName(QStringLiteral("Corner Grocer"));
    }

    // Quick entry's transfer of 250.00 from Cash to Bank, handed over.
    void quickTransfer(Form& f) const
    {
        // These fields are set directly because there is no stored transaction to load the form
        // from.
        f.typeOftodo = Form::kQuickAdd;
        f.isShow = true;
        f.transcationClassType = Form::Transfer;
        f.fromAccounts = cash;
        f.toAccounts = bank;
        f.bgdate = Clock::now();
        f.payeeString = QStringLiteral("Savings");
        f.amountNum = Money::fromCents(25000);
    }

    Payee* payee = nullptr;
};

TEST_F(EditorScreenshotTest, PhoneEditorInEachMode)
{
    Window window(Window::phoneSize());
    auto* root = new NavigationController(new ViewController);
    window.setRootViewController(root);
    window.show();

    auto* add = new TransacationEditViewController(session);
    add->form.isShow = true;
    root->presentModal(new NavigationController(add), false);
    shoot(window, "phone-editor-add.png");
    add->panel()->tapRow(Form::kAccountRow);
    shoot(window, "phone-editor-add-account-wheel.png");
    add->panel()->tapRow(Form::kAmountRow);
    add->panel()->AmountText->typeText(QStringLiteral("2599"));
    add->panel()->tapRow(Form::kRecurringRow);
    // The spin follows the tap on the Recurring row, so that it turns that row's choices and not
    // the accounts shown earlier.
    add->panel()->customerPick->spinToRow(7, 0);
    shoot(window, "phone-editor-add-recurring-wheel.png");
    add->panel()->tapRow(Form::kDateRow);
    shoot(window, "phone-editor-add-date-wheel.png");
    // The modal editor is dismissed and settled before the same root is used for the next one.
    add->back();
    settle();

    Transaction* t = stored("expense", 86.4, food);
    // Set after stored() has saved, so the payee is a pending change on the object that the editor
    // is handed.
    t->setPayee(payee);
    auto* edit = new TransacationEditViewController(session);
    edit->form.setTransactionToEdit(t, Form::kEdit);
    root->push(edit, false);
    shoot(window, "phone-editor-edit.png");
    root->pop(false);
    settle();

    auto* quick = new TransacationEditViewController(session);
    quickTransfer(quick->form);
    quick->form.noteString = QStringLiteral("rainy day fund");
    quick->form.isClear = true;
    root->presentModal(new NavigationController(quick), false);
    shoot(window, "phone-editor-quickadd-transfer.png");
    // Saving comes after the shot, since it may close the editor; its result is not checked.
    quick->save();
    settle();
}

// The tablet sheet is 502 x 564 points with its navigation bar.
TEST_F(EditorScreenshotTest, TabletEditorInEachMode)
{
    const QSize sheet(502, 564);
    Transaction* t = stored("expense", 86.4, food);
    t->setPayee(payee);
    {
        // Each block's window is destroyed at its closing brace, before the next opens. It has the
        // sheet's own size, so the picture holds the editor without a tablet screen around it.
        Window window(sheet);
        auto* edit = new ipad_TransacationEditViewController(session);
        edit->form.setTransactionToEdit(t, Form::kIpadEdit);
        window.setRootViewController(new NavigationController(edit));
        window.show();
        shoot(window, "tablet-editor-edit.png");
        // value(9) gives a default string when the form has fewer than ten rows, where indexing
        // would be out of range.
        edit->panel()->tapRow(Form::kRecurringRow == edit->form.rows().value(9) ? Form::kRecurringRow : Form::kDateRow);
        shoot(window, "tablet-editor-edit-date-wheel.png");
    }
    {
        Window window(sheet);
        auto* root = new NavigationController(new ViewController);
        window.setRootViewController(root);
        window.show();
        auto* search = new ipad_TransacationEditViewController(session);
        // For "income" stored() leaves the expense account null and sets Bank as the income
        // account, the reverse of the expense above, which has only Cash.
        search->form.setTransactionToEdit(stored("income", 2450, salary), Form::kIpadSearchEdit);
        root->push(search, false);
        shoot(window, "tablet-editor-search-edit.png");
    }
    {
        Window window(sheet);
        auto* quick = new ipad_TransacationEditViewController(session);
        quickTransfer(quick->form);
        window.setRootViewController(new NavigationController(quick));
        window.show();
        shoot(window, "tablet-editor-quickadd-transfer.png");
        quick->panel()->tapRow(Form::kFromAccountRow);
        shoot(window, "tablet-editor-quickadd-account-wheel.png");
    }
    {
        Window window(sheet);
        auto* add = new ipad_TransacationEditViewController(session);
        add->form.isShow = true;
        window.setRootViewController(new NavigationController(add));
        window.show();
        // Nothing is typed or picked before this, so the other rows keep what a new entry starts
        // with.
        add->panel()->tapRow(Form::kRecurringRow);
        add->panel()->customerPick->spinToRow(7, 0);
        shoot(window, "tablet-editor-add-recurring-wheel.png");
    }
}

} // namespace
