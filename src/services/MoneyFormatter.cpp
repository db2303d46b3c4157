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
    return framed(amount.isNegative(), formatSize(amount.abs()), true);
}

QString MoneyFormatter::framed(bool negative, QString size, bool withSymbol) const
{
    const QString minus = negative ? QStringLiteral("- ") : QString();
    const bool rightToLeftSymbol = withSymbol && !m_rightToLeftSymbol.isEmpty();
    if (!rightToLeftSymbol && !hasArabicNumbers(size))
        return minus + size;
    // Without the marks the symbol's letters would make the whole text read
    // right to left ("500.00 ل.د -") and the digits after them count as
    // Arabic ones, placed before the symbol.
    qsizetype symbol = rightToLeftSymbol ? size.indexOf(m_rightToLeftSymbol) : -1;
    if (symbol >= 0) {
        // A sign that ends in a letter (the Dinar's) stands apart from its
        // digits by the locale's own space; one that is a single mark (the
        // Rial's) would stand against them: it takes the same space.
        const qsizetype after = symbol + m_rightToLeftSymbol.size();
        if (after < size.size() && size.at(after).isDigit())
            size.insert(after, QChar::Nbsp);
        if (symbol > 0 && size.at(symbol - 1).isDigit())
            size.insert(symbol++, QChar::Nbsp);
        size.insert(symbol + m_rightToLeftSymbol.size(), QChar(kPopDirectionalIsolate));
        size.insert(symbol, QChar(kRightToLeftIsolate));
    }
    return QChar(kLeftToRightIsolate) + minus + size + QChar(kPopDirectionalIsolate);
}

namespace {

// A size of at least 1,000.00 (in cents) rounded to three significant
// digits: the digits as a decimal number of the unit, how many of them
// follow the point, and the unit's power of 1,000 (1 thousands ... 4
// trillions, the largest: beyond it the figure keeps more digits).
struct ThreeDigits
{
    QByteArray decimal;
    int fractionDigits;
    int power;
};

ThreeDigits threeDigits(qint64 cents)
{
    int digits = 0; // of the cents
    for (qint64 rest = cents; rest > 0; rest /= 10)
        ++digits;
    qint64 step = 1;
    for (int n = 3; n < digits; ++n)
        step *= 10;
    qint64 kept = cents / step + (cents % step >= step - step / 2 ? 1 : 0);
    if (kept == 1000) { // rounded up to the next power of ten: 999,999 is 1.00M
        kept = 100;
        ++digits;
    }
    const int wholeDigits = digits - 2; // of the amount
    const int power = std::min((wholeDigits - 1) / 3, 4);
    const int digitsBeforePoint = wholeDigits - 3 * power;
    QByteArray decimal = QByteArray::number(kept);
    if (digitsBeforePoint >= 3)
        return {decimal + QByteArray(digitsBeforePoint - 3, '0'), 0, power};
    decimal.insert(digitsBeforePoint, '.');
    return {decimal, 3 - digitsBeforePoint, power};
}

} // namespace

QString MoneyFormatter::formatInUnits(Money amount, Symbol symbol) const
{
    static constexpr char kUnits[] = " KMBT";
    const qint64 cents = amount.abs().cents();
    const bool shortened = cents >= 100'000;
    std::unique_ptr<icu::DecimalFormat> pattern(m_icu->format->clone());
    if (symbol == Symbol::Omitted) {
        icu::DecimalFormatSymbols symbols(*pattern->getDecimalFormatSymbols());
        symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, icu::UnicodeString());
        pattern->setDecimalFormatSymbols(symbols);
    }
    QByteArray decimal = amount.abs().decimalText().toLatin1();
    int power = 0;
    if (shortened) {
        const ThreeDigits kept = threeDigits(cents);
        decimal = kept.decimal;
        power = kept.power;
        pattern->setMinimumFractionDigits(kept.fractionDigits);
        pattern->setMaximumFractionDigits(kept.fractionDigits);
    }
    icu::UnicodeString icuText;
    UErrorCode status = U_ZERO_ERROR;
    pattern->format(icu::StringPiece(decimal.constData(), int32_t(decimal.size())), icuText, nullptr, status);
    QString text = fromIcu(icuText);
    if (power > 0) {
        qsizetype last = text.size() - 1;
        while (last >= 0 && !text.at(last).isDigit())
            --last;
        text.insert(last + 1, QLatin1Char(kUnits[power]));
    }
    if (symbol == Symbol::Omitted)
        text = text.trimmed(); // the blank that stood between the symbol and the figure
    return framed(amount.isNegative(), text, symbol == Symbol::Shown);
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
