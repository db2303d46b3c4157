#include "services/CycleSteps.h"

#include "services/CalendarMath.h"
#include "store/DayMoments.h"
#include "services/DateRanges.h"

#include <array>

using namespace CalendarMath;

namespace CycleSteps {

namespace {

enum class Unit { None, Days, Months, Years, HalfMonth };

// A step or a cycle length. `None` leaves a date unchanged and has no length.
struct Span
{
    Unit unit = Unit::None;
    int amount = 0;
};

// How the first bill occurrence on or after a date is found.
enum class FirstRule { SeriesStart, Minimum, Day, Week, Month, Year };

struct CycleName
{
    const char* name;
    Span forward;
    Span billNext;
    Span billPrevious; // applied backwards
    Span length;       // for the counts
    FirstRule first = FirstRule::SeriesStart;
    int firstPeriod = 0; // weeks or months between bill occurrences
};

constexpr Span same{};
constexpr Span days(int n) { return {Unit::Days, n}; }
constexpr Span months(int n) { return {Unit::Months, n}; }
constexpr Span years(int n) { return {Unit::Years, n}; }
constexpr Span halfMonth{Unit::HalfMonth, 1};

// Every name a record may hold and what each operation does with it; `same`
// leaves the date unchanged (forward and bill steps) or counts no cycles.
constexpr std::array<CycleName, 37> cycleNames{{
    // name                 forward     bill next   bill back   length      first occurrence
    {"No Recurring",        same,       same,       same,       same},
    {"No Cycle",            years(99),  same,       same,       same},
    {"Only Once",           same,       same,       same,       same},
    {"Daily",               days(1),    days(1),    days(1),    days(1),    FirstRule::Day},
    {"Weekly",              days(7),    days(7),    days(7),    days(7),    FirstRule::Week, 1},
    {"Week",                days(7),    same,       same,       days(7)},
    {"Every 2 Weeks",       days(14),   days(14),   days(14),   days(14),   FirstRule::Week, 2},
    {"Two Weeks",           days(14),   days(14),   days(14),   days(14),   FirstRule::Week, 2},
    {"2 Weeks",             days(14),   days(14),   same,       days(14),   FirstRule::Week, 2},
    {"Every Two Weeks",     same,       same,       same,       days(14)},
    {"Every 3 Weeks",       days(21),   same,       same,       days(21)},
    {"3 Weeks",             same,       same,       same,       days(21)},
    {"Three Weeks",         same,       same,       same,       days(21)},
    {"Every Three Weeks",   same,       same,       same,       days(21)},
    {"Every 4 Weeks",       days(28),   days(28),   days(28),   days(28),   FirstRule::Week, 4},
    {"4 Weeks",             same,       same,       same,       days(28)},
    {"Semimonthly",         halfMonth,  halfMonth,  halfMonth,  halfMonth,  FirstRule::Minimum},
    {"Half Month",          halfMonth,  same,       same,       halfMonth},
    {"Monthly",             months(1),  months(1),  months(1),  months(1),  FirstRule::Month, 1},
    {"Month",               months(1),  same,       same,       months(1)},
    {"Every Month",         same,       same,       same,       months(1)},
    {"Every 2 Months",      months(2),  months(2),  months(2),  months(2),  FirstRule::Month, 2},
    {"2 Months",            same,       same,       same,       months(2)},
    {"Every 3 Months",      months(3),  months(3),  months(3),  months(3),  FirstRule::Month, 3},
    {"3 Months",            months(3),  same,       same,       months(3)},
    {"Quarter",             months(3),  same,       same,       months(3)},
    {"Tire Months",         months(3),  same,       same,       same},
    {"Every 4 Months",      months(4),  same,       same,       months(4)},
    {"4 Months",            same,       same,       same,       months(4)},
    {"Every 5 Months",      months(5),  same,       same,       months(5)},
    {"5 Months",            same,       same,       same,       months(5)},
    {"Every 6 Months",      months(6),  months(6),  months(6),  months(6)},
    {"6 Months",            same,       same,       same,       months(6)},
    {"Every Year",          years(1),   years(1),   years(1),   years(1),   FirstRule::Year},
    {"Year",                years(1),   same,       same,       years(1)},
    {"Yearly",              same,       same,       same,       years(1)},
    {"",                    same,       same,       same,       same}, // stands for every unknown name
}};

const CycleName& lookUp(const QString& name)
{
    for (const CycleName& cycle : cycleNames) {
        if (name == QLatin1String(cycle.name))
            return cycle;
    }
    return cycleNames.back();
}

// The half-month dates are the 1st and the 15th, at 00:00:00.
QDateTime halfMonthAfter(const QDate& day)
{
    if (day.day() < 15)
        return DayMoments::first(QDate(day.year(), day.month(), 15));
    return DayMoments::first(firstOfMonth(day).addMonths(1));
}

QDateTime halfMonthBefore(const QDate& day)
{
    if (day.day() < 15)
        return DayMoments::first(firstOfMonth(day).addMonths(-1).addDays(14));
    return DayMoments::first(firstOfMonth(day));
}

QDateTime apply(const QDateTime& date, Span step, int direction)
{
    switch (step.unit) {
    case Unit::None: return date;
    case Unit::Days: return plusDays(date, direction * step.amount);
    case Unit::Months: return plusMonths(date, direction * step.amount);
    case Unit::Years: return plusYears(date, direction * step.amount);
    case Unit::HalfMonth: return direction > 0 ? halfMonthAfter(date.date()) : halfMonthBefore(date.date());
    }
    return date;
}

// The half-month dates from `start` to `end`: both ends count when they fall on
// the 1st or the 15th.
int countHalfMonths(const QDateTime& start, const QDateTime& end)
{
    const int a = start.date().day();
    const int b = end.date().day();
    const int months = (end.date().year() - start.date().year()) * 12 + end.date().month() - start.date().month();
    if (months == 0) {
        if (b < 15)
            return 0;
        return a == 1 ? 2 : 1;
    }
    int count = 2 * months;
    if (a >= 16)
        count -= 2;
    else if (a >= 2)
        count -= 1;
    return count + (b < 15 ? 1 : 2);
}

int roundUpToMultiple(int value, int period)
{
    return (value + period - 1) / period * period;
}

} // namespace

QDateTime forward(const QDateTime& date, const QString& cycle)
{
    return apply(date, lookUp(cycle).forward, +1);
}

QDateTime nextBillDate(const QDateTime& date, const QString& cycle)
{
    return apply(date, lookUp(cycle).billNext, +1);
}

QDateTime previousBillDate(const QDateTime& date, const QString& cycle)
{
    return apply(date, lookUp(cycle).billPrevious, -1);
}

QDateTime firstOccurrence(const QDateTime& minimum, const QDateTime& seriesStart,
                          const QString& cycle, bool isRule)
{
    const CycleName& name = lookUp(cycle);
    if (!isRule || DateRanges::compareDays(minimum, seriesStart) <= 0)
        return seriesStart;

    switch (name.first) {
    case FirstRule::SeriesStart:
        return seriesStart;
    case FirstRule::Minimum:
        return minimum;
    case FirstRule::Day:
        return plusDays(seriesStart, wholeDays(seriesStart, minimum) + 1);
    case FirstRule::Week: {
        // Weeks are counted between the Sundays that open the two weeks, so an
        // occurrence on the minimum's own day is found whatever its time.
        const int weeks = int(sundayOnOrBefore(seriesStart.date()).daysTo(sundayOnOrBefore(minimum.date())) / 7);
        const int first = roundUpToMultiple(weeks, name.firstPeriod);
        const QDateTime candidate = plusDays(seriesStart, 7 * first);
        if (DateRanges::compareDays(candidate, minimum) >= 0)
            return candidate;
        return plusDays(seriesStart, 7 * (first + name.firstPeriod));
    }
    case FirstRule::Month:
        return plusMonths(seriesStart, roundUpToMultiple(wholeMonths(seriesStart, minimum) + 1, name.firstPeriod));
    case FirstRule::Year:
        return plusYears(seriesStart, wholeYears(seriesStart, minimum) + 1);
    }
    return seriesStart;
}

bool hasBillStep(const QString& cycle)
{
    return lookUp(cycle).billNext.unit != Unit::None;
}

namespace {

// Half months counted from year 0: the 1st of a month is even, the 15th odd.
int halfMonthIndex(const QDate& day)
{
    return (day.year() * 12 + day.month() - 1) * 2 + (day.day() >= 15 ? 1 : 0);
}

QDateTime halfMonthAt(int index)
{
    const int month = index / 2;
    return DayMoments::first(QDate(month / 12, month % 12 + 1, index % 2 ? 15 : 1));
}

// About how many steps lie between the start and `day`; the caller corrects it.
int estimatedSteps(const QDateTime& seriesStart, Span step, const QDate& day)
{
    const QDate start = seriesStart.date();
    switch (step.unit) {
    case Unit::None: return 0;
    case Unit::Days: return int(start.daysTo(day) / step.amount);
    case Unit::Months: return ((day.year() - start.year()) * 12 + day.month() - start.month()) / step.amount;
    case Unit::Years: return day.year() - start.year();
    case Unit::HalfMonth: return halfMonthIndex(day) - halfMonthIndex(start);
    }
    return 0;
}

} // namespace

QDateTime nthBillDate(const QDateTime& seriesStart, const QString& cycle, int n)
{
    const Span step = lookUp(cycle).billNext;
    if (n <= 0)
        return seriesStart;
    switch (step.unit) {
    case Unit::None: return seriesStart;
    case Unit::Days: return plusDays(seriesStart, qint64(n) * step.amount);
    case Unit::Months: return plusMonths(seriesStart, n * step.amount);
    case Unit::Years: return plusYears(seriesStart, n);
    case Unit::HalfMonth: return halfMonthAt(halfMonthIndex(seriesStart.date()) + n);
    }
    return seriesStart;
}

int firstBillIndexFrom(const QDateTime& seriesStart, const QString& cycle, const QDate& day)
{
    const Span step = lookUp(cycle).billNext;
    if (step.unit == Unit::None || seriesStart.date() >= day)
        return 0;
    // The estimate is off by at most one step either way (a month's clamped
    // day, a half month's position); correct it with a bounded walk.
    int n = qMax(0, estimatedSteps(seriesStart, step, day) - 1);
    for (int guard = 0; guard < 4 && n > 0 && nthBillDate(seriesStart, cycle, n - 1).date() >= day; ++guard)
        --n;
    for (int guard = 0; guard < 4 && nthBillDate(seriesStart, cycle, n).date() < day; ++guard)
        ++n;
    return n;
}

namespace {

// A series started on the anchor's `k`-th due date goes on with the anchor's
// own due dates. Four steps see every shortened day come back (a yearly
// series on February 29 needs four years).
bool keepsDueDates(const QDateTime& anchor, const QString& cycle, int k)
{
    const QDateTime from = nthBillDate(anchor, cycle, k);
    for (int step = 1; step <= 4; ++step)
        if (nthBillDate(from, cycle, step) != nthBillDate(anchor, cycle, k + step))
            return false;
    return true;
}

// More pieces of their own than any calendar needs, so the search ends.
constexpr int kMostShortenedDays = 12;

bool onOrBefore(const QDateTime& date, const QDateTime& end)
{
    return DateRanges::compareDays(date, end) <= 0;
}

} // namespace

QList<BillStretch> billStretchesFrom(const QDateTime& seriesStart, const QString& cycle, int n, const QDateTime& end)
{
    QList<BillStretch> stretches;
    n = qMax(0, n);
    if (!hasBillStep(cycle)) {
        if (n == 0 && onOrBefore(seriesStart, end))
            stretches.append({seriesStart, true});
        return stretches;
    }
    for (int shortened = 0; shortened < kMostShortenedDays && !keepsDueDates(seriesStart, cycle, n);
         ++shortened, ++n) {
        const QDateTime alone = nthBillDate(seriesStart, cycle, n);
        if (!onOrBefore(alone, end))
            return stretches;
        stretches.append({alone, true});
    }
    if (const QDateTime from = nthBillDate(seriesStart, cycle, n); onOrBefore(from, end))
        stretches.append({from, false});
    return stretches;
}

int countCycles(const QDateTime& start, const QDateTime& end, const QString& cycle)
{
    const Span length = lookUp(cycle).length;
    switch (length.unit) {
    case Unit::None: return 0;
    case Unit::Days: return countByDays(start, end, length.amount);
    case Unit::Months: return countByMonths(start, end, length.amount);
    case Unit::Years: return countByMonths(start, end, -1);
    case Unit::HalfMonth: return countHalfMonths(start, end);
    }
    return 0;
}

int countByDays(const QDateTime& start, const QDateTime& end, int lengthInDays)
{
    if (lengthInDays == 0)
        return 0;
    return wholeDays(start, end) / lengthInDays;
}

int countByMonths(const QDateTime& start, const QDateTime& end, int lengthInMonths)
{
    if (lengthInMonths == -1)
        return wholeYears(start, end);
    if (lengthInMonths == 0)
        return 0;
    return wholeMonths(start, end) / lengthInMonths;
}

} // namespace CycleSteps
