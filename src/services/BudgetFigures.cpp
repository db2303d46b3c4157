/*
 * Builds the rows and totals of budget lists and the overview bar. Old-style figures follow the
 * period that holds today, new-style ones a calendar month. Either way the budgets are fetched,
 * their category's activity and their transfers are summed, and the results go into rows whose
 * base and available are computed on demand. Transfers count in the rows, but the new style's list
 * totals and bar leave them out, so the two need not agree.
 */
#include "services/BudgetFigures.h"

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "services/BudgetActivity.h"
#include "services/BudgetAvailable.h"
#include "services/CalendarMath.h"
#include "store/DayMoments.h"
#include "services/DateRanges.h"
#include "store/Context.h"

#include <algorithm>
#include <limits>

namespace {

// These stand in for missing dates, so a period without a start or an end can still be compared
// and summed as an open range.
constexpr qint64 kOpenStart = std::numeric_limits<qint64>::min();
constexpr qint64 kOpenEnd = std::numeric_limits<qint64>::max();

qint64 dayStartSeconds(const QDate& day)
{
    return DayMoments::first(day).toSecsSinceEpoch();
}

// Budgets without a category get an empty name and come first. The stable sort keeps budgets of
// the same name in the order they were fetched.
QList<BudgetTemplate*> byCategoryName(QList<BudgetTemplate*> budgets)
{
    // Each name is read once, not in every comparison.
    QList<std::pair<QString, BudgetTemplate*>> named;
    named.reserve(budgets.size());
    for (BudgetTemplate* b : budgets)
        named.append({b->category() ? b->category()->categoryName() : QString(), b});
    std::stable_sort(named.begin(), named.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (int i = 0; i < named.size(); ++i)
        budgets[i] = named[i].second;
    return budgets;
}

} // namespace

namespace BudgetFigures {

BudgetItem* currentPeriod(const BudgetTemplate* budget, const QDateTime& today)
{
    // By seconds: a period holds the day when it starts before the next day
    // begins and ends once the day has begun. A period without a start holds
    // no day; one without an end holds every day from its start.
    const qint64 dayStart = dayStartSeconds(today.date());
    const qint64 nextDayStart = dayStartSeconds(today.date().addDays(1));
    BudgetItem* current = nullptr;
    qint64 currentStart = kOpenStart;
    for (BudgetItem* period : budget->budgetItems()) {
        const qint64 start = period->dateSeconds(BudgetItem::Attr::startDate, kOpenEnd);
        const qint64 end = period->dateSeconds(BudgetItem::Attr::endDate, kOpenEnd);
        // Where periods overlap, the one with the latest start wins: on 20 Mar, a period from 15
        // Mar is chosen over one from 1 Mar. Of two with the same start, the earlier in the list
        // stays.
        if (start < nextDayStart && end >= dayStart && (!current || start > currentStart)) {
            current = period;
            currentStart = start;
        }
    }
    return current;
}

Month viewedMonth(int monthIndex)
{
    static const QString names[] = {QStringLiteral("Last Month"), QStringLiteral("This Month"),
                                    QStringLiteral("Next Month")};
    // The index is held to -1, 0 or 1 and then moved up by one to pick a name, so 5 gives "Next
    // Month" just as 1 does.
    const QDateTime start = DateRanges::rangeStart(names[std::clamp(monthIndex, -1, 1) + 1]);
    return {start, DateRanges::rangeEnd(start, QStringLiteral("Last Month"))};
}

namespace {

// The month's activity and, apart, the transfers of the budget's period
// dated in it by calendar day: the header totals leave the transfers out.
struct MonthFlows
{
    BudgetActivity::Flow activity;
    BudgetActivity::Flow transfers;
};

// A budget without a category has no flows at all, not even transfers. Transfers are read from the
// budget's first period only.
MonthFlows monthFlows(const BudgetTemplate* budget, const Month& month)
{
    MonthFlows flows;
    const Category* category = budget->category();
    if (!category)
        return flows;
    flows.activity = BudgetActivity::over(category, month.start.toSecsSinceEpoch(), month.end.toSecsSinceEpoch());
    if (!budget->budgetItems().isEmpty()) {
        const qint64 firstDay = dayStartSeconds(month.start.date());
        // One second before the next day begins is the last second of the month's final day: for
        // 31 Mar, the start of 1 Apr less one second.
        const qint64 lastDayEnd = dayStartSeconds(month.end.date().addDays(1)) - 1;
        flows.transfers = BudgetActivity::transfersOf(budget->budgetItems().at(0), firstDay, lastDayEnd);
    }
    return flows;
}

// The rollover stays zero, so the row's available is the amount plus income less spending,
// transfers included.
BudgetCountClass rowOf(BudgetTemplate* budget, const MonthFlows& flows)
{
    BudgetCountClass row(budget);
    row.btTotalExpense = flows.activity.spent + flows.transfers.spent;
    row.btTotalIncome = flows.activity.income + flows.transfers.income;
    return row;
}

} // namespace

BudgetCountClass periodRow(BudgetTemplate* budget, const BudgetItem* period)
{
    BudgetCountClass row(budget);
    // Without a period the totals stay zero, but the row still has the budget's amount as its base
    // and its available.
    if (!period)
        return row;
    if (budget->isRollover())
        row.btTotalRellover = Money::fromAmount(period->rolloverAmount());
    if (const Category* category = budget->category()) {
        // A missing start or end leaves that side open, so the activity is summed without a bound
        // there. The transfers of the period count whatever their date.
        BudgetActivity::Flow flow = BudgetActivity::over(category, period->dateSeconds(BudgetItem::Attr::startDate, kOpenStart),
                                                         period->dateSeconds(BudgetItem::Attr::endDate, kOpenEnd));
        flow += BudgetActivity::transfersOf(period);
        row.btTotalExpense = flow.spent;
        row.btTotalIncome = flow.income;
    }
    return row;
}

BudgetCountClass monthRow(BudgetTemplate* budget, const Month& month)
{
    return rowOf(budget, monthFlows(budget, month));
}

// Budgets of both styles are read, and one with no period holding today gets no row.
QList<BudgetCountClass> currentPeriodRows(const Context& context, const QDateTime& today)
{
    QList<BudgetCountClass> rows;
    for (BudgetTemplate* budget : byCategoryName(context.fetch<BudgetTemplate>()))
        if (const BudgetItem* period = currentPeriod(budget, today))
            rows.append(periodRow(budget, period));
    return rows;
}

QList<BudgetCountClass> monthRows(const Context& context, const Month& month)
{
    QList<BudgetCountClass> rows;
    for (BudgetTemplate* budget : byCategoryName(context.fetch<BudgetTemplate>(FetchTemplates::fetchNewStyleBudget())))
        rows.append(monthRow(budget, month));
    return rows;
}

BudgetListFigures oldStyleList(const Context& context, const QDateTime& today)
{
    BudgetListFigures list;
    for (BudgetTemplate* budget : byCategoryName(context.fetch<BudgetTemplate>(FetchTemplates::fetchOldStyleBudget()))) {
        if (budget->budgetItems().isEmpty())
            continue;
        // A budget whose periods all miss today is still listed and adds its amount to both
        // totals; only the count of current periods passes it over.
        const BudgetItem* period = currentPeriod(budget, today);
        if (period)
            ++list.currentBudgetItem;
        const BudgetCountClass row = periodRow(budget, period);
        // Income is left out of the total amount but raises the available. With amount 100,
        // rollover 20, income 10 and spending 50, the totals grow by 120 and 80.
        list.totalAmount += Money::fromAmount(budget->amount()) + row.btTotalRellover;
        list.totalAvailable += row.available();
        list.rows.append(row);
    }
    return list;
}

BudgetListFigures newStyleList(const Context& context, const Month& month)
{
    BudgetListFigures list;
    for (BudgetTemplate* budget : byCategoryName(context.fetch<BudgetTemplate>(FetchTemplates::fetchNewStyleBudget()))) {
        // The flows are computed once and used twice: activity alone for the totals, activity with
        // transfers for the row. With amount 100, spending 30 and a transfer out of 20, the total
        // gains 70 available while the row shows 50.
        const MonthFlows flows = monthFlows(budget, month);
        list.activityIncome += flows.activity.income;
        list.activitySpent += flows.activity.spent;
        list.totalAmount += Money::fromAmount(budget->amount());
        list.rows.append(rowOf(budget, flows));
    }
    // The new style has no rollover.
    list.totalAvailable = BudgetAvailable::available(list.totalAmount, Money(), list.activityIncome, list.activitySpent);
    return list;
}

OverviewBar overviewBar(const Context& context, bool newStyle, const QDateTime& today)
{
    OverviewBar bar;
    if (newStyle) {
        // The month runs from the first moment of its first day to the last second of its last:
        // for 15 Apr, 1 May less one day gives 30 Apr as the end.
        const Month month{DayMoments::first(CalendarMath::firstOfMonth(today.date())),
                          DayMoments::lastSecond(CalendarMath::firstOfMonth(today.date()).addMonths(1).addDays(-1))};
        for (BudgetTemplate* budget : context.fetch<BudgetTemplate>(FetchTemplates::fetchNewStyleBudget())) {
            const BudgetActivity::Flow activity = monthFlows(budget, month).activity;
            const Money amount = Money::fromAmount(budget->amount());
            bar.base += BudgetAvailable::base(amount, Money(), activity.income);
            bar.spent += activity.spent;
            bar.available += BudgetAvailable::available(amount, Money(), activity.income, activity.spent);
        }
        return bar;
    }
    const BudgetListFigures list = oldStyleList(context, today);
    for (const BudgetCountClass& row : list.rows) {
        // The rollover is kept out of the base but is part of the list's available. With amount
        // 100, rollover 20 and spending 50, the bar gets base 100, spent 50 and available 70.
        bar.base += BudgetAvailable::base(Money::fromAmount(row.bt->amount()), Money(), row.btTotalIncome);
        bar.spent += row.btTotalExpense;
    }
    bar.available = list.totalAvailable;
    return bar;
}

} // namespace BudgetFigures
