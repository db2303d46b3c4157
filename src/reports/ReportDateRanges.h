#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class ZVNormalClass;

// The ten rows of the report date-range lists of both devices, and how a
// range name becomes dates and text. Rows 0 to 8 name a range that the
// services work out from today; row 9, "Custom Filter", stands for the name
// "Custom", whose dates a custom range screen picks.
namespace ReportDateRanges {

inline constexpr int kRowCount = 10;
inline constexpr int kCustomRow = 9;
inline constexpr int kCustomIndex = -1;

struct Row
{
    QString caption; // shown in the list
    QString name;    // what the opener keeps
    int index;       // the row, or -1 for "Custom"
};

const QList<Row>& rows();
// "Custom": the opener's dates stay as the custom screen wrote them.
const QString& customName();

// The name of a row index (0..8, or -1 for "Custom"); any other: "".
QString getDateRangeByIndex(int index);
// The row whose name this is, or -1 when no row names it.
int rowOfName(const QString& name);

struct Range
{
    QDateTime start; // 00:00:00 of the first day
    QDateTime end;   // 23:59:59 of the last day
};
// The dates of a named range, counted from now (ZVNormalClass's range rule).
Range namedRange(const ZVNormalClass& zvnc, const QString& name);

// "%@ ~ %@" of the two days: medium date style on the phone, long on the tablet.
QString rangeText(const QDateTime& start, const QDateTime& end);
QString longRangeText(const QDateTime& start, const QDateTime& end);

} // namespace ReportDateRanges
