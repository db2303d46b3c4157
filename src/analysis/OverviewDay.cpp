/*
 * Stores a date and whether it was today when set; the bounds, the title and stepping work from
 * day(), which prefers the clock while that flag holds.
 */
#include "analysis/OverviewDay.h"

#include <QLocale>

#include "services/MediumDateStyle.h"
#include "store/DayMoments.h"
#include "store/Clock.h"

OverviewDay::OverviewDay()
{
    setDay(Clock::today());
}

QDate OverviewDay::day() const
{
    return m_isToday ? Clock::today() : m_day;
}

QDateTime OverviewDay::startDate() const
{
    return DayMoments::first(day());
}

QDateTime OverviewDay::endDate() const
{
    return DayMoments::lastSecond(day());
}

void OverviewDay::setDay(const QDate& day)
{
    m_day = day;
    // Decided only when a day is set: tomorrow's date, once reached, is titled "Today" but does
    // not move on at midnight.
    m_isToday = day == Clock::today();
}

QString OverviewDay::title() const
{
    const QDate shown = day();
    if (shown == Clock::today())
        return QStringLiteral("Today");
    const bool thisYear = shown.year() == Clock::today().year();
    return thisYear ? QLocale().toString(shown, QStringLiteral("MMM dd")) : MediumDateStyle::rowDate(shown);
}
