/*
 * Checks the memo screen in its phone and tablet forms, from the opener's note into the text view
 * and back again. Each test gives a fake opener a note, sets the one opener pointer of that kind
 * on the screen and then pushes it, since the view is filled from the opener. back() writes the
 * text to the opener, while cancel() leaves it alone. The later tests send real key events to
 * cover keyboard focus and the length limit.
 */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "PickerFixture.h"
#include "kit/AlertView.h"
#include "kit/TextView.h"
#include "screens/common/NotesEditor.h"

using NotesEditorTest = PickerTest;

TEST_F(NotesEditorTest, TheMemoComesInAndGoesBackExactlyAsTyped)
{
    auto* editor = new FakeTransactionEditor;
    editor->note = QStringLiteral("Lunch");
    auto* notes = new NotesViewController(session);
    notes->transacationEditViewController = editor;
    push(editor, notes);
    EXPECT_EQ(notes->notesText->text(), "Lunch");
    EXPECT_TRUE(notes->notesText->isEditing()) << "the keyboard is up";
    // With everything selected, the typed text replaces the old memo. Its leading spaces and final
    // line break must survive, so nothing on the way may trim it.
    notes->notesText->selectAll();
    notes->notesText->typeText(QStringLiteral("  with Anna\n"));
    notes->back();
    EXPECT_EQ(editor->note, "  with Anna\n");
    EXPECT_TRUE(pickerIsOnTop(editor));
}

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

    // The same edit, finished with back() this time: an empty text is a real value and must
    // overwrite the old memo, not be skipped as nothing to write.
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

TEST_F(NotesEditorTest, TheMemoTakesTheKeyboardFocusSoTheFirstKeysLand)
{
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        auto* editor = new FakeTransactionEditor;
        editor->note = QStringLiteral("Lunch");
        // The cast gives both arms the common NotesEditor type, so the rest of the pass is the
        // same for both devices.
        NotesEditor* notes = tablet ? static_cast<NotesEditor*>(new ipad_NotesViewController(session))
                                    : new NotesViewController(session);
        notes->transacationEditViewController = editor;
        push(editor, notes);
        // Qt gives keyboard focus only within an active window, and activation arrives through the
        // event loop, so the focus widget is read after settle().
        window->activateWindow();
        settle();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, notes->notesText);
        // Sent to whichever widget holds the focus, as a real key would be. The result also shows
        // that the caret starts behind the existing text: Lunch becomes Lunchs.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
        QApplication::sendEvent(focus, &key);
        notes->back();
        EXPECT_EQ(editor->note, "Lunchs");
    }
}

TEST_F(NotesEditorTest, AHugePasteIsCutToWhatTheMemoTakesAndALongerStoredMemoStaysWhole)
{
    auto* editor = new FakeTransactionEditor;
    editor->note = QStringLiteral("Dinner ");
    auto* notes = new NotesViewController(session);
    notes->transacationEditViewController = editor;
    push(editor, notes);
    settle();
    QApplication::clipboard()->setText(QString(1024 * 1024, QLatin1Char('x')));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(notes->notesText, &paste);
    EXPECT_EQ(notes->notesText->text().size(), NotesEditor::maxNoteLength);
    EXPECT_EQ(alertText(), QStringLiteral("Note: ") + NotesEditor::noteCutText());
    // The notice is closed before leaving, so it does not stay on top during the second half.
    if (AlertView* alert = AlertView::topAlert())
        alert->tapButton(0);
    notes->back();
    // The limit counts the whole memo, not the paste alone: the old text takes 7 characters, so
    // only maxNoteLength - 7 of the pasted ones fit.
    EXPECT_EQ(editor->note, QStringLiteral("Dinner ") + QString(NotesEditor::maxNoteLength - 7, QLatin1Char('x')));

    // A memo stored longer than the view takes shows its beginning; what
    // follows is written back after the edit.
    const QString tail(30000, QLatin1Char('y'));
    // The view takes the first maxNoteLength characters, that is the 5 of the opening word and its
    // space plus maxNoteLength - 5 t's. The last 5 t's and the tail stay out of sight. Deleting
    // the first word removes 5 characters, and back() joins the rest to the unseen part, giving
    // maxNoteLength t's and the full tail.
    editor->note = QStringLiteral("Trip ") + QString(NotesEditor::maxNoteLength, QLatin1Char('t')) + tail;
    auto* again = new NotesViewController(session);
    again->transacationEditViewController = editor;
    // The editor is still on the stack from the first half, so only the new memo screen is pushed.
    navigation->push(again, false);
    settle();
    EXPECT_EQ(again->notesText->text().size(), NotesEditor::maxNoteLength);
    again->notesText->moveCursor(QTextCursor::Start);
    again->notesText->moveCursor(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    again->notesText->deleteBackward();
    again->back();
    EXPECT_EQ(editor->note, QString(NotesEditor::maxNoteLength, QLatin1Char('t')) + tail);
}
