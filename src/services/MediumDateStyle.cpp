#include "services/MediumDateStyle.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace MediumDateStyle {

namespace {

// The medium pattern with a lone day field made two digits ("MMM d, y"
// becomes "MMM dd, y"); quoted literal text is left as it is.
icu::UnicodeString withTwoDigitDay(const icu::UnicodeString& pattern)
{
    icu::UnicodeString widened;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'')
            quoted = !quoted;
        const bool loneDay = !quoted && c == u'd' && (i == 0 || pattern.charAt(i - 1) != u'd')
                             && (i + 1 == pattern.length() || pattern.charAt(i + 1) != u'd');
        widened.append(c);
        if (loneDay)
            widened.append(c);
    }
    return widened;
}

// The formatters of one locale. Building one loads locale data, so each
// thread keeps those of the locale it last wrote in. They format in UTC a
// moment whose UTC clock shows the local day and time, so ICU writes what Qt
// sees whatever zone ICU would assume.
struct Formatters
{
    QString localeName;
    std::unique_ptr<icu::DateFormat> medium;
    std::unique_ptr<icu::DateFormat> row;
    std::unique_ptr<icu::DateFormat> longStyle;
    std::unique_ptr<icu::DateFormat> time;

    static std::unique_ptr<icu::DateFormat> made(icu::DateFormat* formatter)
    {
        if (!formatter)
            qFatal("The date format cannot be loaded");
        formatter->setTimeZone(*icu::TimeZone::getGMT());
        return std::unique_ptr<icu::DateFormat>(formatter);
    }

    explicit Formatters(const QString& name) : localeName(name)
    {
        const QByteArray latin = name.toLatin1();
        const icu::Locale locale(latin.constData());
        medium = made(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
        longStyle = made(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
        time = made(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
        row = made(medium->clone());
        if (auto* pattern = dynamic_cast<icu::SimpleDateFormat*>(row.get())) {
            icu::UnicodeString text;
            pattern->applyPattern(withTwoDigitDay(pattern->toPattern(text)));
        }
    }
};

// The program's locale, which Qt holds, rather than ICU's own guess.
const Formatters& formatters()
{
    thread_local std::unique_ptr<Formatters> kept;
    const QString name = QLocale().name();
    if (!kept || kept->localeName != name)
        kept = std::make_unique<Formatters>(name);
    return *kept;
}

QString write(const icu::DateFormat& formatter, const QDate& day, const QTime& time)
{
    const QDateTime shown(day, time, Qt::UTC);
    icu::UnicodeString text;
    formatter.format(UDate(shown.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString writeDay(const icu::DateFormat& formatter, const QDate& day)
{
    return day.isValid() ? write(formatter, day, QTime(12, 0)) : QString();
}

} // namespace

QString format(const QDateTime& date)
{
    return date.isValid() ? format(date.date()) : QString();
}

QString format(const QDate& day)
{
    return writeDay(*formatters().medium, day);
}

QString rowDate(const QDateTime& date)
{
    return date.isValid() ? rowDate(date.date()) : QString();
}

QString rowDate(const QDate& day)
{
    return writeDay(*formatters().row, day);
}

QString formatLong(const QDateTime& date)
{
    return writeDay(*formatters().longStyle, date.isValid() ? date.date() : QDate());
}

QString shortTime(const QTime& time)
{
    return time.isValid() ? write(*formatters().time, QDate(2001, 1, 1), time) : QString();
}

QString plain(QString text)
{
    text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    return text;
}

} // namespace MediumDateStyle
