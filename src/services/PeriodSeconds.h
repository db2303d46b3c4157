#pragma once

#include <QDate>
#include <QDateTime>

#include <map>
#include <vector>

class Transaction;

// Grouping transactions by period over their stored seconds: each period's
// bounds are converted to seconds once, and a transaction is placed by
// comparing numbers, never by making a local-time date of it (with the time
// zone variable unset, each such conversion reads the zone file again).
namespace PeriodSeconds {

// One period from its first to its last second, both included. An invalid
// bound leaves that side open.
struct Span
{
    qint64 first = 0;
    qint64 last = -1;

    static Span of(const QDateTime& start, const QDateTime& end);
    bool contains(qint64 seconds) const { return seconds >= first && seconds <= last; }
    // False for a transaction without a date.
    bool contains(const Transaction* transaction) const;
};

// Periods that do not overlap, each known by its position in the list given.
class Buckets
{
public:
    void add(const QDateTime& start, const QDateTime& end);
    // The position of the period holding the moment, or -1 for none.
    int indexOf(qint64 seconds) const;
    // -1 as well for a transaction without a date.
    int indexOf(const Transaction* transaction) const;

private:
    struct Entry
    {
        Span span;
        int index;
    };
    std::vector<Entry> m_byStart; // sorted by first second
};

// The local calendar day of stored moments. Each day's bounds are worked out
// once and kept, so any number of moments costs one conversion per day.
class LocalDays
{
public:
    QDate dayOf(qint64 seconds) { return entryOf(seconds).day; }
    // An invalid date for a transaction without a date.
    QDate dayOf(const Transaction* transaction);
    // The whole local day holding the moment.
    Span spanOf(qint64 seconds) { return entryOf(seconds).span; }
    // The local time of day of the moment.
    QTime timeOf(qint64 seconds);

private:
    struct Day
    {
        Span span;
        QDate day;
    };
    const Day& entryOf(qint64 seconds);

    std::map<qint64, Day> m_byFirstSecond;
};

} // namespace PeriodSeconds
