#pragma once

#include <QLineEdit>

#include "kit/DelegatePointer.h"
#include "kit/TextFieldDelegate.h"

// A one-line text field with the editing events of a phone form.
//
//   auto* name = new TextField(cell);
//   name->setPlaceholderText("Name");
//   name->setKeyboardType(TextField::KeyboardType::NumberPad);
//   name->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
//   name->setBorderStyle(TextField::BorderStyle::RoundedRect);  // None in table cells
//   name->setDelegate(this);                      // the veto and the events
//   connect(name, &TextField::editingChanged, ...);  // or the signals
//
// Events: editingDidBegin, editingChanged (after every user edit that changed
// the text, also when the delegate rewrote it), editingDidEnd, returnPressed.
// setText() from code sends no event. Tests type through typeText() and
// deleteBackward(), which go through the same key handling as a keyboard.
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    // The keyboard the field asks for; on a desktop it also limits what a
    // hardware keyboard can type where that is plain (digits only; digits,
    // punctuation and symbols such as "-" and "+" for numbers and punctuation).
    enum class KeyboardType { Default, NumberPad, DecimalPad, EmailAddress, Url, PhonePad, NumbersAndPunctuation };
    enum class ClearButtonMode { Never, WhileEditing, UnlessEditing, Always };
    enum class BorderStyle { None, RoundedRect };

    explicit TextField(QWidget* parent = nullptr);

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* delegate() const { return m_delegate.get(); }

    KeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(KeyboardType type);
    ClearButtonMode clearButtonMode() const { return m_clearButtonMode; }
    void setClearButtonMode(ClearButtonMode mode);

    void setBorderStyle(BorderStyle style);

    // Every edit happens at the end of the text, as on a cash register: focus,
    // clicks and caret keys leave the caret there. Only a selection of the
    // whole text stays, so that it can be replaced.
    void setEditsAtEnd(bool atEnd);

    bool isEditing() const { return m_editing; }
    // Starts editing as a tap on the field would (the delegate may refuse).
    // A field not shown yet takes the keyboard as soon as it shows.
    bool becomeFirstResponder();
    // Ends editing; the keyboard goes away.
    void resignFirstResponder();

    // Test hooks: as typed on a keyboard at the caret, editing begun first.
    void typeText(const QString& text);
    void deleteBackward();
    void tapClearButton();

signals:
    void editingDidBegin();
    void editingChanged();
    void editingDidEnd();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void userEdited(const QString& edited);
    void textShown();
    // A field not being typed in shows its text from the start.
    void showStart();
    bool beginEditing();
    void endEditing();
    void updateClearButton();
    void keepCaretAtEnd();
    TextChange changeTo(const QString& edited) const;

    DelegatePointer<TextFieldDelegate> m_delegate;
    KeyboardType m_keyboardType = KeyboardType::Default;
    ClearButtonMode m_clearButtonMode = ClearButtonMode::Never;
    QAction* m_clearButton = nullptr;
    QString m_shownText; // the text before the edit being asked about
    TextRange m_shownSelection; // and what of it was selected
    bool m_editing = false;
    bool m_asking = false;
    bool m_editsAtEnd = false;
};
