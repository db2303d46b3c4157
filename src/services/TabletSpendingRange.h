#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One sub-period of the tablet spending module's range: a month, quarter or year.
struct DateRangeCount
{
    QString titleString; // "Mar 2013", "2013 Q1" or "2013"
    QDateTime startDate;
    QDateTime endDate;
};

// The seven ranges of the tablet's spending module ("All Dates", "Weekly",
// "Biweekly", "Monthly", "Quarterly", "Yearly", "Custom"): their periods,
// sub-periods, captions and bar-chart columns.
namespace TabletSpendingRange {

const QStringList& names();
// The names a stored range may keep at launch; any other comes back "Monthly".
QString restoredName(const QString& stored);
bool hasSubPeriods(const QString& name);

// The current period of a named range ("Custom" has none: its dates are the user's).
QDateTime startOf(const QString& name);
QDateTime endOf(const QString& name, const QDateTime& start);

// 13 months, 5 quarters or 5 years, the current one first; none for other ranges.
QList<DateRangeCount> subPeriods(const QString& name);

// The two dates "Mar 03, 2013 - Mar 09, 2013" for "Weekly", "Biweekly" and
// "Custom"; empty for the others.
QString caption(const QString& name, const QDateTime& start, const QDateTime& end);

// 12, 5 or 0 bar columns; 0 for an unknown name.
int barColumnCount(const QString& name);
// The period of column `index` (0 = the one in force), stepping back from `start`;
// "All Dates" steps back from the current month whatever the period.
QDateTime columnStart(const QString& name, int index, const QDateTime& start);
QDateTime columnEnd(const QString& name, const QDateTime& columnStart);
QString columnCaption(const QString& name, const QDateTime& start, const QDateTime& end);

// "Q1" for a start in January ... "Q4" for October; any other month "Q1".
QString quarterOf(const QDateTime& start);

} // namespace TabletSpendingRange
