/*
 * Packs a calendar day into one integer and converts it to and from Qt's dates, with 0 standing
 * for "no day" in both directions.
 */
#include "services/MoxDate.h"

#include "store/DayMoments.h"
#include "store/Clock.h"

MoxDate MoxDate::dateForDay(unsigned day, unsigned month, unsigned year)
{
    MoxDate d;
    d.m_packed = ((month & 0xfu) << 20) | ((day & 0x1fu) << 15) | (year & 0x7fffu);
    return d;
}

MoxDate MoxDate::fromDate(const QDate& date)
{
    if (!date.isValid() || date.year() < 1)
        return {};
    return dateForDay(unsigned(date.day()), unsigned(date.month()), unsigned(date.year()));
}

MoxDate MoxDate::dateFromNSDate(const QDateTime& date)
{
    // A moment given in UTC can fall on another local day, so it is converted before its date is
    // taken.
    return date.isValid() ? fromDate(date.toLocalTime().date()) : MoxDate();
}

QDateTime MoxDate::NSDate() const
{
    return isValid() ? DayMoments::first(date()) : QDateTime();
}

bool MoxDate::isToday() const
{
    return isValid() && *this == fromDate(Clock::today());
}

int MoxDate::compare(MoxDate other) const
{
    // The packed value has the month on top and cannot give date order; these numbers can:
    // 20241231 is below 20250105.
    const unsigned mine = year() * 10000 + month() * 100 + day();
    const unsigned theirs = other.year() * 10000 + other.month() * 100 + other.day();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

QString MoxDate::description() const
{
    return QStringLiteral("%1/%2/%3").arg(month()).arg(day()).arg(year());
}
