#include "kit/CashRegisterAmount.h"

#include <QLocale>
#include <QRegularExpression>

#include "store/AmountLimit.h"

namespace {

constexpr qint64 kLargest = AmountLimit::largestCents;

// The cents of a number written as its whole digits and its decimals, the
// decimals past the cent rounding half up; nothing when it is beyond the limit.
std::optional<qint64> centsOf(QStringView whole, QStringView decimals)
{
    while (!whole.isEmpty() && whole.front() == QLatin1Char('0'))
        whole = whole.mid(1);
    if (whole.size() > 10) // above 9,999,999,999 already
        return std::nullopt;
    qint64 cents = 0;
    for (const QChar digit : whole)
        cents = cents * 10 + digit.digitValue();
    for (int place = 0; place < 2; ++place)
        cents = cents * 10 + (place < decimals.size() ? decimals[place].digitValue() : 0);
    if (decimals.size() > 2 && decimals[2].digitValue() >= 5)
        ++cents;
    if (cents > kLargest)
        return std::nullopt;
    return cents;
}

// The signed cents of a bare amount text written with these signs (no group
// sign: digits only before the decimal sign); nothing for any other text.
std::optional<qint64> readWritten(const QString& bare, const QString& group, const QString& decimal)
{
    const QString grouped = group.isEmpty() || group == decimal
                                ? QString()
                                : QStringLiteral("[0-9]{1,3}(?:%1[0-9]{3})+|").arg(QRegularExpression::escape(group));
    const QRegularExpression written(QStringLiteral("^(-?)(%1[0-9]*)(?:%2([0-9]{1,2}))?$")
                                         .arg(grouped, QRegularExpression::escape(decimal)));
    const QRegularExpressionMatch match = written.match(bare);
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(3) == 0))
        return std::nullopt;
    QString whole = match.captured(2);
    if (!group.isEmpty())
        whole.remove(group);
    const std::optional<qint64> cents = centsOf(whole, match.capturedView(3));
    if (!cents)
        return std::nullopt;
    return match.capturedLength(1) > 0 ? -*cents : *cents;
}

} // namespace

CashRegisterAmount CashRegisterAmount::fromCents(qint64 cents, Kind kind)
{
    CashRegisterAmount amount(kind);
    amount.m_cents = cents < 0 ? (cents < -kLargest ? kLargest : -cents) : qMin(cents, kLargest);
    amount.setNegative(cents < 0);
    return amount;
}

CashRegisterAmount CashRegisterAmount::fromText(const QString& text, Kind kind)
{
    // The point or the locale's decimal sign, which text() writes.
    const QRegularExpression leadingNumber(QStringLiteral("^\\s*([-+]?)([0-9]*)(?:(?:\\.|%1)([0-9]*))?")
                                               .arg(QRegularExpression::escape(QLocale().decimalPoint())));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    CashRegisterAmount amount(kind);
    amount.m_cents = centsOf(match.capturedView(2), match.capturedView(3)).value_or(kLargest);
    amount.setNegative(match.captured(1) == QLatin1String("-"));
    return amount;
}

std::optional<CashRegisterAmount> CashRegisterAmount::fromPastedText(const QString& text, Kind kind)
{
    QString bare;
    for (const QChar c : text)
        if (!c.isSpace() && c.category() != QChar::Symbol_Currency)
            bare.append(c);
    // The locale's way ("1,234.50", "1.234,50"; a group of blanks, as in
    // "1 234,50", is gone with the blanks), then the plain way ("1234.50").
    const QLocale locale;
    std::optional<qint64> cents = readWritten(bare, locale.groupSeparator().trimmed(), locale.decimalPoint());
    if (!cents)
        cents = readWritten(bare, QString(), QStringLiteral("."));
    // A "-" in front only for the signed kind; "-0" chooses the sign too.
    const bool negative = cents && (*cents < 0 || bare.startsWith(QLatin1Char('-')));
    if (!cents || (negative && kind == Kind::Unsigned))
        return std::nullopt;
    CashRegisterAmount amount(kind);
    amount.m_cents = *cents < 0 ? -*cents : *cents;
    amount.setNegative(negative);
    return amount;
}

bool CashRegisterAmount::edit(const QString& replacement, bool replacesAll)
{
    if (m_kind == Kind::Signed && isSignKey(replacement)) {
        m_negative = replacement == QLatin1String("-");
        return true;
    }
    if (replacement.size() > 1)
        return paste(replacement);
    CashRegisterAmount next = *this;
    if (replacesAll)
        next.m_cents = 0;
    if (replacement.isEmpty()) {
        if (!replacesAll)
            next.deleteBackward();
    } else if (!next.type(replacement.front())) {
        return false;
    }
    *this = next;
    return true;
}

bool CashRegisterAmount::isSignKey(const QString& replacement)
{
    return replacement == QLatin1String("-") || replacement == QLatin1String("+");
}

bool CashRegisterAmount::type(QChar key)
{
    if (key < QLatin1Char('0') || key > QLatin1Char('9') || m_cents > (kLargest - key.digitValue()) / 10)
        return false;
    m_cents = m_cents * 10 + key.digitValue();
    return true;
}

bool CashRegisterAmount::paste(const QString& text)
{
    const std::optional<CashRegisterAmount> pasted = fromPastedText(text, m_kind);
    if (!pasted)
        return false;
    m_cents = pasted->m_cents;
    // A pasted amount without a sign keeps the one chosen before.
    m_negative = m_negative || pasted->m_negative;
    return true;
}

QString CashRegisterAmount::text() const
{
    return QStringLiteral("%1%2%3%4")
        .arg(m_negative ? QStringLiteral("-") : QString())
        .arg(m_cents / 100)
        .arg(QLocale().decimalPoint())
        .arg(m_cents % 100, 2, 10, QLatin1Char('0'));
}
