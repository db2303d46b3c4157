#pragma once

#include <QDateTime>

// The moments of a local calendar day, the one rule for them. Some days lack
// a midnight (the clocks jump from 23:59:59 to 01:00, or a whole day is
// skipped), and some clock times happen twice (the hour repeated when the
// clocks go back), so a moment is never composed as QDateTime(day, 00:00)
// and left invalid or ambiguous.
//
// It sits at the bottom of the layers, without code of its own, because the
// date wheel of the kit, the ranges of the services and the saver of a new
// transaction all need the same answer.
namespace DayMoments {


// The day at that clock time, always a moment of that day or, when the day
// itself was skipped, the first moment after it:
// - a time the clocks jumped over is the first moment after the jump;
// - a time that happened twice is the earlier of the two.
inline QDateTime at(const QDate& day, const QTime& time)
{
    if (!day.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime composed(day, time);
    // Qt takes some skipped clock times (of a whole day skipped) as valid,
    // standing for the same clock time a day on: read back from its second,
    // such a moment is no moment of this day either.
    const QDateTime readBack = QDateTime::fromSecsSinceEpoch(composed.toSecsSinceEpoch());
    if (composed.isValid() && readBack.date() == day && readBack.time() == time) {
        // When the clocks went back in the two hours before (by 30 minutes
        // at Lord Howe, an hour or two elsewhere), this clock time was shown
        // first that much earlier.
        const qint64 seconds = composed.toSecsSinceEpoch();
        const int back = QDateTime::fromSecsSinceEpoch(seconds - 7200).offsetFromUtc() - composed.offsetFromUtc();
        if (back > 0) {
            const QDateTime earlier = composed.addSecs(-back);
            if (earlier.date() == day && earlier.time() == time)
                return earlier;
        }
        return composed;
    }
    // In a jump: the clock time read with the offset of the day before lies
    // after the jump, read with the offset after it lies before; the jump is
    // the first second between them whose offset is the new one.
    const qint64 wall = QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
    const int before = QDateTime::fromSecsSinceEpoch(wall - 86400).offsetFromUtc();
    const int after = QDateTime::fromSecsSinceEpoch(wall - before).offsetFromUtc();
    qint64 low = wall - after; // still the old offset
    qint64 high = wall - before; // already the new one
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        if (QDateTime::fromSecsSinceEpoch(middle).offsetFromUtc() == after)
            high = middle;
        else
            low = middle;
    }
    return QDateTime::fromSecsSinceEpoch(high);
}

// The day's own first moment: 00:00:00, or the end of a jump over midnight;
// for a day that was skipped, the first moment after it.
inline QDateTime first(const QDate& day)
{
    const QDateTime start = day.startOfDay();
    return start.isValid() || !day.isValid() ? start : at(day, QTime(0, 0));
}

// The day's last whole second: 23:59:59 on almost every day; for a day that
// was skipped, the second before the next day begins, so that a range of it
// ends before it starts and holds nothing.
inline QDateTime lastSecond(const QDate& day)
{
    const QDateTime end = day.endOfDay();
    if (end.isValid() || !day.isValid())
        return end.isValid() ? QDateTime::fromSecsSinceEpoch(end.toSecsSinceEpoch()) : end;
    return first(day.addDays(1)).addSecs(-1);
}

} // namespace DayMoments
