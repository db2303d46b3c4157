#pragma once

#include <QString>

#include "services/Money.h"

// How the tablet bills module's totals panel is laid out for a month's
// expense and income totals: three lines (captions, expenses, incomes) when
// both are above nothing, else two. Without incomes the expense line shows
// (at zero amounts in an empty month); with incomes only, the income line
// keeps its own place below the shorter background.
struct BillTotalsPanel
{
    static constexpr int kCaptionY = 9;
    static constexpr int kExpenseY = 44;
    static constexpr int kIncomeY = 81;

    QString background;
    int height = 78;
    bool showsExpenses = true;
    bool showsIncomes = false;

    static BillTotalsPanel forTotals(Money expenses, Money incomes);
};
