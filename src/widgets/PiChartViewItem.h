#pragma once

#include <QColor>
#include <QString>

// One slice of a PiChartView.
class PiChartViewItem
{
public:
    PiChartViewItem(const QString& name, const QColor& color, double data);

    QString cName;
    QColor cColor;
    double cData = 0;
    // The slice's share of the whole pie, 0 to 1, computed by the owner.
    double cPercent = 0;
    // The row of the owner's list that the slice stands for; -1 when not set.
    int indexOfMemArr = -1;
};
