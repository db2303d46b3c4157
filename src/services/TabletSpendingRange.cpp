/*
 * Turns the name of a tablet spending range into its dates, sub-periods, captions and bar columns.
 * It keeps no state between calls: the range name picks the branch, DateRanges does the date
 * arithmetic, and the texts are put together here or by MediumDateStyle. A bar is built in order:
 * barColumnCount() bounds the index, columnStart() finds the period, and that start goes on to
 * columnEnd() and columnCaption().
 */
#include "services/TabletSpendingRange.h"

#include <QLocale>

#include "services/DateRanges.h"
#include "services/MediumDateStyle.h"

namespace TabletSpendingRange {

namespace {

// The match is exact and minds case: "monthly" is none of the names and falls to the caller's
// default.
bool isAny(const QString& name, std::initializer_list<const char*> list)
{
    for (const char* n : list)
        if (name == QLatin1String(n))
            return true;
    return false;
}

QString format(const QDateTime& date, const char* pattern)
{
    // QLocale() is the program's default locale, so month names come out in its language.
    return QLocale().toString(date, QString::fromLatin1(pattern));
}

// "All Dates" columns are calendar months.
QString columnCycle(const QString& name)
{
    return name == QLatin1String("All Dates") ? QStringLiteral("Monthly") : name;
}

} // namespace

const QStringList& names()
{
    static const QStringList all{QStringLiteral("All Dates"), QStringLiteral("Weekly"),    QStringLiteral("Biweekly"),
                                 QStringLiteral("Monthly"),   QStringLiteral("Quarterly"), QStringLiteral("Yearly"),
                                 QStringLiteral("Custom")};
    return all;
}

QString restoredName(const QString& stored)
{
    // "Quarterly" is offered by names() but is not kept here: stored, it comes back as "Monthly".
    return isAny(stored, {"Monthly", "Weekly", "Yearly", "Biweekly", "All Dates", "Custom"}) ? stored
                                                                                           : QStringLiteral("Monthly");
}

bool hasSubPeriods(const QString& name)
{
    return isAny(name, {"Monthly", "Quarterly", "Yearly"});
}

QDateTime startOf(const QString& name)
{
    return DateRanges::rangeStart(name);
}

QDateTime endOf(const QString& name, const QDateTime& start)
{
    return DateRanges::rangeEnd(start, name);
}

QString quarterOf(const QDateTime& start)
{
    switch (start.date().month()) {
    case 4: return QStringLiteral("Q2");
    case 7: return QStringLiteral("Q3");
    case 10: return QStringLiteral("Q4");
    default: return QStringLiteral("Q1");
    }
}

QList<DateRangeCount> subPeriods(const QString& name)
{
    QList<DateRangeCount> periods;
    if (!hasSubPeriods(name))
        return periods;
    // One more than a full year of months or quarters, so the list ends on the same period a year
    // earlier: from Mar 2013 back to Mar 2012, or from 2013 Q1 back to 2012 Q1.
    const int count = name == QLatin1String("Monthly") ? 13 : 5;
    for (int i = 0; i < count; ++i) {
        const QDateTime start = DateRanges::earlierCycleStartFromNow(name, i);
        // The end is worked out from the start just found, so both dates and the title describe
        // the same period.
        const QDateTime end = DateRanges::cycleEnd(start, name);
        QString title;
        if (name == QLatin1String("Monthly"))
            title = format(start, "MMM yyyy");
        else if (name == QLatin1String("Yearly"))
            title = format(start, "yyyy");
        else
            title = format(start, "yyyy") + QLatin1Char(' ') + quarterOf(start);
        periods.append({title, start, end});
    }
    return periods;
}

QString caption(const QString& name, const QDateTime& start, const QDateTime& end)
{
    if (!isAny(name, {"Weekly", "Biweekly", "Custom"}))
        return QString();
    return MediumDateStyle::rowDate(start) + QStringLiteral(" - ") + MediumDateStyle::rowDate(end);
}

int barColumnCount(const QString& name)
{
    if (isAny(name, {"All Dates", "Monthly"}))
        return 12;
    if (isAny(name, {"Weekly", "Biweekly", "Quarterly", "Yearly"}))
        return 5;
    // "Custom" ends here too: it has no cycle to step back by, so it gets no columns.
    return 0;
}

QDateTime columnStart(const QString& name, int index, const QDateTime& start)
{
    if (name == QLatin1String("All Dates"))
        return DateRanges::earlierCycleStartFromNow(QStringLiteral("Monthly"), index);
    return DateRanges::earlierCycleStart(name, index, start);
}

QDateTime columnEnd(const QString& name, const QDateTime& columnStart)
{
    // "All Dates" is passed on as "Monthly", as in columnStart(), so that a column's start and end
    // lie in the same calendar month.
    return DateRanges::cycleEnd(columnStart, columnCycle(name));
}

QString columnCaption(const QString& name, const QDateTime& start, const QDateTime& end)
{
    if (name == QLatin1String("Yearly"))
        return format(start, "yyyy");
    // The year is written once, from the start: "Mar 03 ~ Mar 09 2013".
    if (isAny(name, {"Weekly", "Biweekly"}))
        return format(start, "MMM dd") + QStringLiteral(" ~ ") + format(end, "MMM dd") + QLatin1Char(' ')
            + format(start, "yyyy");
    if (name == QLatin1String("Quarterly"))
        return format(start, "yyyy") + QLatin1Char(' ') + quarterOf(start);
    // Left for "Monthly" and "All Dates", whose columns are both months.
    return format(start, "MMM yyyy");
}

} // namespace TabletSpendingRange
