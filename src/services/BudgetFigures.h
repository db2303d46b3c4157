#pragma once

#include <QDateTime>
#include <QList>

#include "services/BudgetCountClass.h"
#include "services/Money.h"

class BudgetItem;
class BudgetTemplate;
class Context;

// The rows of a budget list and the two totals above them.
struct BudgetListFigures
{
    QList<BudgetCountClass> rows;
    int currentBudgetItem = 0; // rows that have a current period (old style)
    Money totalAmount;
    Money totalAvailable;
    // New style: the rows' own income and spending in the month, without
    // the transfers, as the header and its bar count them.
    Money activityIncome;
    Money activitySpent;
};

// The figures every budget screen shows, counted from the store each time.
// Old-style budgets show their current period; new-style budgets show one
// calendar month, chosen by the screen.
namespace BudgetFigures {

// The period holding `today`'s calendar day, so a period is current all
// through its first and its last day; the latest-starting one when several
// do. None when no period holds the day.
BudgetItem* currentPeriod(const BudgetTemplate* budget, const QDateTime& today);

// The month a new-style list shows: -1 last month, 0 this month, 1 next month,
// from the 1st at 00:00:00 to the last day at 23:59:59.
struct Month
{
    QDateTime start;
    QDateTime end;
};
Month viewedMonth(int monthIndex);

// One budget's figures over one of its periods, as old-style lists and the
// transfer screen show them: the category's activity in the period with all
// of the period's transfers, and the period's rollover when the budget rolls
// over. Without a period, or without a category, nothing spent or received.
BudgetCountClass periodRow(BudgetTemplate* budget, const BudgetItem* period);

// One new-style budget's figures over a month: the category's activity in
// the month and its period's transfers dated in it; no rollover.
BudgetCountClass monthRow(BudgetTemplate* budget, const Month& month);

// Every budget's current period, as the old-style transfer screen offers
// them: budgets of both styles by category name, those without a current
// period left out.
QList<BudgetCountClass> currentPeriodRows(const Context& context, const QDateTime& today);

// Every new-style budget by category name over the month.
QList<BudgetCountClass> monthRows(const Context& context, const Month& month);

// Old style, the budgets in order of their category's name; a budget without
// periods has no row. A budget without a current period shows nothing spent
// or received and still counts its amount in the totals. The rollover shows
// only for budgets that roll over. Totals: the amounts and rollovers, and
// that plus every row's income less its spending.
BudgetListFigures oldStyleList(const Context& context, const QDateTime& today);

// New style, every new-style budget over `month`: the category's activity in
// the month and the transfers dated in it. Totals: the amounts, and that plus
// the rows' income less their spending without the transfers.
BudgetListFigures newStyleList(const Context& context, const Month& month);

// The overview's one bar over every budget of the style in use: what is
// available, the base the bar fills against (the amounts and the income, not
// the rollover) and what is spent. Old style: each budget's current period
// as its list row counts it, with transfers and rollover. New style: the
// current month's activity, without transfers.
struct OverviewBar
{
    Money available;
    Money base;
    Money spent;
};
OverviewBar overviewBar(const Context& context, bool newStyle, const QDateTime& today);

} // namespace BudgetFigures
