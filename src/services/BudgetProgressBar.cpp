/*
 * Turns a base and a spending into the front piece's width and both images, testing the cases from
 * nothing spent to far overspent.
 */
#include "services/BudgetProgressBar.h"

namespace BudgetProgressBar {

Pieces piecesFor(Money base, Money spent, double width)
{
    if (base.isZero() || !spent.isPositive())
        return {0, QString(), QString::fromLatin1(kLeftImage)};
    const double spentCents = double(spent.cents());
    const double baseCents = double(base.cents());
    if (spent <= base)
        return {float(spentCents / baseCents * width), QString::fromLatin1(kSpentImage), QString::fromLatin1(kLeftImage)};
    // Base 100, spent 150, width 300: (1 - 50 / 150) * 300 leaves 200 blue.
    if (spent - base <= base)
        return {float((1 - (spentCents - baseCents) / spentCents) * width), QString::fromLatin1(kSpentImage),
                QString::fromLatin1(kOverspentImage)};
    return {0, QString(), QString::fromLatin1(kOverspentImage)};
}

} // namespace BudgetProgressBar
