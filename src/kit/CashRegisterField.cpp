#include "kit/CashRegisterField.h"

#include "kit/TextField.h"

CashRegisterField::CashRegisterField(TextField* field, CashRegisterAmount::Kind kind)
    : QObject(field)
    , m_field(field)
    , m_kind(kind)
{
    field->setDelegate(this);
}

CashRegisterAmount CashRegisterField::amount() const
{
    return CashRegisterAmount::fromText(m_field->text(), m_kind);
}

bool CashRegisterField::enter(TextField* field, const QString& replacement, CashRegisterAmount::Kind kind)
{
    CashRegisterAmount amount = CashRegisterAmount::fromText(field->text(), kind);
    if (amount.edit(replacement))
        field->setText(amount.text());
    return false;
}

bool CashRegisterField::shouldChangeCharactersInRange(TextField* field, TextRange, const QString& replacement)
{
    return enter(field, replacement, m_kind);
}
