#pragma once

#include <QList>
#include <QString>

#include "services/ChartPalette.h"
#include "services/Money.h"

// One slice of a spending pie and its legend row or list row.
struct SpendingSlice
{
    QString cName;
    Money cData;         // the sum of the shown kind
    double cPercent = 0; // the share of the pie, 0 to 1
    int colorIndex = 0;  // into the expense or income palette
    int indexOfMemArr = -1; // the group it stands for; -1 for none
    RgbColor cColor;
};

namespace SpendingSlices {

// Sorts the slices largest first (ties keep their order), gives each its share
// of `total` (an equal share each when the total is zero) and its colour: the
// first takes `firstColor`, each next one the next index, and an index that
// reaches 10 starts again at 0. Expenses take the expense palette. The
// tablet's income pie keeps the last colour for every slice from the tenth on.
enum class ColourSteps { Repeat, IncomeStopsAtLast };
void finish(QList<SpendingSlice>& slices, Money total, bool expenses, int firstColor,
            ColourSteps steps = ColourSteps::Repeat);

// "12.50%".
QString percentText(double share);

} // namespace SpendingSlices
