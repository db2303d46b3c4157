#include "services/MoneyFormatter.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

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

} // namespace

MoneyFormatter::MoneyFormatter(const QString& currencySymbol)
    : m_icu(std::make_unique<IcuFormat>())
{
    // ICU falls back to the root locale, so only missing ICU data can fail here.
    UErrorCode status = U_ZERO_ERROR;
    icu::NumberFormat* made = icu::NumberFormat::createCurrencyInstance(icu::Locale::getDefault(), status);
    m_icu->format.reset(dynamic_cast<icu::DecimalFormat*>(made));
    if (!m_icu->format) {
        delete made;
        qFatal("The currency format cannot be loaded: %s", u_errorName(status));
    }

    icu::DecimalFormatSymbols symbols(*m_icu->format->getDecimalFormatSymbols());
    symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, toIcu(currencySymbol));
    m_icu->format->setDecimalFormatSymbols(symbols);
    m_icu->format->setMaximumFractionDigits(2);
    m_icu->format->setRoundingMode(icu::DecimalFormat::kRoundHalfEven);
}

MoneyFormatter::~MoneyFormatter() = default;

QString MoneyFormatter::format(double amount) const
{
    const QString size = formatSize(amount);
    if (amount < 0 && size != formatSize(0.0))
        return QStringLiteral("- ") + size;
    return size;
}

QString MoneyFormatter::formatSize(double amount) const
{
    icu::UnicodeString text;
    m_icu->format->format(amount < 0 ? -amount : amount, text);
    return fromIcu(text);
}
