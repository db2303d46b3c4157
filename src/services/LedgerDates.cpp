/*
 * Checks a date against the ledger's years and logs the record that fails, at most once per run of
 * the program. Both overloads end in the check on seconds, where the smallest qint64 stands for an
 * absent date.
 */
#include "services/LedgerDates.h"

#include <QDateTime>
#include <QSet>
#include <QtDebug>

#include <limits>

#include "store/Record.h"

namespace {

// A day's margin on either side keeps every time zone's 1 January 1900 and
// 31 December 2200 inside.
const qint64 kFirstSecond = QDateTime(QDate(1899, 12, 31), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
// Exclusive: at UTC-12 the last moment of 31 December 2200 comes just before noon UTC on 1 January
// 2201, which still lies below this bound.
const qint64 kAfterLastSecond = QDateTime(QDate(2201, 1, 2), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

} // namespace

bool LedgerDates::accept(qint64 secondsSinceEpoch, const Record& owner)
{
    // The marker for an absent date lies below the range, so it needs its own test to be accepted.
    if (secondsSinceEpoch == std::numeric_limits<qint64>::min()
        || (secondsSinceEpoch >= kFirstSecond && secondsSinceEpoch < kAfterLastSecond))
        return true;
    // Once per record: the lists that ask are drawn again and again.
    static QSet<QPair<QString, qint64>> logged;
    if (!logged.contains({owner.entity().name(), owner.objectId()})) {
        logged.insert({owner.entity().name(), owner.objectId()});
        qWarning().noquote() << QStringLiteral("%1 %2 is dated outside the years 1900 to 2200 (%3): skipped")
                                    .arg(owner.entity().name())
                                    .arg(owner.objectId())
                                    .arg(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC).toString(Qt::ISODate));
    }
    return false;
}

bool LedgerDates::accept(const QDateTime& date, const Record& owner)
{
    return accept(date.isValid() ? date.toSecsSinceEpoch() : std::numeric_limits<qint64>::min(), owner);
}
