#include "services/Money.h"

#include <charconv>
#include <cmath>

namespace {

constexpr qint64 kMaxCents = Money::kRangeEnd;

// The shortest decimal digits of a positive finite number and the power of ten
// of its first digit: 1.015 gives "1015" and 0.
struct ShortestForm
{
    char digits[24];
    int count = 0;
    int exponent = 0;
};

ShortestForm shortestFormOf(double size)
{
    char text[40];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, size, std::chars_format::scientific);
    ShortestForm form;
    const char* p = text;
    for (; p != written.ptr && *p != 'e'; ++p)
        if (*p != '.')
            form.digits[form.count++] = *p;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), written.ptr, form.exponent);
    return form;
}

// Whole cents of a positive finite number, ties to the even cent.
qint64 centsOf(double size)
{
    const ShortestForm form = shortestFormOf(size);
    // The digits read as an integer count units of 10^(exponent - count + 1);
    // in cents that is a shift of this many places.
    const int shift = form.exponent + 2 - (form.count - 1);
    const int kept = form.count + shift; // digits at or above the cents' place
    if (kept > 18)
        return kMaxCents;

    qint64 cents = 0;
    for (int i = 0; i < kept; ++i)
        cents = cents * 10 + (i < form.count ? form.digits[i] - '0' : 0);
    if (kept >= form.count || kept < 0)
        return cents;

    // Digits below the cent: round half to even.
    const char first = form.digits[kept];
    bool restIsZero = true;
    for (int i = kept + 1; i < form.count; ++i)
        restIsZero = restIsZero && form.digits[i] == '0';
    if (first > '5' || (first == '5' && (!restIsZero || cents % 2 == 1)))
        ++cents;
    return cents;
}

} // namespace

Money Money::fromAmount(double amount)
{
    if (std::isnan(amount) || amount == 0)
        return Money();
    if (std::isinf(amount))
        return Money(amount < 0 ? -kMaxCents : kMaxCents);
    const double size = std::fabs(amount);
    // Most stored amounts are whole cents: when the nearest cent reads back as
    // the very same double, that cent is the amount's shortest form, and the
    // decimal digits need not be written out. Below 10^13 no two cents share
    // a double, so the shortcut cannot pick the wrong one.
    if (size < 1e13) {
        const double nearest = std::nearbyint(size * 100);
        if (nearest / 100 == size)
            return Money(amount < 0 ? -qint64(nearest) : qint64(nearest));
    }
    const qint64 cents = centsOf(size);
    return Money(amount < 0 ? -cents : cents);
}

QString Money::decimalText() const
{
    // Written digit by digit: reports and exports write it for every row.
    char text[24]; // a sign, 17 digits, the point and two more
    char* const end = text + sizeof text;
    char* first = end;
    quint64 size = m_cents < 0 ? 0 - quint64(m_cents) : quint64(m_cents);
    const int cents = int(size % 100);
    *--first = char('0' + cents % 10);
    *--first = char('0' + cents / 10);
    *--first = '.';
    size /= 100;
    do {
        *--first = char('0' + size % 10);
        size /= 10;
    } while (size != 0);
    if (m_cents < 0)
        *--first = '-';
    return QString::fromLatin1(first, end - first);
}
