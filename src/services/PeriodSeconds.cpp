/*
 * Places moments in periods by comparing epoch seconds. Buckets finds its one candidate by binary
 * search over sorted spans, while LocalDays measures a day at its first lookup and keeps it for
 * the later ones. A transaction's date is checked for presence before its seconds are read.
 */
#include "services/PeriodSeconds.h"

#include <algorithm>
#include <limits>

#include "model/Transaction.h"
#include "store/DayMoments.h"

namespace PeriodSeconds {

Span Span::of(const QDateTime& start, const QDateTime& end)
{
    // An open side becomes the extreme value of the type, so contains() needs no special case for
    // it.
    return {start.isValid() ? start.toSecsSinceEpoch() : std::numeric_limits<qint64>::min(),
            end.isValid() ? end.toSecsSinceEpoch() : std::numeric_limits<qint64>::max()};
}

bool Span::contains(const Transaction* transaction) const
{
    return transaction->hasValue(Transaction::Attr::dateTime) && contains(transaction->dateTimeSeconds());
}

void Buckets::add(const QDateTime& start, const QDateTime& end)
{
    // The index is the count of periods added so far, taken before the insertion, so it keeps the
    // caller's order whatever place sorting gives the entry.
    const Entry entry{Span::of(start, end), int(m_byStart.size())};
    const auto at = std::upper_bound(m_byStart.begin(), m_byStart.end(), entry.span.first,
                                     [](qint64 first, const Entry& e) { return first < e.span.first; });
    m_byStart.insert(at, entry);
}

int Buckets::indexOf(qint64 seconds) const
{
    // The last period starting at or before the moment is the only candidate.
    const auto after = std::upper_bound(m_byStart.begin(), m_byStart.end(), seconds,
                                        [](qint64 s, const Entry& e) { return s < e.span.first; });
    if (after == m_byStart.begin())
        return -1;
    const Entry& candidate = *(after - 1);
    // The candidate may have ended before the moment, which then lies in a gap between periods and
    // gives -1.
    return candidate.span.contains(seconds) ? candidate.index : -1;
}

int Buckets::indexOf(const Transaction* transaction) const
{
    return transaction->hasValue(Transaction::Attr::dateTime) ? indexOf(transaction->dateTimeSeconds()) : -1;
}

const LocalDays::Day& LocalDays::entryOf(qint64 seconds)
{
    auto after = m_byFirstSecond.upper_bound(seconds);
    // The nearest earlier day in the map need not be the moment's own, as only days already asked
    // for are there.
    if (after != m_byFirstSecond.begin() && std::prev(after)->second.span.contains(seconds))
        return std::prev(after)->second;
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds);
    const QDate day = moment.date();
    // Most days run 24 hours from midnight; a day when the clocks change is
    // measured by its own midnights.
    Span span{seconds - moment.time().msecsSinceStartOfDay() / 1000, 0};
    span.last = span.first + 24 * 3600 - 1;
    const QDateTime first = QDateTime::fromSecsSinceEpoch(span.first);
    const QDateTime last = QDateTime::fromSecsSinceEpoch(span.last);
    // If the clocks skip an hour at 2:00, 10:00 is only 9 hours after midnight, so the guessed
    // start falls at 23:00 the day before and the check rejects it.
    if (first.date() != day || first.time() != QTime(0, 0) || last.date() != day || last.time() != QTime(23, 59, 59))
        span = Span::of(DayMoments::first(day), DayMoments::lastSecond(day));
    // Map entries stay in place when others are added, so the returned reference outlasts later
    // lookups.
    return m_byFirstSecond.emplace_hint(after, span.first, Day{span, day})->second;
}

QTime LocalDays::timeOf(qint64 seconds)
{
    // On a day of 24 hours the clock runs evenly from midnight; on a day
    // when it changes, the conversion says what it shows.
    const Span span = entryOf(seconds).span;
    if (span.last - span.first != 24 * 3600 - 1)
        return QDateTime::fromSecsSinceEpoch(seconds).time();
    // At most 86,399 seconds reach this line, so the milliseconds fit an int.
    return QTime::fromMSecsSinceStartOfDay(int(seconds - span.first) * 1000);
}

QDate LocalDays::dayOf(const Transaction* transaction)
{
    return transaction->hasValue(Transaction::Attr::dateTime) ? dayOf(transaction->dateTimeSeconds()) : QDate();
}

} // namespace PeriodSeconds
