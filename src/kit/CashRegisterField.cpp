#include "kit/CashRegisterField.h"

#include "kit/TextField.h"

CashRegisterField::CashRegisterField(TextField* field, CashRegisterAmount::Kind kind)
    : QObject(field)
    , m_field(field)
    , m_kind(kind)
{
    field->setEditsAtEnd(true);
    field->setDelegate(this);
}

CashRegisterAmount CashRegisterField::amount() const
{
    return CashRegisterAmount::fromText(m_field->text(), m_kind);
}

bool CashRegisterField::enter(TextRange range, const QString& replacement)
{
    const QString shown = m_field->text();
    const bool replacesAll = range.location == 0 && range.length > 0 && range.length == shown.size();
    CashRegisterAmount amount = CashRegisterAmount::fromText(shown, m_kind);
    if (amount.edit(replacement, replacesAll))
        m_field->setText(amount.text());
    return false;
}

bool CashRegisterField::shouldChangeCharactersInRange(TextField*, TextRange range, const QString& replacement)
{
    return enter(range, replacement);
}
