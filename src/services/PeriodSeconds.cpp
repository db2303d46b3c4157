#include "services/PeriodSeconds.h"

#include <algorithm>
#include <limits>

#include "model/Transaction.h"

namespace PeriodSeconds {

Span Span::of(const QDateTime& start, const QDateTime& end)
{
    return {start.isValid() ? start.toSecsSinceEpoch() : std::numeric_limits<qint64>::min(),
            end.isValid() ? end.toSecsSinceEpoch() : std::numeric_limits<qint64>::max()};
}

bool Span::contains(const Transaction* transaction) const
{
    return transaction->hasValue(Transaction::Attr::dateTime) && contains(transaction->dateTimeSeconds());
}

void Buckets::add(const QDateTime& start, const QDateTime& end)
{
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
    return candidate.span.contains(seconds) ? candidate.index : -1;
}

int Buckets::indexOf(const Transaction* transaction) const
{
    return transaction->hasValue(Transaction::Attr::dateTime) ? indexOf(transaction->dateTimeSeconds()) : -1;
}

QDate LocalDays::dayOf(qint64 seconds)
{
    if (!m_span.contains(seconds)) {
        m_day = QDateTime::fromSecsSinceEpoch(seconds).date();
        m_span = Span::of(m_day.startOfDay(), m_day.addDays(1).startOfDay().addSecs(-1));
    }
    return m_day;
}

QDate LocalDays::dayOf(const Transaction* transaction)
{
    return transaction->hasValue(Transaction::Attr::dateTime) ? dayOf(transaction->dateTimeSeconds()) : QDate();
}

} // namespace PeriodSeconds
