#include "kit/CashRegisterAmount.h"

#include <QRegularExpression>
#include <cmath>

CashRegisterAmount CashRegisterAmount::fromCents(qint64 cents, Kind kind)
{
    CashRegisterAmount amount(kind);
    amount.m_cents = cents < 0 ? -cents : cents;
    amount.setNegative(cents < 0);
    return amount;
}

CashRegisterAmount CashRegisterAmount::fromText(const QString& text, Kind kind)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([-+]?)(\\d*\\.?\\d*)"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    CashRegisterAmount amount(kind);
    amount.m_cents = std::llround(std::abs(match.captured(2).toDouble()) * 100.0);
    amount.setNegative(match.captured(1) == QLatin1String("-"));
    return amount;
}

bool CashRegisterAmount::edit(const QString& replacement)
{
    if (replacement.isEmpty()) {
        deleteBackward();
        return true;
    }
    if (m_kind == Kind::Signed && replacement == QLatin1String("-")) {
        m_negative = !m_negative;
        return true;
    }
    return type(replacement);
}

bool CashRegisterAmount::type(const QString& replacement)
{
    if (replacement.contains(QLatin1Char('.')))
        return false;
    bool typed = false;
    for (const QChar c : replacement) {
        if (!c.isDigit() || c.unicode() > '9')
            continue;
        if (text().size() > longestText)
            return typed;
        m_cents = m_cents * 10 + (c.unicode() - '0');
        typed = true;
    }
    return typed;
}

QString CashRegisterAmount::text() const
{
    return QStringLiteral("%1%2.%3")
        .arg(m_negative ? QStringLiteral("-") : QString())
        .arg(m_cents / 100)
        .arg(m_cents % 100, 2, 10, QLatin1Char('0'));
}
