#include "kit/TextField.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "kit/Fonts.h"
#include "kit/KeyboardOnShow.h"
#include "kit/Palette.h"

namespace {

// The round grey clear button with its white cross.
QIcon clearButtonIcon()
{
    QPixmap pixmap(QSize(38, 38));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::clearButton);
    painter.drawEllipse(QRectF(2, 2, 15, 15));
    painter.setPen(QPen(Palette::textOnColour, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(6.8, 6.8), QPointF(12.2, 12.2));
    painter.drawLine(QPointF(12.2, 6.8), QPointF(6.8, 12.2));
    return QIcon(pixmap);
}

bool typedCharacterAllowed(TextField::KeyboardType type, QChar c)
{
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    switch (type) {
    case TextField::KeyboardType::NumberPad:
        return digit;
    case TextField::KeyboardType::DecimalPad:
        return digit || c == QLatin1Char('.');
    case TextField::KeyboardType::PhonePad:
        return digit || QStringLiteral("+*#").contains(c);
    case TextField::KeyboardType::NumbersAndPunctuation:
        return digit || c.isPunct() || c.isSymbol();
    default:
        return true;
    }
}

Qt::InputMethodHints hintsFor(TextField::KeyboardType type)
{
    switch (type) {
    case TextField::KeyboardType::NumberPad:
        return Qt::ImhDigitsOnly;
    case TextField::KeyboardType::DecimalPad:
        return Qt::ImhFormattedNumbersOnly;
    case TextField::KeyboardType::EmailAddress:
        return Qt::ImhEmailCharactersOnly;
    case TextField::KeyboardType::Url:
        return Qt::ImhUrlCharactersOnly;
    case TextField::KeyboardType::PhonePad:
        return Qt::ImhDialableCharactersOnly;
    case TextField::KeyboardType::NumbersAndPunctuation:
        return Qt::ImhPreferNumbers;
    case TextField::KeyboardType::Default:
        break;
    }
    return Qt::ImhNone;
}

TextRange shownSelection(const QLineEdit& field)
{
    return {field.hasSelectedText() ? field.selectionStart() : 0, int(field.selectedText().size())};
}

} // namespace

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    setFont(Fonts::system(16));
    QPalette colors = palette();
    colors.setColor(QPalette::PlaceholderText, Palette::placeholderText);
    colors.setColor(QPalette::Text, Palette::fieldText);
    setPalette(colors);
    setBorderStyle(BorderStyle::None);

    m_clearButton = addAction(clearButtonIcon(), QLineEdit::TrailingPosition);
    m_clearButton->setVisible(false);
    connect(m_clearButton, &QAction::triggered, this, &TextField::tapClearButton);
    connect(this, &QLineEdit::textEdited, this, &TextField::userEdited);
    connect(this, &QLineEdit::textChanged, this, &TextField::textShown);
    // Emitted after the edit that removes a selection has been asked about, so
    // the selection noted is the one the edit replaced.
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!m_asking)
            m_shownSelection = shownSelection(*this);
        keepCaretAtEnd();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextField::keepCaretAtEnd);
}

void TextField::setEditsAtEnd(bool atEnd)
{
    m_editsAtEnd = atEnd;
    keepCaretAtEnd();
}

void TextField::keepCaretAtEnd()
{
    if (!m_editsAtEnd || m_asking || !m_editing)
        return;
    const qsizetype length = text().size();
    const bool wholeSelected = length > 0 && selectedText().size() == length;
    if (!wholeSelected && (hasSelectedText() || cursorPosition() != length))
        setCursorPosition(int(length));
}

void TextField::setKeyboardType(KeyboardType type)
{
    m_keyboardType = type;
    setInputMethodHints(hintsFor(type));
}

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    m_clearButtonMode = mode;
    updateClearButton();
}

void TextField::setBorderStyle(BorderStyle style)
{
    if (style == BorderStyle::RoundedRect)
        setStyleSheet(QStringLiteral("TextField { background: %1; border: 1px solid %2;"
                                     " border-radius: 5px; padding: 0 6px; }")
                          .arg(Palette::css(Palette::surface), Palette::css(Palette::fieldBorder)));
    else
        setStyleSheet(QStringLiteral("TextField { background: transparent; border: none; padding: 0; }"));
}

bool TextField::becomeFirstResponder()
{
    if (!beginEditing())
        return false;
    KeyboardOnShow::ask(this);
    return true;
}

