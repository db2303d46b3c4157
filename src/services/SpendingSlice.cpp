/*
 * Turns summed slices into a drawable pie by sorting them first and then giving out shares and
 * colours by position, so the sums must be filled in beforehand.
 */
#include "services/SpendingSlice.h"

#include <algorithm>

namespace SpendingSlices {

void finish(QList<SpendingSlice>& slices, Money total, bool expenses, int firstColor, ColourSteps steps)
{
    std::stable_sort(slices.begin(), slices.end(),
                     [](const SpendingSlice& a, const SpendingSlice& b) { return a.cData > b.cData; });
    int color = firstColor;
    for (SpendingSlice& slice : slices) {
        slice.cPercent = total.isZero() ? 1.0 / double(slices.size()) : double(slice.cData.cents()) / double(total.cents());
        // Tested before use: from 8, four slices take 8, 9, 0, 1, or 8, 9, 9, 9 when income stops
        // at the last.
        if (color == 10)
            color = !expenses && steps == ColourSteps::IncomeStopsAtLast ? 9 : 0;
        slice.colorIndex = color++;
        slice.cColor = expenses ? ChartPalette::expenseColor(slice.colorIndex) : ChartPalette::incomeColor(slice.colorIndex);
    }
}

QString percentText(double share)
{
    return QString::asprintf("%.2f%%", share * 100.0);
}

} // namespace SpendingSlices
