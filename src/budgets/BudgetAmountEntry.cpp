/*
 * Keeps a text field and an amount in step through the getter and setter, so the amount itself
 * lives with the caller. Each edit goes straight to the setter, not just the last one.
 */
#include "budgets/BudgetAmountEntry.h"

#include "kit/CashRegisterAmount.h"
#include "kit/CashRegisterField.h"
#include "kit/TextField.h"
#include "services/ZVNormalClass.h"

BudgetAmountEntry::BudgetAmountEntry(TextField* field, const ZVNormalClass& zvnc, Getter get, Setter set)
    : QObject(field)
    , m_field(field)
    , m_zvnc(zvnc)
    , m_get(std::move(get))
    , m_set(std::move(set))
{
    new CashRegisterField(field);
    field->setKeyboardType(TextField::KeyboardType::NumberPad);
    connect(field, &TextField::editingDidBegin, this, [this] {
        // Both the amount and the empty-on-zero choice are read when editing begins, so later
        // changes to either count.
        const Money amount = m_get();
        m_field->setText(m_emptyWhenZero && amount.isZero() ? QString() : amount.decimalText());
    });
    // Goes through whole cents: "25.00" becomes 2500 cents.
    connect(field, &TextField::editingChanged, this,
            [this] { m_set(Money::fromCents(CashRegisterAmount::fromText(m_field->text()).cents())); });
    connect(field, &TextField::editingDidEnd, this, &BudgetAmountEntry::showAmount);
}

void BudgetAmountEntry::showAmount()
{
    // Replacing the text during editing would overwrite what the user is typing.
    if (!m_field->isEditing())
        m_field->setText(m_zvnc.formatterString(m_get()));
}
