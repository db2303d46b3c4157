#pragma once

#include <QString>
#include <QtGlobal>

// The cash-register amount entry, without any widget: digits come in from the
// right with two decimals and a deletion shifts them back out.
//
//   CashRegisterAmount amount;        // "0.00"
//   amount.edit("5");                 // "0.05"
//   amount.edit("0"); amount.edit("0"); // "5.00"
//   amount.edit("");                  // a deletion: "0.50"
//   amount.cents();                   // 50
//
// An edit is refused (edit() answers false, nothing changes) when the text is
// already longer than 12 characters, when the typed text holds a ".", or when it
// holds no digit. Only the digits of a typed text count, each shifted in on its
// own. The signed kind also takes "-", which turns the sign over; the unsigned
// kind has no sign at all. Drive a TextField with it through CashRegisterField.
class CashRegisterAmount
{
public:
    enum class Kind { Unsigned, Signed };

    // Longer texts take no more digits.
    static constexpr int longestText = 12;

    explicit CashRegisterAmount(Kind kind = Kind::Unsigned) : m_kind(kind) {}
    static CashRegisterAmount fromCents(qint64 cents, Kind kind = Kind::Unsigned);
    // Reads the number that a field's text starts with ("5.37", "-25.00"), to the
    // nearest cent; a text that starts with anything else reads as 0.
    static CashRegisterAmount fromText(const QString& text, Kind kind = Kind::Unsigned);

    // One edit as a field's veto hands it: an empty text is a deletion.
    bool edit(const QString& replacement);

    qint64 cents() const { return m_negative ? -m_cents : m_cents; }
    double value() const { return double(cents()) / 100.0; }
    bool isNegative() const { return m_negative; }
    // No effect on the unsigned kind.
    void setNegative(bool negative) { m_negative = negative && m_kind == Kind::Signed; }
    // "5.00", "-25.00", "0.50".
    QString text() const;

private:
    bool type(const QString& replacement);
    void deleteBackward() { m_cents /= 10; }

    Kind m_kind;
    qint64 m_cents = 0; // the magnitude
    bool m_negative = false;
};
