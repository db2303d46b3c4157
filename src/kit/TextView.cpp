/*
 * Lets the user edit plain text under a delegate's veto and a length limit. The base class applies
 * an edit first; its textChanged then leads to userEdited(), which compares the document with
 * m_shownText, puts the old text back, asks, and applies the edit again if it was accepted.
 * m_shownText must therefore match the document between edits. Focus and becomeFirstResponder()
 * both start editing through beginEditing(), so the delegate is asked once for each session.
 */
#include "kit/TextView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "kit/Fonts.h"
#include "kit/KeyboardOnShow.h"
#include "kit/Palette.h"

TextView::TextView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFont(Fonts::system(16));
    setFrameShape(QFrame::NoFrame);
    // A phone's text view scrolls without bars.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colors = palette();
    colors.setColor(QPalette::PlaceholderText, Palette::placeholderText);
    colors.setColor(QPalette::Text, Palette::fieldText);
    colors.setColor(QPalette::Base, Palette::surface);
    setPalette(colors);
    document()->setDocumentMargin(8);
    // Each edit is applied by the view after its delegate agreed; an undo
    // history would replay those steps rather than the user's edits.
    setUndoRedoEnabled(false);
    connect(this, &QPlainTextEdit::textChanged, this, &TextView::userEdited);
}

void TextView::setText(const QString& text)
{
    // setPlainText() raises textChanged before it returns; the flag stops userEdited() from taking
    // that for the user's edit.
    m_fromCode = true;
    setPlainText(text);
    moveCursor(QTextCursor::End); // where a memo goes on
    m_fromCode = false;
    m_shownText = text;
}

bool TextView::becomeFirstResponder()
{
    if (!beginEditing())
        return false;
    // Editing has begun by now, so a focus that arrives from this does not put the question to the
    // delegate again.
    KeyboardOnShow::ask(this);
    return true;
}

void TextView::resignFirstResponder()
{
    KeyboardOnShow::withdraw(this);
    clearFocus();
    // Losing the focus has usually ended editing already, and this does nothing then; it is for a
    // view that was editing without the focus.
    endEditing();
}

// For a text of two letters and one emoji (four code units) and a length of 3, the third unit is
// the first half of the emoji, so the answer is 2.
int TextView::fittingLength(const QString& text, int length)
{
    if (length <= 0 || text.size() <= length)
        return int(text.size());
    return text.at(length - 1).isHighSurrogate() ? length - 1 : length;
}

// A paste is cut to the room left before it reaches the document: laying out
// a huge line is what would take the time.
void TextView::insertFromMimeData(const QMimeData* source)
{
    if (m_maxLength <= 0 || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString pasted = source->text();
    // The paste replaces the selection, so selected characters count as room: with a limit of 10,
    // 8 characters shown and 3 of them selected, 5 are kept and 5 may come in.
    const int kept = int(m_shownText.size()) - int(textCursor().selectedText().size());
    const int room = qMax(0, m_maxLength - kept);
    const int taken = fittingLength(pasted, room);
    if (taken > 0)
        insertPlainText(pasted.left(taken));
    if (taken < pasted.size())
        emit textCut();
}

void TextView::typeText(const QString& text)
{
    if (!becomeFirstResponder())
        return;
    for (const QChar c : text) {
        const int key = c == QLatin1Char('\n') ? Qt::Key_Return : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(this, &press);
    }
}

void TextView::deleteBackward()
{
    if (!becomeFirstResponder())
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

void TextView::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (!beginEditing())
        clearFocus();
}

void TextView::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        endEditing();
}

// The document already holds the user's edit: put the text back, ask, and
// apply the edit only when the delegate agrees.
void TextView::userEdited()
{
    if (m_fromCode)
        return;
    const QString before = m_shownText;
    const QString edited = toPlainText();
    // textChanged also comes for changes of format, which leave the text as it was.
    if (edited == before)
        return;
    int caret = textCursor().position();
    TextChange change = TextChange::between(before, edited, caret);
    bool cut = false;
    if (m_maxLength > 0 && edited.size() > m_maxLength) {
        // What the edit replaces makes room too. With a limit of 5, typing "wxyz" over the "cd" of
        // "abcd" leaves room for 5 - 4 + 2 = 3, so the text becomes "abwxy".
        const int room = qMax(0, m_maxLength - int(before.size()) + int(change.range.length));
        change.replacement.truncate(fittingLength(change.replacement, room));
        cut = true;
    }
    const QString fitted = cut ? change.appliedTo(before) : edited;
    if (cut)
        caret = int(change.range.location + change.replacement.size());

    m_fromCode = true;
    // While the delegate is asked, the caret stands behind the characters about to be replaced, in
    // the old text.
    restore(before, change.range.location + change.range.length);
    TextViewDelegate* listener = delegate();
    const bool accepted = !listener || listener->shouldChangeTextInRange(this, change.range, change.replacement);
    // A text the delegate set itself during the question stands, even if it answered yes.
    if (accepted && toPlainText() == before)
        restore(fitted, caret);
    m_fromCode = false;
    // Read back from the document, since it may hold the old text, the edit or the delegate's own
    // text.
    m_shownText = toPlainText();
    if (cut)
        emit textCut();
    if (m_shownText == before)
        return;
    if (TextViewDelegate* listener = delegate())
        listener->textViewDidChange(this);
    emit editingChanged();
}

void TextView::restore(const QString& text, int caret)
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.setPosition(qBound(0, caret, int(text.size())));
    setTextCursor(cursor);
}

bool TextView::beginEditing()
{
    if (m_editing)
        return true;
    if (TextViewDelegate* listener = delegate(); listener && !listener->textViewShouldBeginEditing(this))
        return false;
    // Set before anyone is told, so a listener that calls becomeFirstResponder() does not start a
    // second round.
    m_editing = true;
    if (TextViewDelegate* listener = delegate())
        listener->textViewDidBeginEditing(this);
    emit editingDidBegin();
    return true;
}

void TextView::endEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    if (TextViewDelegate* listener = delegate())
        listener->textViewDidEndEditing(this);
    emit editingDidEnd();
}
