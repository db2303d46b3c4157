#include "services/MediumDateStyle.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

namespace MediumDateStyle {

namespace {

// Made once: building an ICU formatter loads locale data. It formats in UTC
// the noon of the moment's own calendar day, so ICU names the day that Qt
// sees whatever zone ICU would assume.
std::unique_ptr<icu::DateFormat> makeFormatter(icu::DateFormat::EStyle style)
{
    // The program's locale, which Qt holds, rather than ICU's own guess.
    const QByteArray localeName = QLocale().name().toLatin1();
    std::unique_ptr<icu::DateFormat> made(
        icu::DateFormat::createDateInstance(style, icu::Locale(localeName.constData())));
    if (!made)
        qFatal("The date format cannot be loaded");
    made->setTimeZone(*icu::TimeZone::getGMT());
    return made;
}

QString formatWith(icu::DateFormat& formatter, const QDate& day)
{
    if (!day.isValid())
        return QString();
    const QDateTime noon(day, QTime(12, 0), Qt::UTC);
    icu::UnicodeString text;
    formatter.format(UDate(noon.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString format(const QDateTime& date)
{
    return date.isValid() ? format(date.date()) : QString();
}

QString format(const QDate& day)
{
    static const std::unique_ptr<icu::DateFormat> medium = makeFormatter(icu::DateFormat::kMedium);
    return formatWith(*medium, day);
}

QString formatLong(const QDateTime& date)
{
    static const std::unique_ptr<icu::DateFormat> longStyle = makeFormatter(icu::DateFormat::kLong);
    return formatWith(*longStyle, date.isValid() ? date.date() : QDate());
}

} // namespace MediumDateStyle
