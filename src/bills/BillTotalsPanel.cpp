/*
 * Picks the totals panel's picture, height and visible lines by which of the two totals are above
 * zero; a negative total counts as none.
 */
#include "bills/BillTotalsPanel.h"

BillTotalsPanel BillTotalsPanel::forTotals(Money expenses, Money incomes)
{
    const bool hasExpenses = expenses > Money();
    const bool hasIncomes = incomes > Money();
    BillTotalsPanel panel;
    const bool both = hasExpenses && hasIncomes;
    panel.background = both ? QStringLiteral("bill_bottom_3line.png") : QStringLiteral("bill_bottom_2line.png");
    panel.height = both ? 114 : 78;
    panel.showsExpenses = hasExpenses || !hasIncomes;
    panel.showsIncomes = hasIncomes;
    return panel;
}
