#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The cash-register amount entry, without any widget: digits come in from the
// right with two decimals and a deletion shifts them back out.
//
//   CashRegisterAmount amount;        // "0.00"
//   amount.edit("5");                 // "0.05"
//   amount.edit("0"); amount.edit("0"); // "5.00"
//   amount.edit("");                  // a deletion: "0.50"
//   amount.edit("45.50");             // a paste: "45.50"
//   amount.cents();                   // 4550
//
// One key is one edit and works at the end, wherever a caret may stand: a
// digit shifts in, a deletion takes the last digit off. An edit that replaces
// the whole text starts from 0.00. A longer text (a paste) is read as an amount
// (fromPastedText) and replaces the amount. Refused (edit() answers false,
// nothing changes): a typed "." or letter, a text that is no amount, and
// anything that would take the amount beyond AmountLimit. The signed kind also
// takes "-" and "+", which choose that sign as sign buttons would, and a
// pasted "-"; the unsigned kind has no sign at all.
// Drive a TextField with it through CashRegisterField.
class CashRegisterAmount
{
public:
    enum class Kind { Unsigned, Signed };

    explicit CashRegisterAmount(Kind kind = Kind::Unsigned) : m_kind(kind) {}
    // Beyond the limit: the limit.
    static CashRegisterAmount fromCents(qint64 cents, Kind kind = Kind::Unsigned);
    // Reads the number that a field's text starts with ("5.37", "-25.00"), to the
    // nearest cent; a text that starts with anything else reads as 0, one beyond
    // the limit as the limit.
    static CashRegisterAmount fromText(const QString& text, Kind kind = Kind::Unsigned);
    // Reads a whole text as an amount the way a person writes one: digits with
    // at most two decimals after a ".", "," only between groups of three
    // digits, currency signs and spaces ignored ("$1,234.50", "45", ".5"). A
    // "-" in front only for the signed kind. Nothing for any other text
    // ("1e300", "inf", "1,5", "12.345") and for an amount beyond the limit.
    static std::optional<CashRegisterAmount> fromPastedText(const QString& text, Kind kind = Kind::Unsigned);

    // One edit as a field's veto hands it: an empty text is a deletion;
    // `replacesAll` when the edit takes the place of the whole text.
    bool edit(const QString& replacement, bool replacesAll = false);

    qint64 cents() const { return m_negative ? -m_cents : m_cents; }
    double value() const { return double(cents()) / 100.0; }
    bool isNegative() const { return m_negative; }
    // No effect on the unsigned kind.
    void setNegative(bool negative) { m_negative = negative && m_kind == Kind::Signed; }
    // "5.00", "-25.00", "0.50".
    QString text() const;

    // A typed "-" or "+".
    static bool isSignKey(const QString& replacement);

private:
    bool type(QChar key);
    bool paste(const QString& text);
    void deleteBackward() { m_cents /= 10; }

    Kind m_kind;
    qint64 m_cents = 0; // the magnitude, never above the limit
    bool m_negative = false;
};