void TextField::resignFirstResponder()
{
    KeyboardOnShow::withdraw(this);
    clearFocus();
    endEditing();
}

void TextField::typeText(const QString& text)
{
    if (!becomeFirstResponder())
        return;
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(this, &press);
    }
}

void TextField::deleteBackward()
{
    if (!becomeFirstResponder())
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

void TextField::tapClearButton()
{
    if (!m_clearButton->isVisible() || !beginEditing())
        return;
    if (TextFieldDelegate* listener = delegate(); listener && !listener->textFieldShouldClear(this))
        return;
    const QString before = text();
    clear();
    if (before != text())
        emit editingChanged();
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Not even a focus by the Tab key selects anything here.
    if (m_editsAtEnd)
        end(false);
    if (!beginEditing())
        clearFocus();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu or another window taking the keyboard for a moment ends nothing.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        endEditing();
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (TextFieldDelegate* listener = delegate(); listener && !listener->textFieldShouldReturn(this))
            return;
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    // A key held with Ctrl (or Cmd) is a command such as paste or select-all,
    // whatever letter it carries: the keyboard type filters only what is typed.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (printable && !command && !std::all_of(typed.begin(), typed.end(), [this](QChar c) {
            return typedCharacterAllowed(m_keyboardType, c);
        }))
        return;
    QLineEdit::keyPressEvent(event);
}

// The line edit has already applied the user's edit: put the text back, ask,
// and apply it only when the delegate agrees.
void TextField::userEdited(const QString& edited)
{
    const QString before = m_shownText;
    const int caret = cursorPosition();
    const TextChange change = changeTo(edited);

    m_asking = true;
    setText(before);
    TextFieldDelegate* listener = delegate();
    const bool accepted = !listener || listener->shouldChangeCharactersInRange(this, change.range, change.replacement);
    if (accepted && text() == before) {
        setText(edited);
        setCursorPosition(caret);
    }
    m_asking = false;
    textShown();
    if (text() != before)
        emit editingChanged();
}

// An edit over a selection replaced that selection (even where the text it
// typed begins as the selection did); any other edit is told by the caret.
TextChange TextField::changeTo(const QString& edited) const
{
    const TextRange selected = m_shownSelection;
    if (selected.length > 0 && selected.location + selected.length <= m_shownText.size()) {
        const qsizetype kept = m_shownText.size() - selected.length;
        const QString head = m_shownText.left(selected.location);
        const QString tail = m_shownText.mid(selected.location + selected.length);
        if (edited.size() >= kept && edited.startsWith(head) && edited.endsWith(tail))
            return {selected, edited.mid(selected.location, edited.size() - kept)};
    }
    return TextChange::between(m_shownText, edited, cursorPosition());
}

void TextField::textShown()
{
    if (m_asking)
        return;
    m_shownText = text();
    m_shownSelection = shownSelection(*this);
    updateClearButton();
    if (!m_editing)
        showStart();
}

// A line edit keeps its caret in sight, so one left at the end of a long text
// would show its end, cut mid-letter at the left.
void TextField::showStart()
{
    if (cursorPosition() != 0 || hasSelectedText())
        setCursorPosition(0);
}

bool TextField::beginEditing()
{
    if (m_editing)
        return true;
    if (TextFieldDelegate* listener = delegate(); listener && !listener->textFieldShouldBeginEditing(this))
        return false;
    m_editing = true;
    // Typing goes on at the end (a click then puts the caret where it
    // lands); a whole text selected by Tab stays selected, to be replaced.
    if (!hasSelectedText())
        end(false);
    updateClearButton();
    if (TextFieldDelegate* listener = delegate())
        listener->textFieldDidBeginEditing(this);
    emit editingDidBegin();
    return true;
}

void TextField::endEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    showStart();
    updateClearButton();
    if (TextFieldDelegate* listener = delegate())
        listener->textFieldDidEndEditing(this);
    emit editingDidEnd();
}

void TextField::updateClearButton()
{
    bool shown = false;
    switch (m_clearButtonMode) {
    case ClearButtonMode::Never:
        break;
    case ClearButtonMode::WhileEditing:
        shown = m_editing;
        break;
    case ClearButtonMode::UnlessEditing:
        shown = !m_editing;
        break;
    case ClearButtonMode::Always:
        shown = true;
        break;
    }
    m_clearButton->setVisible(shown && !text().isEmpty());
}
