#include <gtest/gtest.h>

#include <QDateTime>

#include "services/PeriodSeconds.h"

namespace {

qint64 secondsAt(const QDate& day, const QTime& time)
{
    return QDateTime(day, time).toSecsSinceEpoch();
}

// The tests run in Europe/Berlin: the clocks went forward on 2026-03-29 and
// back on 2026-10-25, so those days last 23 and 25 hours.
TEST(PeriodSecondsTest, LocalDaysMatchTheLocalCalendarAcrossClockChanges)
{
    PeriodSeconds::LocalDays days;
    const QDate forward(2026, 3, 29);
    const QDate back(2026, 10, 25);
    for (const QDate& day : {QDate(2026, 3, 28), forward, QDate(2026, 3, 30), back, QDate(2026, 10, 26)}) {
        const qint64 first = day.startOfDay().toSecsSinceEpoch();
        const qint64 last = day.addDays(1).startOfDay().toSecsSinceEpoch() - 1;
        // Ask in an order that is not the calendar's, so kept days are reused.
        for (const qint64 moment : {last, first, first + 3 * 3600 + 60, (first + last) / 2}) {
            const QDateTime expected = QDateTime::fromSecsSinceEpoch(moment);
            EXPECT_EQ(days.dayOf(moment), expected.date()) << expected.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(days.timeOf(moment), expected.time()) << expected.toString(Qt::ISODate).toStdString();
        }
        EXPECT_EQ(days.spanOf(first + 60).first, first);
        EXPECT_EQ(days.spanOf(first + 60).last, last);
    }
    EXPECT_EQ(days.spanOf(forward.startOfDay().toSecsSinceEpoch()).last - days.spanOf(forward.startOfDay().toSecsSinceEpoch()).first + 1, 23 * 3600);
    EXPECT_EQ(days.spanOf(back.startOfDay().toSecsSinceEpoch()).last - days.spanOf(back.startOfDay().toSecsSinceEpoch()).first + 1, 25 * 3600);
}

TEST(PeriodSecondsTest, BucketsPlaceMomentsByTheirBoundsBothIncluded)
{
    PeriodSeconds::Buckets months; // given newest first, as the bar chart's columns
    months.add(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)));
    months.add(QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)));
    months.add(QDateTime(), QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))); // open towards the past
    struct Case { QDate day; QTime time; int expected; };
    const Case cases[] = {
        {QDate(2026, 3, 1), QTime(0, 0), 0},
        {QDate(2026, 3, 31), QTime(23, 59, 59), 0},
        {QDate(2026, 4, 1), QTime(0, 0), -1},
        {QDate(2026, 2, 14), QTime(12, 0), -1}, // between two periods
        {QDate(2026, 1, 31), QTime(23, 59, 59), 1},
        {QDate(2025, 12, 31), QTime(23, 59, 59), 2},
        {QDate(1901, 1, 1), QTime(0, 0), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(months.indexOf(secondsAt(c.day, c.time)), c.expected) << c.day.toString(Qt::ISODate).toStdString();
}

} // namespace
