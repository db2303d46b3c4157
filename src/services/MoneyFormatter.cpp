#include "services/MoneyFormatter.h"

#include <memory>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include <QChar>

#include <algorithm>
#include <cstring>

struct MoneyFormatter::IcuFormat
{
    std::unique_ptr<icu::DecimalFormat> format;
};

namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The locale whose currency pattern the money text takes: the process's own.
// A process started in the C (POSIX) locale has chosen no conventions at all,
// and ICU would give it a pattern of its own ("$ 3812.75", no grouping): it
// reads money as in the language the program's texts are written in.
icu::Locale moneyLocale()
{
    const icu::Locale& process = icu::Locale::getDefault();
    if (std::strcmp(process.getVariant(), "POSIX") != 0)
        return process;
    return icu::Locale(process.getLanguage(), process.getCountry());
}

bool writtenRightToLeft(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

// Arabic digits and separators (ar_EG) take the direction of the text around
// them, so a minus before them lands after them in a right-to-left label.
bool hasArabicNumbers(const QString& text)
{
    for (const QChar c : text) {
        if (c.direction() == QChar::DirAN)
            return true;
    }
    return false;
}

constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kRightToLeftIsolate = 0x2067;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

} // namespace

MoneyFormatter::MoneyFormatter(const QString& currencySymbol)
    : m_icu(std::make_unique<IcuFormat>())
{
    // ICU falls back to the root locale, so only missing ICU data can fail here.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> made(icu::NumberFormat::createCurrencyInstance(moneyLocale(), status));
    if (!dynamic_cast<icu::DecimalFormat*>(made.get()))
        qFatal("The currency format cannot be loaded: %s", u_errorName(status));
    m_icu->format.reset(static_cast<icu::DecimalFormat*>(made.release()));

    icu::DecimalFormatSymbols symbols(*m_icu->format->getDecimalFormatSymbols());
    symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, toIcu(currencySymbol));
    m_icu->format->setDecimalFormatSymbols(symbols);
    // Cents in every locale, as the amounts are kept: a locale whose own
    // currency has none (ja_JP) would otherwise write "$12.5" beside "$123".
    m_icu->format->setMinimumFractionDigits(2);
    m_icu->format->setMaximumFractionDigits(2);
    if (writtenRightToLeft(currencySymbol))
        m_rightToLeftSymbol = currencySymbol;
}

MoneyFormatter::~MoneyFormatter() = default;

QString MoneyFormatter::format(Money amount) const
{
    QString size = formatSize(amount.abs());
    if (m_rightToLeftSymbol.isEmpty() && !hasArabicNumbers(size))
        return amount.isNegative() ? QStringLiteral("- ") + size : size;
    // Without the marks the symbol's letters would make the whole text read
    // right to left ("500.00 ل.د -") and the digits after them count as
    // Arabic ones, placed before the symbol.
    const qsizetype symbol = m_rightToLeftSymbol.isEmpty() ? -1 : size.indexOf(m_rightToLeftSymbol);
    if (symbol >= 0) {
        size.insert(symbol + m_rightToLeftSymbol.size(), QChar(kPopDirectionalIsolate));
        size.insert(symbol, QChar(kRightToLeftIsolate));
    }
    return QChar(kLeftToRightIsolate) + (amount.isNegative() ? QStringLiteral("- ") : QString()) + size
           + QChar(kPopDirectionalIsolate);
}

QString MoneyFormatter::formatInUnits(Money amount, int power, int decimals) const
{
    static constexpr char kUnits[] = " KMBT";
    power = std::clamp(power, 0, 4);
    decimals = power == 0 ? 0 : std::clamp(decimals, 0, 1);
    qint64 centsPerStep = decimals ? 10 : 100; // a step of the last digit shown
    for (int n = 0; n < power; ++n)
        centsPerStep *= 1000;
    const qint64 size = amount.cents() < 0 ? -amount.cents() : amount.cents();
    const qint64 steps = size / centsPerStep + (size % centsPerStep >= centsPerStep / 2 ? 1 : 0);
    // A last cent that is not 0 makes the pattern show both decimals, so
    // whatever the locale's pattern the last digit of the text is that cent,
    // and the digits before it are the steps.
    const qint64 shown = decimals ? steps * 10 + 1 : steps * 100 + 1;
    QString text = format(Money::fromCents(amount.isNegative() && steps > 0 ? -shown : shown));
    qsizetype last = text.size() - 1;
    while (last >= 0 && !text.at(last).isDigit())
        --last;
    if (last < 2)
        return format(amount);
    // Drop the cent, and without decimals the tenths digit and the separator.
    const qsizetype cut = decimals ? last : last - 2;
    text.replace(cut, last + 1 - cut, power ? QString(QLatin1Char(kUnits[power])) : QString());
    return text;
}

QString MoneyFormatter::plainText(const QString& moneyText)
{
    QString plain;
    plain.reserve(moneyText.size());
    for (const QChar c : moneyText) {
        if (c == QChar(kLeftToRightIsolate) || c == QChar(kRightToLeftIsolate) || c == QChar(kPopDirectionalIsolate))
            continue;
        plain += c == QChar::Nbsp ? QChar(u' ') : c;
    }
    return plain;
}

// Formats the exact decimal of the cents, so ICU has nothing left to round.
QString MoneyFormatter::formatSize(Money size) const
{
    const QByteArray decimal = size.decimalText().toLatin1();
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    m_icu->format->format(icu::StringPiece(decimal.constData(), int32_t(decimal.size())), text, nullptr, status);
    return fromIcu(text);
}
