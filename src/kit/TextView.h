#pragma once

#include <QPlainTextEdit>

#include "kit/DelegatePointer.h"
#include "kit/TextViewDelegate.h"

// A multi-line plain text view with the editing events of a text field.
//
//   auto* notes = new TextView(page);
//   notes->setText(memo);                 // from code: no event
//   notes->setDelegate(this);             // veto, textViewDidChange, ...
//   connect(notes, &TextView::editingChanged, ...);   // or the signals
//   notes->becomeFirstResponder();        // editing begins
//
// Tests type through typeText() and deleteBackward(), which go through the
// same key handling as a keyboard.
class TextView : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);

    void setDelegate(TextViewDelegate* delegate) { m_delegate = delegate; }
    TextViewDelegate* delegate() const { return m_delegate.get(); }

    QString text() const { return toPlainText(); }
    void setText(const QString& text);

    // At most `length` characters (0: no limit). A paste or a typed text that
    // would go beyond is cut to fit, and textCut() tells the screen.
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }
    // How much of `text` a view of at most `length` characters takes: never
    // half of a surrogate pair.
    static int fittingLength(const QString& text, int length);

    bool isEditing() const { return m_editing; }
    bool becomeFirstResponder();
    void resignFirstResponder();

    // Test hooks: as typed on a keyboard at the caret, editing begun first.
    void typeText(const QString& text);
    void deleteBackward();

signals:
    void editingDidBegin();
    void editingChanged();
    void editingDidEnd();
    void textCut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void userEdited();
    void restore(const QString& text, int caret);
    bool beginEditing();
    void endEditing();

    DelegatePointer<TextViewDelegate> m_delegate;
    QString m_shownText;
    bool m_editing = false;
    bool m_fromCode = false;
    int m_maxLength = 0;
};
