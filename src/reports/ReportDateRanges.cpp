/*
 * Keeps one table of range rows, built on first use, and answers lookups by walking it. Row
 * position and `index` agree for the named ranges but differ for the custom row, so callers must
 * not swap one for the other.
 */
#include "reports/ReportDateRanges.h"

#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"

namespace ReportDateRanges {

const QList<Row>& rows()
{
    static const QList<Row> table = [] {
        QList<Row> made;
        const char* const names[] = {"This Month",   "Last Month",   "This Quarter", "Last Quarter",  "This Year",
                                     "Last 30 days", "Last 60 days", "Last 90 days", "Last 12 Months"};
        // The position in `names` becomes the index, so "Last 30 days" is 5; reordering the names
        // renumbers the ranges.
        for (int i = 0; i < 9; ++i)
            made.append({QString::fromLatin1(names[i]), QString::fromLatin1(names[i]), i});
        made.append({QStringLiteral("Custom Filter"), customName(), kCustomIndex});
        return made;
    }();
    return table;
}

const QString& customName()
{
    static const QString custom = QStringLiteral("Custom");
    return custom;
}

QString getDateRangeByIndex(int index)
{
    // Compares the stored index, not the position: -1 finds "Custom", while 9 matches no row and
    // gives an empty string.
    for (const Row& row : rows()) {
        if (row.index == index)
            return row.name;
    }
    return QString();
}

int rowOfName(const QString& name)
{
    for (int row = 0; row < rows().size(); ++row) {
        // Matches the name exactly, not the caption: "Custom" gives 9, "Custom Filter" gives -1.
        if (rows().at(row).name == name)
            return row;
    }
    return -1;
}

Range namedRange(const ZVNormalClass& zvnc, const QString& name)
{
    // The start comes first because the end is worked out from it.
    const QDateTime start = zvnc.getStartDate(name);
    return {start, zvnc.getEndDate(start, name)};
}

QString rangeText(const QDateTime& start, const QDateTime& end)
{
    return QStringLiteral("%1 ~ %2").arg(MediumDateStyle::format(start), MediumDateStyle::format(end));
}

QString longRangeText(const QDateTime& start, const QDateTime& end)
{
    return QStringLiteral("%1 ~ %2").arg(MediumDateStyle::formatLong(start), MediumDateStyle::formatLong(end));
}

} // namespace ReportDateRanges
