#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/Money.h"

class Category;
class Context;

// One category of a period comparison: its sum in the bar's period and its
// sum, or average, in the comparison window.
struct CategoryCmp
{
    Category* category = nullptr;
    Money categoryAmount1;
    Money categoryAmount2;

    Money diffCategoryAmount() const { return categoryAmount1 - categoryAmount2; }
};

// A bar's period of the tablet spending chart compared, per category, with the
// period before it or the average of the last few (row 1, 2 or 3 of the choice
// by range name). A split counts once, through its parts.
struct CategoryComparison
{
    // The comparison window: `cycles` whole cycles ending the second before
    // `barStart`; none (0 cycles) for a range or row without a comparison.
    struct Window
    {
        QDateTime start;
        QDateTime end;
        int cycles = 0;
    };
    static Window windowFor(const QString& rangeName, int row, const QDateTime& barStart);
    // "Last Week", "Avg Spending in Last 4 Weeks", ... : the choice rows after the header.
    static QStringList choices(const QString& rangeName);
    // The result table's column titles: the bar's period ("This Week",
    // "Mar 2024", "2024 Q2", ...) and the comparison window ("Last 4 Weeks",
    // "Last 3 Month", ...); empty where the range offers no comparison.
    static QString periodHeader(const QString& rangeName, const QDateTime& barStart, const QDateTime& barEnd);
    static QString windowHeader(const QString& rangeName, int row);

    static CategoryComparison build(const Context& context, const QString& rangeName, int row,
                                    const QDateTime& barStart, const QDateTime& barEnd);

    QList<CategoryCmp> cateExpCmpDataArray;
    QList<CategoryCmp> cateIncCmpDataArray;
    Money expTotalAmount1;
    Money expTotalAmount2;
    Money incTotalAmount1;
    Money incTotalAmount2;
};
