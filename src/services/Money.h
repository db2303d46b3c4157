#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>

// An amount of money in whole cents. The file keeps amounts as REAL; every sum,
// difference and comparison runs on Money, made from the stored number the way
// the money text rounds it, so a figure and its text always agree and
// 10.10 + 20.20 equals 30.30.
class Money
{
public:
    constexpr Money() = default;

    static constexpr Money fromCents(qint64 cents) { return Money(cents); }
    // Rounds to cents half to even on the shortest decimal form of `amount`
    // (1.015 gives 1.02, 0.125 gives 0.12). Not a number reads as zero;
    // amounts beyond the cents' range stop at its ends.
    static Money fromAmount(double amount);

    constexpr qint64 cents() const { return m_cents; }
    // The double nearest to the amount, for storage in a REAL column.
    double toAmount() const { return double(m_cents) / 100.0; }
    // "-1234.50": a sign only when negative, always two decimals.
    QString decimalText() const;

    constexpr bool isZero() const { return m_cents == 0; }
    constexpr bool isNegative() const { return m_cents < 0; }
    constexpr bool isPositive() const { return m_cents > 0; }
    constexpr Money abs() const { return m_cents < 0 ? -*this : *this; }

    constexpr Money operator-() const { return Money(-m_cents); }
    constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
    constexpr Money operator-(Money other) const { return Money(m_cents - other.m_cents); }
    constexpr Money& operator+=(Money other) { m_cents += other.m_cents; return *this; }
    constexpr Money& operator-=(Money other) { m_cents -= other.m_cents; return *this; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 cents) : m_cents(cents) {}

    qint64 m_cents = 0;
};
