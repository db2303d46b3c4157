#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One calendar day without a time of day or a time zone, packed in 24 bits
// (month 4, day 5, year 15): the days of the month calendar and its marks.
// A default-made day is "no day".
class MoxDate
{
public:
    constexpr MoxDate() = default;

    static MoxDate dateForDay(unsigned day, unsigned month, unsigned year);
    static MoxDate dateFromNSDate(const QDateTime& date);
    static MoxDate fromDate(const QDate& date);

    unsigned day() const { return (m_packed >> 15) & 0x1f; }
    unsigned month() const { return m_packed >> 20; }
    unsigned year() const { return m_packed & 0x7fff; }
    bool isValid() const { return m_packed != 0; }

    QDate date() const { return QDate(int(year()), int(month()), int(day())); }
    // The day at 00:00:00 local time.
    QDateTime NSDate() const;
    // Against the clock's today at each call, so a calendar left open past
    // midnight marks the new day.
    bool isToday() const;

    // -1, 0 or 1 by year, then month, then day.
    int compare(MoxDate other) const;
    constexpr bool operator==(const MoxDate&) const = default;
    bool operator<(MoxDate other) const { return compare(other) < 0; }

    // "month/day/year".
    QString description() const;

private:
    quint32 m_packed = 0;
};

inline size_t qHash(MoxDate day, size_t seed = 0) noexcept
{
    return ::qHash(quint32(day.year() * 10000 + day.month() * 100 + day.day()), seed);
}
