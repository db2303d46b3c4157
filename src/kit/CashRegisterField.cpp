/*
 * Turns edits of a text field into cash-register entry. No amount is stored here: enter() reads it
 * back from the field's text, applies the edit and writes the result, so the text is the only
 * state, and "-0.00" still carries a chosen sign.
 */
#include "kit/CashRegisterField.h"

#include "kit/TextField.h"

CashRegisterField::CashRegisterField(TextField* field, CashRegisterAmount::Kind kind)
    : QObject(field)
    , m_field(field)
    , m_kind(kind)
{
    field->setEditsAtEnd(true);
    // A signed amount's sign keys must reach the field.
    if (kind == CashRegisterAmount::Kind::Signed)
        field->setKeyboardType(TextField::KeyboardType::NumbersAndPunctuation);
    field->setDelegate(this);
    connect(field, &TextField::editingDidBegin, this, &CashRegisterField::showPlainAmount);
}

CashRegisterAmount CashRegisterField::amount() const
{
    return CashRegisterAmount::fromText(m_field->text(), m_kind);
}

bool CashRegisterField::enter(TextRange range, const QString& replacement)
{
    const QString shown = m_field->text();
    // Selecting all of "5.37" and typing 2 gives "0.02"; without the selection it gives "53.72".
    const bool replacesAll = range.location == 0 && range.length > 0 && range.length == shown.size();
    CashRegisterAmount amount = CashRegisterAmount::fromText(shown, m_kind);
    if (!amount.edit(replacement, replacesAll))
        return false;
    m_field->setText(amount.text());
    // The text is already updated, so a listener that calls amount() reads the new sign. Pasting a
    // text without "-" sends no signal.
    if (m_kind == CashRegisterAmount::Kind::Signed
        && (CashRegisterAmount::isSignKey(replacement) || replacement.contains(QLatin1Char('-'))))
        emit signChosen(amount.isNegative());
    return false;
}

bool CashRegisterField::shouldChangeCharactersInRange(TextField*, TextRange range, const QString& replacement)
{
    return enter(range, replacement);
}

void CashRegisterField::beginEditingOn(std::function<qint64()> cents, bool emptyForZero)
{
    m_beginCents = std::move(cents);
    m_emptyForZero = emptyForZero;
}

void CashRegisterField::showPlainAmount()
{
    if (!m_beginCents)
        return;
    // Asked afresh each time editing begins, so a changed amount is picked up: 8000 shows as
    // "80.00".
    const qint64 cents = m_beginCents();
    m_field->setText(cents == 0 && m_emptyForZero ? QString() : CashRegisterAmount::fromCents(cents, m_kind).text());
}
