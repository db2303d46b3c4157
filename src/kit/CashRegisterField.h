#pragma once

#include <QObject>

#include <functional>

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
// A field that shows a money text while it is not edited ("$80.00", which
// reads as no number) begins editing on the amount's plain digits, so its
// first deletion takes the last digit off too:
//   entry->beginEditingOn([=] { return line->amount.cents(); });
//
// A signed field takes "-" and "+" from the keyboard and tells the screen,
// whose sign buttons then follow (signChosen):
//   auto* entry = new CashRegisterField(amountText, CashRegisterAmount::Kind::Signed);
//   connect(entry, &CashRegisterField::signChosen, this, &Editor::selectSign);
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

    // When editing begins, the field shows the amount `cents` gives as plain
    // digits ("80.00", "-25.00"), or nothing for 0 with `emptyForZero`.
    void beginEditingOn(std::function<qint64()> cents, bool emptyForZero = false);

signals:
    // A signed field's typed "-" or "+", or a pasted "-": the amount shown
    // now carries that sign.
    void signChosen(bool negative);

private:
    void showPlainAmount();

    TextField* m_field;
    CashRegisterAmount::Kind m_kind;
    std::function<qint64()> m_beginCents;
    bool m_emptyForZero = false;
};
