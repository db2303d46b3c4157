/*
 * Opens the pickers from the editors' rows, makes a choice in them as a user would, and checks
 * that it lands in the editor's form. The fixture stores two categories, a payee and one expense,
 * then puts an editor on a navigation stack and attaches the pickers to it. Opening a row pushes a
 * picker or shows a sheet, and the test works with whichever screen is then on top. The order
 * matters: the form gets its transaction first, the editor is pushed next, and the pickers are
 * attached last.
 */
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "kit/ActionSheet.h"
#include "kit/TableView.h"
#include "kit/TextView.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/NotesEditor.h"
#include "screens/common/PayeePicker.h"
#include "screens/common/PickerFixture.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/TransactionEditorPickers.h"
#include "transactions/TransactionPhotoRow.h"
#include "transactions/ipad_TransacationEditViewController.h"

namespace {

using Form = TransactionEditForm;

// Answers a photo request without a dialog: it paints a small image, saves it and calls the
// callback before choosePicture() returns.
class OnePicture : public PhotoChooser
{
public:
    bool hasCamera() const override { return false; }
    void choosePicture(Source, QWidget*, Chosen chosen) override
    {
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString file = m_folder.filePath(QStringLiteral("picked.png"));
        image.save(file);
        chosen(file);
    }

private:
    // Deleted together with the chooser, so the chooser has to live until the picked file has been
    // read.
    QTemporaryDir m_folder;
};

} // namespace

// The editors' rows open the pickers, and the choices land in the form.
class TransactionEditorPickersTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        food = category(QStringLiteral("Food"));
        rent = category(QStringLiteral("Rent"));
        grocer = payee(QStringLiteral("Grocer"));
        edited = transactionIn(food, 12);
        edited->setTransactionType(QStringLiteral("expense"));
        // The records are saved before an editor opens, so the form edits a stored transaction.
        save();
    }

    // Leaves the phone editor on top of the stack with its form set to edit the stored expense.
    // The pickers are kept in the fixture for the tests to open.
    TransacationEditViewController* phoneEditor()
    {
        auto* editor = new TransacationEditViewController(session);
        editor->form.setTransactionToEdit(edited, Form::kEdit);
        push(new FakeTransactionEditor, editor);
        pickers = TransactionEditorPickers::attach(session, editor);
        return editor;
    }

    // Null when the top screen is of another class, so asserting on the result also checks that
    // the right picker was opened.
    template <class Screen>
    Screen* top() const
    {
        return qobject_cast<Screen*>(navigation->topViewController());
    }

    Category* food = nullptr;
    Category* rent = nullptr;
    Payee* grocer = nullptr;
    Transaction* edited = nullptr;
    TransactionEditorPickers* pickers = nullptr;
};

TEST_F(TransactionEditorPickersTest, CategoryPayeeAndNoteReachThePhoneEditorsForm)
{
    TransacationEditViewController* editor = phoneEditor();

    pickers->open(Form::kCategoryRow);
    auto* categories = top<TranOrBillCategorySelectViewController>();
    ASSERT_TRUE(categories);
    EXPECT_TRUE(categories->tabBarImage->isVisible()); // the split is offered
    categories->mytableView->tapRow(IndexPath::forRow(1, 0)); // Rent
    EXPECT_EQ(editor->form.categories, rent);
    // Choosing a row closes the picker by itself; the test does not go back.
    EXPECT_EQ(navigation->topViewController(), editor);
    EXPECT_EQ(editor->form.categoryText(), "Rent");

    pickers->open(Form::kPayeeRow);
    ASSERT_TRUE(top<TranscationPayeeSelectViewController>());
    // The fixture stores a single payee, so row 0 is the grocer.
    top<TranscationPayeeSelectViewController>()->mytableview->tapRow(IndexPath::forRow(0, 0));
    EXPECT_EQ(editor->form.payees, grocer);
    EXPECT_EQ(editor->form.payeeString, "Grocer");

    pickers->open(Form::kNoteRow);
    auto* notes = top<NotesViewController>();
    ASSERT_TRUE(notes);
    notes->notesText->typeText(QStringLiteral("Market"));
    // Leaving the notes screen completes the edit, so the form's note is read after this call.
    notes->back();
    EXPECT_EQ(editor->form.noteString, "Market");
}

// The edited expense belongs to Food, so removing that category takes the expense with it. The
// open form has to learn this, because its later save depends on the flag.
TEST_F(TransactionEditorPickersTest, DeletingTheEditedTransactionsCategoryMarksTheForm)
{
    TransacationEditViewController* editor = phoneEditor();
    pickers->open(Form::kCategoryRow);
    auto* categories = top<TranOrBillCategorySelectViewController>();
    ASSERT_TRUE(categories->mytableView->swipeRow(IndexPath::forRow(0, 0))); // Food
    categories->mytableView->tapSwipeButton(QStringLiteral("Delete"));
    // The swipe button only asks; the category is deleted once Remove is tapped in the sheet.
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Remove"));
    EXPECT_TRUE(editor->form.thisTransisBeenDelete);
    EXPECT_EQ(editor->form.categories, nullptr);
    EXPECT_TRUE(food->isDeleted());
}

TEST_F(TransactionEditorPickersTest, APhotoLandsInTheFormAndItsRow)
{
    TransacationEditViewController* editor = phoneEditor();
    // The chooser has to be replaced before the row is opened, or the default one would handle the
    // request.
    pickers->photoRow()->setChooser(std::make_unique<OnePicture>());
    pickers->open(Form::kImageRow);
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Photo from Library"));
    TransactionPhotoRow* row = pickers->photoRow();
    // The picture is written in the background, so the test lets events run until the row is done,
    // for up to 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([row] { return !row->isWriting(); }, 30'000));
    EXPECT_FALSE(editor->form.photosName.isEmpty());
    // The editor's cell has to show the photo too, not just the form's field.
    EXPECT_FALSE(editor->panel()->cellFor(Form::kImageRow)->image().isNull());
}

TEST_F(TransactionEditorPickersTest, TheTabletEditorListsCategoriesOfItsTypeAndFillsFromThePayee)
{
    auto* editor = new ipad_TransacationEditViewController(session);
    editor->form.setTransactionToEdit(edited, Form::kIpadEdit);
    push(new FakeTransactionEditor, editor, QSize(502, 564));
    pickers = TransactionEditorPickers::attach(session, editor);

    pickers->open(Form::kCategoryRow);
    auto* categories = top<ipad_TranscationCategorySelectViewController>();
    ASSERT_TRUE(categories);
    // The edited transaction is an expense, and the list follows the type of the form.
    EXPECT_TRUE(categories->isExpenseCategory);
    // Takes the category picker off without a choice, so the payee picker opens from the editor
    // again.
    navigation->pop(false);

    grocer->setCategory(rent);
    pickers->open(Form::kPayeeRow);
    top<ipad_TranscationPayeeSelectViewController>()->mytableview->tapRow(IndexPath::forRow(0, 0));
    EXPECT_EQ(editor->form.payees, grocer);
    EXPECT_EQ(editor->form.payeeString, "Grocer");
}
