/*
 * Builds a calculator keypad from one table of keys and reports each press as a tag and a title;
 * it calculates nothing itself. The constructor makes one button per table entry, in table order,
 * and layoutKeys relies on that order to pair m_buttons with keys(). A key of the keyboard is
 * translated to a title by titleOf and then clicks the button of that title, so both kinds of
 * input end in the same keyPressed signal. The display strip shows what setDisplay was last given.
 */
#include "widgets/CalculatorKeypad.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "kit/FigureText.h"
#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

constexpr int kDisplayHeight = 40;
constexpr int kRows = 4;
constexpr int kColumns = 5;
constexpr int kGap = 1;

QString keyStyle(const QColor& face, const QColor& pressed, const QColor& text)
{
    return QStringLiteral("QPushButton { background: %1; color: %3; border: none; }"
                          "QPushButton:pressed { background: %2; }")
        .arg(Palette::css(face), Palette::css(pressed), Palette::css(text));
}

} // namespace

const QList<CalculatorKeypad::Key>& CalculatorKeypad::keys()
{
    // The numbers are tag, row, column, row span and column span. Tag 0 is shared by the digits,
    // which only their titles tell apart. "=" covers two rows and "0" two columns, so 18 keys fill
    // the 4 by 5 grid. Titles must stay unique, because key() returns the first match.
    static const QList<Key> all = {
        {QStringLiteral("7"), 0, 0, 0, 1, 1},   {QStringLiteral("8"), 0, 0, 1, 1, 1},
        {QStringLiteral("9"), 0, 0, 2, 1, 1},   {QStringLiteral("÷"), 15, 0, 3, 1, 1},
        {QStringLiteral("C"), 11, 0, 4, 1, 1},  {QStringLiteral("4"), 0, 1, 0, 1, 1},
        {QStringLiteral("5"), 0, 1, 1, 1, 1},   {QStringLiteral("6"), 0, 1, 2, 1, 1},
        {QStringLiteral("x"), 14, 1, 3, 1, 1},  {QStringLiteral("←"), 17, 1, 4, 1, 1},
        {QStringLiteral("1"), 0, 2, 0, 1, 1},   {QStringLiteral("2"), 0, 2, 1, 1, 1},
        {QStringLiteral("3"), 0, 2, 2, 1, 1},   {QStringLiteral("-"), 13, 2, 3, 1, 1},
        {QStringLiteral("="), 16, 2, 4, 2, 1},  {QStringLiteral("0"), 0, 3, 0, 1, 2},
        {QStringLiteral("."), 18, 3, 2, 1, 1},  {QStringLiteral("+"), 12, 3, 3, 1, 1},
    };
    return all;
}

CalculatorKeypad::CalculatorKeypad(QWidget* parent)
    : QWidget(parent)
    , m_display(new QLabel(QStringLiteral("0"), this))
    , m_operator(new QLabel(this))
{
    // A plain QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("CalculatorKeypad { background: %1; }").arg(Palette::css(Palette::keypadBackground)));
    for (QLabel* label : {m_operator, m_display}) {
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background: %1; color: %2; padding: 0 12px;")
            .arg(Palette::css(Palette::keypadDisplay), Palette::css(Palette::textOnColour)));
    }
    m_display->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 24));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A long figure shrinks to show every digit, as the amount box does,
    // instead of losing its leading ones past the display's edge.
    FigureText::keepWhole(m_display);
    m_operator->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 18));
    m_operator->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Appended after the colour set in the loop above, so this later rule wins for the operator
    // label.
    m_operator->setStyleSheet(m_operator->styleSheet() + QStringLiteral("color: %1;")
        .arg(Palette::css(Palette::keypadOperator)));

    for (const Key& k : keys()) {
        auto* button = new QPushButton(k.title, this);
        // Clicking a key must not take the keyboard from the keypad or from the field that has it.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), k.tag == 0 ? 22 : 20));
        const bool digit = k.tag == 0 || k.tag == 18;
        using namespace Palette;
        // The order of the tests counts: "=" first, then the digits and the point, then "C"; what
        // is left, the operators and backspace, takes the last style.
        button->setStyleSheet(k.tag == 16  ? keyStyle(confirm, confirmPressed, textOnColour)
                              : digit      ? keyStyle(surface, divider, keyText)
                              : k.tag == 11 ? keyStyle(keyFunction, divider, keyDelete)
                                           : keyStyle(keyFunction, divider, keyOperatorText));
        const int tag = k.tag;
        const QString title = k.title;
        connect(button, &QPushButton::clicked, this, [this, tag, title] { emit keyPressed(tag, title); });
        m_buttons.append(button);
    }
    resize(320, keypadHeight);
}

