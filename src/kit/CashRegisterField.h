#pragma once

#include <QObject>

#include "kit/CashRegisterAmount.h"
#include "kit/TextFieldDelegate.h"

class TextField;

// Makes a TextField a cash-register amount entry (see CashRegisterAmount):
// every edit the user makes is turned into digits shifted in or out, and the
// field shows the result ("0.05", "0.53", "5.37"; a deletion "0.53").
//
// When nothing else needs the field's delegate, let this be it:
//   auto* entry = new CashRegisterField(amountText);   // owned by the field
//   connect(amountText, &TextField::editingChanged, this, [=] { amountNum = entry->amount().cents(); });
//
// When the screen is the delegate of several fields, call the rule from its veto:
//   bool shouldChangeCharactersInRange(TextField* field, TextRange, const QString& typed) override
//   {
//       if (field == amountText)
//           return CashRegisterField::enter(field, typed);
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
    static bool enter(TextField* field, const QString& replacement,
                      CashRegisterAmount::Kind kind = CashRegisterAmount::Kind::Unsigned);

    bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& replacement) override;

private:
    TextField* m_field;
    CashRegisterAmount::Kind m_kind;
};
