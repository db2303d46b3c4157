#include "analysis/OverviewDay.h"

#include <QLocale>

#include "services/CalendarMath.h"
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
    return CalendarMath::startOfDay(day());
}

QDateTime OverviewDay::endDate() const
{
    return CalendarMath::lastSecondOfDay(day());
}

void OverviewDay::setDay(const QDate& day)
{
    m_day = day;
    m_isToday = day == Clock::today();
}

QString OverviewDay::title() const
{
    const QDate shown = day();
    if (shown == Clock::today())
        return QStringLiteral("Today");
    const bool thisYear = shown.year() == Clock::today().year();
    return QLocale().toString(shown, thisYear ? QStringLiteral("MMM dd") : QStringLiteral("MMM dd, yyyy"));
}
