#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <limits>

#include "store/AmountLimit.h"

// An amount of money in whole cents. The file keeps amounts as REAL; every sum,
// difference and comparison runs on Money, made from the stored number the way
// the money text rounds it, so a figure and its text always agree and
// 10.10 + 20.20 equals 30.30.
//
// What a person enters stays within AmountLimit (isEntered()); sums and
// differences of any amounts saturate at the ends of the cents' range instead
// of wrapping, so no figure can ever turn into its opposite.
class Money
{
public:
    constexpr Money() = default;

    // The ends of the range: symmetric, so that negating never overflows.
    static constexpr qint64 kRangeEnd = std::numeric_limits<qint64>::max();

    static constexpr Money fromCents(qint64 cents) { return Money(cents < -kRangeEnd ? -kRangeEnd : cents); }
    // The largest amount anyone may enter (AmountLimit).
    static constexpr Money largest() { return Money(AmountLimit::largestCents); }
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
    // Within the limit of what may be entered, in either direction.
    constexpr bool isEntered() const { return abs().m_cents <= AmountLimit::largestCents; }

    constexpr Money operator-() const { return Money(-m_cents); }
    constexpr Money operator+(Money other) const { return Money(saturated(m_cents, other.m_cents)); }
    constexpr Money operator-(Money other) const { return *this + -other; }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 cents) : m_cents(cents) {}

    // a + b, stopped at the ends of the range.
    static constexpr qint64 saturated(qint64 a, qint64 b)
    {
        qint64 sum = 0;
        if (__builtin_add_overflow(a, b, &sum) || sum < -kRangeEnd)
            return b < 0 ? -kRangeEnd : kRangeEnd;
        return sum;
    }

    qint64 m_cents = 0;
};
