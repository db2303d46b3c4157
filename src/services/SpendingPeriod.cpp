/*
 * Holds a period as a type with a start and an end that are kept in agreement. A preset takes both
 * dates from DateRanges, stepping moves the start and derives the end from it, and a custom range
 * replaces both together. Captions are built from the type and these dates, so they follow each
 * change without a refresh.
 */
#include "services/SpendingPeriod.h"

#include <QLocale>

#include "services/CalendarMath.h"
#include "services/DateRanges.h"
#include "services/MediumDateStyle.h"
#include "store/DayMoments.h"

SpendingPeriod::SpendingPeriod()
{
    // The type is Month already, but both dates are null until this call fills them.
    choose(Month);
}

void SpendingPeriod::choose(int type)
{
    if (type < Week || type > Year) {
        m_type = Custom;
        return;
    }
    m_type = type;
    m_start = DateRanges::windowStart(type);
    m_end = DateRanges::windowEnd(type, m_start);
}

void SpendingPeriod::step(int direction)
{
    switch (m_type) {
    case Week:
        m_start = CalendarMath::plusDays(m_start, 7 * direction);
        // The start is the first of seven days, so the last is six days on: Dec 06 gives Dec 12.
        m_end = DayMoments::lastSecond(m_start.date().addDays(6));
        break;
    case Month:
    case Year: {
        const int months = m_type == Month ? 1 : 12;
        m_start = CalendarMath::plusMonths(m_start, months * direction);
        // Jan 1, 2026 plus 12 months is Jan 1, 2027, and one day less is Dec 31, 2026.
        m_end = DayMoments::lastSecond(m_start.date().addMonths(months).addDays(-1));
        break;
    }
    default:
        break;
    }
}

QString SpendingPeriod::chooseCustom(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid())
        return QStringLiteral("Start time should not be empty");
    if (!to.isValid())
        return QStringLiteral("End time should not be empty");
    if (DateRanges::compareDays(from, to) > 0)
        return QStringLiteral("End time should not be earlier than start time.");
    // Reached once all the checks have passed, so a refused range leaves the former period whole.
    m_type = Custom;
    m_start = DateRanges::dayStart(from);
    m_end = DateRanges::dayEnd(to);
    return QString();
}

QString SpendingPeriod::caption() const
{
    const QLocale locale;
    switch (m_type) {
    case Week:
        return locale.toString(m_start, QStringLiteral("MMM dd")) + QStringLiteral(" ~ ")
            + locale.toString(m_end, QStringLiteral("MMM dd"));
    case Month: return locale.toString(m_end, QStringLiteral("MMM yyyy"));
    case Year: return locale.toString(m_end, QStringLiteral("yyyy"));
    default:
        return MediumDateStyle::rowDate(m_start) + QStringLiteral(" ~ ") + MediumDateStyle::rowDate(m_end);
    }
}

QString SpendingPeriod::buttonTitle(int type)
{
    switch (type) {
    case Week: return QStringLiteral("Week");
    case Month: return QStringLiteral("Month");
    case Year: return QStringLiteral("Year");
    default: return QStringLiteral("Custom");
    }
}

QString SpendingPeriod::buttonImage(int type)
{
    switch (type) {
    case Week: return QStringLiteral("btn_week.png");
    case Month: return QStringLiteral("btn_month.png");
    case Year: return QStringLiteral("btn_year.png");
    default: return QStringLiteral("btn_Custom.png");
    }
}
