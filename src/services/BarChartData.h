#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/Money.h"

class Context;
class Transaction;

// One column of the tablet spending module's bar chart: a period's expenses
// and incomes.
struct BarChartData
{
    QDateTime startDate;
    QDateTime endDate;
    QList<Transaction*> expTranArray; // newest first
    QList<Transaction*> incTranArray;
    Money totalExpAmount;
    Money totalIncAmount;
    Money maxAmount; // the larger of the two
    QString titleString = QStringLiteral("-");

    bool isEmpty() const { return expTranArray.isEmpty() && incTranArray.isEmpty(); }
};

// The columns of a range: index 0 the period in force (drawn rightmost), then
// each earlier one. A split counts once, through its parts.
struct BarChartColumns
{
    static BarChartColumns build(const Context& context, const QString& rangeName, const QDateTime& startDate);

    QList<BarChartData> columns;
    Money maxOfBarAmount; // the largest column of both kinds
};
