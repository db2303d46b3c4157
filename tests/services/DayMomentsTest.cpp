#include <QDateTime>
#include <gtest/gtest.h>

#include "LocalZone.h"
#include "services/DateRanges.h"
#include "store/Clock.h"
#include "store/DayMoments.h"

namespace {

// A moment as it reads where it happened, with its offset: "2026-03-08T03:00:00-04:00".
std::string written(const QDateTime& moment)
{
    return moment.isValid() ? moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate).toStdString()
                            : "(invalid)";
}

QDate day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

QTime clock(const char* text)
{
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm:ss"));
}

} // namespace

// Days that lack a midnight, a skipped day, and the hours that happen twice.
TEST(DayMomentsTest, EveryDayHasItsOwnFirstAndLastMomentAndEveryClockTimeAMoment)
{
    struct Case
    {
        const char* zone;
        const char* day;
        const char* first;
        const char* last;
    };
    const Case days[] = {
        {"Africa/Cairo", "2026-04-24", "2026-04-24T01:00:00+03:00", "2026-04-24T23:59:59+03:00"},
        {"America/Sao_Paulo", "2018-11-04", "2018-11-04T01:00:00-02:00", "2018-11-04T23:59:59-02:00"},
        {"America/Sao_Paulo", "2018-11-03", "2018-11-03T00:00:00-03:00", "2018-11-03T23:59:59-03:00"},
        {"America/Asuncion", "2023-10-01", "2023-10-01T01:00:00-03:00", "2023-10-01T23:59:59-03:00"},
        {"America/New_York", "2026-11-01", "2026-11-01T00:00:00-04:00", "2026-11-01T23:59:59-05:00"},
        // Apia skipped 30 December 2011: nothing happened on it, so it ends
        // before it begins and no range of it takes in anything.
        {"Pacific/Apia", "2011-12-30", "2011-12-31T00:00:00+14:00", "2011-12-29T23:59:59-10:00"},
    };
    for (const Case& c : days) {
        LocalZone zone(c.zone);
        SCOPED_TRACE(std::string(c.zone) + " " + c.day);
        EXPECT_EQ(written(DayMoments::first(day(c.day))), c.first);
        EXPECT_EQ(written(DayMoments::lastSecond(day(c.day))), c.last);
    }

    struct Composed
    {
        const char* zone;
        const char* day;
        const char* time;
        const char* moment;
    };
    const Composed moments[] = {
        // A time in a jump is the first moment after it; the day is kept.
        {"America/New_York", "2026-03-08", "02:30:00", "2026-03-08T03:00:00-04:00"},
        {"America/Sao_Paulo", "2018-11-04", "00:30:00", "2018-11-04T01:00:00-02:00"},
        {"Australia/Lord_Howe", "2026-10-04", "02:10:00", "2026-10-04T02:30:00+11:00"},
        // A day that does not exist: the first moment after it.
        {"Pacific/Apia", "2011-12-30", "10:00:00", "2011-12-31T00:00:00+14:00"},
        // A time shown twice is the earlier of the two.
        {"America/New_York", "2026-11-01", "01:30:00", "2026-11-01T01:30:00-04:00"},
        {"Australia/Lord_Howe", "2026-04-05", "01:45:00", "2026-04-05T01:45:00+11:00"},
        {"America/New_York", "2026-11-01", "02:30:00", "2026-11-01T02:30:00-05:00"},
        {"America/New_York", "2026-03-20", "02:30:00", "2026-03-20T02:30:00-04:00"},
    };
    for (const Composed& c : moments) {
        LocalZone zone(c.zone);
        SCOPED_TRACE(std::string(c.zone) + " " + c.day + " " + c.time);
        EXPECT_EQ(written(DayMoments::at(day(c.day), clock(c.time))), c.moment);
    }
}

// A named range that starts on a day without a midnight starts at that day's
// first moment, never open towards the past; its end is its last day's end.
TEST(DayMomentsTest, NamedRangesStartAndEndOnTheirDaysOwnMoments)
{
    struct Case
    {
        const char* zone;
        const char* now;
        const char* name;
        const char* start;
        const char* end;
    };
    const Case ranges[] = {
        {"America/Asuncion", "2023-10-15T12:00:00", "This Month", "2023-10-01T01:00:00-03:00",
         "2023-10-31T23:59:59-03:00"},
        {"America/Asuncion", "2023-11-15T12:00:00", "Last Month", "2023-10-01T01:00:00-03:00",
         "2023-10-31T23:59:59-03:00"},
        {"America/Sao_Paulo", "2018-11-06T12:00:00", "Weekly", "2018-11-04T01:00:00-02:00",
         "2018-11-10T23:59:59-02:00"},
        {"America/Asuncion", "2023-10-15T12:00:00", "Monthly", "2023-10-01T01:00:00-03:00",
         "2023-10-31T23:59:59-03:00"},
    };
    for (const Case& c : ranges) {
        LocalZone zone(c.zone);
        SCOPED_TRACE(std::string(c.zone) + " " + c.name);
        Clock::setFixedNow(QDateTime::fromString(QString::fromLatin1(c.now), Qt::ISODate));
        const QDateTime start = DateRanges::rangeStart(QString::fromLatin1(c.name));
        EXPECT_EQ(written(start), c.start);
        EXPECT_EQ(written(DateRanges::rangeEnd(start, QString::fromLatin1(c.name))), c.end);
        if (QString::fromLatin1(c.name) == QLatin1String("Monthly")) {
            EXPECT_EQ(written(DateRanges::cycleEnd(start, QStringLiteral("Monthly"))), c.end);
        }
        Clock::release();
    }
    LocalZone cairo("Africa/Cairo");
    Clock::setFixedNow(QDateTime::fromString(QStringLiteral("2026-04-24T09:00:00"), Qt::ISODate));
    EXPECT_EQ(written(DateRanges::windowStart(0)), "2026-04-24T01:00:00+03:00");
    EXPECT_EQ(written(DateRanges::windowEnd(0, DateRanges::windowStart(0))), "2026-04-24T23:59:59+03:00");
    EXPECT_EQ(written(DateRanges::monthStart(Clock::now())), "2026-04-01T00:00:00+02:00");
    Clock::release();
}