void CalculatorKeypad::setDisplay(const QString& display, const QString& operatorSymbol)
{
    m_display->setText(display);
    m_operator->setText(operatorSymbol);
}

QString CalculatorKeypad::displayText() const { return m_display->text(); }
QString CalculatorKeypad::operatorText() const { return m_operator->text(); }

QAbstractButton* CalculatorKeypad::key(const QString& title) const
{
    for (QAbstractButton* button : m_buttons)
        if (button->text() == title)
            return button;
    return nullptr;
}

QString CalculatorKeypad::titleOf(const QKeyEvent& event)
{
    // Tested before the key itself, so that Ctrl with a digit, for example, does not type the
    // digit.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QString(); // a command, not a key of the calculator
    switch (event.key()) {
    case Qt::Key_Backspace: return QStringLiteral("←");
    case Qt::Key_Enter:
    case Qt::Key_Return: return QStringLiteral("=");
    default: break;
    }
    // Keys that produce no text, such as the arrows, stop here, which also makes front() below
    // valid.
    if (event.text().size() != 1)
        return QString();
    const QChar c = event.text().front();
    // isDigit() accepts the digits of other scripts too; the limit keeps to 0 to 9, the only ones
    // with a button.
    if (c.isDigit() && c.unicode() < 0x80)
        return QString(c);
    // The results must be spelled exactly as in keys(), as key() compares titles. That is why "*"
    // becomes "x" and "/" becomes "÷". No key of the keyboard gives "C".
    switch (c.unicode()) {
    case u'.': return QStringLiteral(".");
    case u',': // the number pad's point in a locale that writes a comma
        return event.modifiers() & Qt::KeypadModifier ? QStringLiteral(".") : QString();
    case u'+': return QStringLiteral("+");
    case u'-':
    case u'\u2212': return QStringLiteral("-");
    case u'*':
    case u'x':
    case u'\u00D7': return QStringLiteral("x");
    case u'/':
    case u'\u00F7': return QStringLiteral("÷");
    case u'=': return QStringLiteral("=");
    default: return QString();
    }
}

void CalculatorKeypad::keyPressEvent(QKeyEvent* event)
{
    const QString title = titleOf(*event);
    QAbstractButton* button = title.isEmpty() ? nullptr : key(title);
    if (!button) {
        QWidget::keyPressEvent(event); // ignored: on to the screen
        return;
    }
    button->click();
}

void CalculatorKeypad::hideEvent(QHideEvent* event)
{
    // Qt would pass the keyboard on to the next field; a window that is only
    // minimised keeps it where it was.
    if (!event->spontaneous() && hasFocus())
        clearFocus();
}

void CalculatorKeypad::resizeEvent(QResizeEvent*)
{
    layoutKeys();
}

void CalculatorKeypad::layoutKeys()
{
    const int operatorWidth = 48;
    m_operator->setGeometry(0, 0, operatorWidth, kDisplayHeight);
    m_display->setGeometry(operatorWidth, 0, width() - operatorWidth, kDisplayHeight);
    // One gap is added to the width because each cell includes the gap after it and the last key
    // needs none. At 320 wide a cell is 321 / 5 = 64.2.
    const qreal cellWidth = qreal(width() + kGap) / kColumns;
    const qreal cellHeight = qreal(height() - kDisplayHeight + kGap) / kRows;
    const QList<Key>& all = keys();
    for (int i = 0; i < all.size(); ++i) {
        const Key& k = all[i];
        const int x = qRound(k.column * cellWidth);
        const int y = kDisplayHeight + kGap + qRound(k.row * cellHeight);
        // Both neighbours round the same cell boundary, so the gap stays one pixel whatever the
        // width. With cells of 64.2, column 0 ends at 63, column 1 starts at 64, and column 4 ends
        // at 321 - 1 = 320.
        const int right = qRound((k.column + k.columnSpan) * cellWidth) - kGap;
        const int bottom = kDisplayHeight + qRound((k.row + k.rowSpan) * cellHeight);
        m_buttons[i]->setGeometry(x, y, right - x, bottom - y);
    }
}
