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
icu::DateFormat& formatter()
{
    static const std::unique_ptr<icu::DateFormat> format = [] {
        // The program's locale, which Qt holds, rather than ICU's own guess.
        const QByteArray localeName = QLocale().name().toLatin1();
        std::unique_ptr<icu::DateFormat> made(
            icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale(localeName.constData())));
        if (!made)
            qFatal("The medium date format cannot be loaded");
        made->setTimeZone(*icu::TimeZone::getGMT());
        return made;
    }();
    return *format;
}

} // namespace

QString format(const QDateTime& date)
{
    return date.isValid() ? format(date.date()) : QString();
}

QString format(const QDate& day)
{
    if (!day.isValid())
        return QString();
    const QDateTime noon(day, QTime(12, 0), Qt::UTC);
    icu::UnicodeString text;
    formatter().format(UDate(noon.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace MediumDateStyle
