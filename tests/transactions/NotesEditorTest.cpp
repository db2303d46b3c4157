/*
 * Opens the memo screens over fake editors and checks what they write back when they close. The
 * memo text travels from the opener's note into notesText on push, and returns to that note only
 * through back(). Each test links the notes screen to its opener before push, so the text is there
 * to be shown.
 */
#include <gtest/gtest.h>

#include "PickerFixture.h"
#include "kit/TextView.h"
#include "transactions/NotesEditor.h"

using NotesEditorTest = PickerTest;

// Typing over the full selection replaces "Lunch" entirely. The leading blanks and the closing
// newline in the expected note show that nothing is trimmed.
TEST_F(NotesEditorTest, TheMemoComesInAndGoesBackExactlyAsTyped)
{
    auto* editor = new FakeTransactionEditor;
    editor->note = QStringLiteral("Lunch");
    auto* notes = new NotesViewController(session);
    notes->transacationEditViewController = editor;
    push(editor, notes);
    EXPECT_EQ(notes->notesText->text(), "Lunch");
    EXPECT_TRUE(notes->notesText->isEditing()) << "the keyboard is up";
    notes->notesText->selectAll();
    notes->notesText->typeText(QStringLiteral("  with Anna\n"));
    notes->back();
    EXPECT_EQ(editor->note, "  with Anna\n");
    EXPECT_TRUE(pickerIsOnTop(editor));
}

// Both halves empty the text completely. After cancel() the bill still holds "Rent", while after
// back() the payee's "Corner shop" has become an empty string.
TEST_F(NotesEditorTest, AnEmptiedMemoIsWrittenEmptyAndCancelWritesNothing)
{
    auto* bill = new FakeBillEditor;
    bill->note = QStringLiteral("Rent");
    auto* notes = new ipad_NotesViewController(session);
    notes->billEditViewController = bill;
    push(bill, notes);
    notes->notesText->selectAll();
    notes->notesText->deleteBackward();
    notes->cancel();
    EXPECT_EQ(bill->note, "Rent");

    auto* payeeEditor = new FakePayeeEditor;
    payeeEditor->note = QStringLiteral("Corner shop");
    auto* phoneNotes = new NotesViewController(session);
    phoneNotes->editPayeeController = payeeEditor;
    push(payeeEditor, phoneNotes);
    phoneNotes->notesText->selectAll();
    phoneNotes->notesText->deleteBackward();
    phoneNotes->back();
    EXPECT_EQ(payeeEditor->note, "");
}
