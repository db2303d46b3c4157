#pragma once

#include <QObject>

#include "kit/CashRegisterAmount.h"
#include "kit/TextFieldDelegate.h"

class TextField;

// Makes a TextField a cash-register amount entry (see CashRegisterAmount):
// every edit the user makes is turned into digits shifted in or out, and the
// field shows the result ("0.05", "0.53", "5.37"; a deletion "0.53"). The
// field keeps its caret at the end (a click or focus cannot move it), so a
// deletion always takes the last digit off; a whole selection may still be
// made and is then replaced; a paste is read as an amount.
//
// Every amount field has one (owned by the field). When nothing else needs
// the field's delegate, it is the delegate:
//   auto* entry = new CashRegisterField(amountText);
//   connect(amountText, &TextField::editingChanged, this, [=] { amountNum = entry->amount().cents(); });
//
// When the screen is the delegate of several fields, make it the delegate
// after the entry and hand the amount field's edits on:
//   m_amountEntry = new CashRegisterField(amountText);
//   amountText->setDelegate(this);
//   bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& typed) override
//   {
//       if (field == amountText)
//           return m_amountEntry->enter(range, typed);
//       return true;
//   }
class CashRegisterField : public QObject, public TextFieldDelegate
{
    Q_OBJECT
public:
    explicit CashRegisterField(TextField* field, CashRegisterAmount::Kind kind = CashRegisterAmount::Kind::Unsigned);

    // The amount the field shows now.
    CashRegisterAmount amount() const;

    // Applies one edit to the amount the field shows and shows the result;
    // always answers false, so the field applies nothing of its own. A refused
    // edit leaves the field as it was.
    bool enter(TextRange range, const QString& replacement);

    bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& replacement) override;

private:
    TextField* m_field;
    CashRegisterAmount::Kind m_kind;
};
