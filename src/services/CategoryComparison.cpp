/*
 * Compares each category's spending and income in the current bar with its average over earlier
 * cycles. A fixed table maps a range name and a row counted from 1 to a cycle and a number of
 * cycles, and it also supplies the menu titles and column headers. The build step derives the
 * earlier window from that table, fetches the transactions once, and then sums and compares them
 * separately for expenses and incomes.
 */
#include "services/CategoryComparison.h"

#include <QMap>

#include <algorithm>

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/DateRanges.h"
#include "services/PeriodSeconds.h"
#include "services/TabletSpendingRange.h"
#include "store/Context.h"

namespace {

// The three arrays run in parallel, indexed by row - 1. A count of 0 together with a null title
// and header marks a row the range does not offer, so all three must be changed together.
struct Choice
{
    const char* range;
    const char* cycle;
    int counts[3];
    const char* titles[3];
    const char* headers[3]; // the comparison's column in the result table
};

// Biweekly has no cycle of its own here: it steps back two weekly cycles.
const Choice kChoices[] = {
    {"Weekly", "WEEKLY", {1, 4, 8}, {"Last Week", "Avg Spending in Last 4 Weeks", "Avg Spending in Last 8 Weeks"},
     {"Last Week", "Last 4 Weeks", "Last 8 Weeks"}},
    {"Monthly", "MONTHLY", {1, 3, 6}, {"Last Month", "Avg Spending in Last 3 Months", "Avg Spending in Last 6 Months"},
     {"Last Month", "Last 3 Month", "Last 6 Month"}},
    {"Biweekly", "WEEKLY", {2, 0, 0}, {"Last Biweek", nullptr, nullptr}, {"Last 2 Weeks", nullptr, nullptr}},
    {"Quarterly", "QUARTERLY", {1, 0, 0}, {"Last Quarter", nullptr, nullptr}, {"Last Quarter", nullptr, nullptr}},
    {"Yearly", "YEARLY", {1, 0, 0}, {"Last Year", nullptr, nullptr}, {"Last Year", nullptr, nullptr}},
};

// The match is exact and case-sensitive. An unknown name gives null, which callers turn into an
// empty result.
const Choice* choiceOf(const QString& rangeName)
{
    for (const Choice& c : kChoices)
        if (rangeName == QLatin1String(c.range))
            return &c;
    return nullptr;
}

// Sums per category of one kind in a window.
QMap<Category*, Money> sumsByCategory(const QList<Transaction*>& rows, const QDateTime& start, const QDateTime& end,
                                      const QString& kind)
{
    QMap<Category*, Money> sums;
    const PeriodSeconds::Span window = PeriodSeconds::Span::of(start, end);
    // Transactions without a category are left out, so the totals built from these sums do not
    // include them either.
    for (const Transaction* t : rows)
        if (t->category() && t->transactionType() == kind && window.contains(t))
            sums[t->category()] += Money::fromAmount(t->amount());
    return sums;
}

void compare(QList<CategoryCmp>& out, Money& total1, Money& total2, const QMap<Category*, Money>& first,
             const QMap<Category*, Money>& second, int cycles)
{
    // Takes the union of both windows' categories, so one with money in only one window still gets
    // a row; value() supplies zero for the other side.
    QList<Category*> categories = first.keys();
    for (Category* c : second.keys())
        if (!first.contains(c))
            categories.append(c);
    std::sort(categories.begin(), categories.end(),
              [](const Category* a, const Category* b) { return a->categoryName() < b->categoryName(); });
    for (Category* c : categories) {
        // An average over no cycle is 0, never a division by zero.
        const Money average = cycles > 0 ? Money::fromCents(second.value(c).cents() / cycles) : Money();
        out.append({c, first.value(c), average});
        total1 += first.value(c);
        // Adds up the averages already cut to whole cents, so the total matches its column: two
        // categories with 500 cents over 3 cycles give 166 + 166 = 332, not 333.
        total2 += average;
    }
}

} // namespace

CategoryComparison::Window CategoryComparison::windowFor(const QString& rangeName, int row, const QDateTime& barStart)
{
    const Choice* choice = choiceOf(rangeName);
    if (!choice || row < 1 || row > 3 || choice->counts[row - 1] == 0)
        return {};
    const QString cycle = QString::fromLatin1(choice->cycle);
    const int count = choice->counts[row - 1];
    // The window opens `count` cycles before the bar and closes with the cycle directly before it,
    // so the bar's own cycle stays out of the average. Monthly with row 2 goes back three cycles
    // and divides by 3.
    const QDateTime start = DateRanges::earlierCycleStart(cycle, count, barStart);
    const QDateTime end = DateRanges::cycleEnd(DateRanges::earlierCycleStart(cycle, 1, barStart), cycle);
    // "Last Biweek" is two weeks but one period: its sums are not averaged.
    return {start, end, rangeName == QLatin1String("Biweekly") ? 1 : count};
}

QStringList CategoryComparison::choices(const QString& rangeName)
{
    // Unused slots sit at the end of each table row, so skipping them keeps a title's list
    // position equal to its row number minus 1.
    QStringList titles;
    if (const Choice* choice = choiceOf(rangeName))
        for (const char* title : choice->titles)
            if (title)
                titles << QString::fromLatin1(title);
    return titles;
}

QString CategoryComparison::periodHeader(const QString& rangeName, const QDateTime& barStart, const QDateTime& barEnd)
{
    if (!choiceOf(rangeName))
        return {};
    // The two week-based ranges have fixed captions; for the others the caption is worked out from
    // the bar's dates.
    if (rangeName == QLatin1String("Weekly"))
        return QStringLiteral("This Week");
    if (rangeName == QLatin1String("Biweekly"))
        return QStringLiteral("This Biweek");
    return TabletSpendingRange::columnCaption(rangeName, barStart, barEnd);
}

QString CategoryComparison::windowHeader(const QString& rangeName, int row)
{
    const Choice* choice = choiceOf(rangeName);
    if (!choice || row < 1 || row > 3 || !choice->headers[row - 1])
        return {};
    return QString::fromLatin1(choice->headers[row - 1]);
}

CategoryComparison CategoryComparison::build(const Context& context, const QString& rangeName, int row,
                                             const QDateTime& barStart, const QDateTime& barEnd)
{
    CategoryComparison result;
    const Window window = windowFor(rangeName, row, barStart);
    // Zero cycles means that windowFor found no such choice; the result then stays empty and
    // nothing is fetched.
    if (window.cycles == 0)
        return result;
    // A single fetch from the earlier window's start to the bar's end covers both periods;
    // sumsByCategory then picks out each one by date and kind.
    const QList<Transaction*> rows =
        context.fetch<Transaction>(FetchTemplates::fetchTransactionByDate(window.start, barEnd));
    for (const bool expenses : {true, false}) {
        const QString kind = expenses ? QStringLiteral("expense") : QStringLiteral("income");
        compare(expenses ? result.cateExpCmpDataArray : result.cateIncCmpDataArray,
                expenses ? result.expTotalAmount1 : result.incTotalAmount1,
                expenses ? result.expTotalAmount2 : result.incTotalAmount2,
                sumsByCategory(rows, barStart, barEnd, kind), sumsByCategory(rows, window.start, window.end, kind),
                window.cycles);
    }
    return result;
}
