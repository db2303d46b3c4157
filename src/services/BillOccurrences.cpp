/*
 * Turns bill records into dated occurrences. expand() does the work for one record, first ruling
 * it out on plain seconds where it can, then stepping through calendar dates. dueDatesOf() gathers
 * those dates, while generate() runs it over the fetched records, adds up the totals and sorts the
 * occurrences into the two lists. unpaidDueOn() reads the list generate() left and depends on its
 * order.
 */
#include "services/BillOccurrences.h"

#include "model/BillRule.h"
#include "store/DayMoments.h"
#include "services/CycleSteps.h"
#include "services/LedgerDates.h"
#include "store/Context.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

bool isSingle(const BillRule* bill)
{
    return !bill->isRule() || bill->hasPaid() || !CycleSteps::hasBillStep(bill->cycle());
}

// The range as the seconds of its first day's start and of the start of the
// day after its last, so that most records are judged without a calendar.
struct DayBounds
{
    // A moment is in the range when first <= moment < afterLast, so the whole last day counts,
    // whatever the time of day in rangeEnd.
    qint64 first;
    qint64 afterLast;

    DayBounds(const QDateTime& rangeStart, const QDateTime& rangeEnd)
        : first(DayMoments::first(rangeStart.date()).toSecsSinceEpoch())
        , afterLast(DayMoments::first(rangeEnd.date().addDays(1)).toSecsSinceEpoch())
    {
    }
};

// Hands each due date of `bill` within the range to `visit`, earliest first.
template <class Visit>
void expand(const BillRule* bill, const QDateTime& rangeStart, const QDateTime& rangeEnd, const DayBounds& days,
            Visit visit)
{
    // Marks a missing start date, which must not be taken for a real moment.
    constexpr qint64 kAbsent = std::numeric_limits<qint64>::min();
    const qint64 start = bill->dateSeconds(BillRule::Attr::startDate, kAbsent);
    if (start == kAbsent || start >= days.afterLast || !LedgerDates::accept(start, *bill))
        return;
    if (isSingle(bill)) {
        // The upper bound was tested above, so only the lower one is left.
        if (start >= days.first)
            visit(bill->startDate());
        return;
    }
    // A missing end reads as the largest value, so an open-ended series is not dropped here.
    const qint64 end = bill->dateSeconds(BillRule::Attr::endDate, std::numeric_limits<qint64>::max());
    if (end < days.first)
        return;

    const QDateTime seriesStart = bill->startDate();
    const QString cycle = bill->cycle();
    QDate lastDay = rangeEnd.date();
    // The earlier end rules: with a range to 31 March and a series ending on the 20th, the loop
    // below stops at the first due date after the 20th.
    if (bill->hasValue(BillRule::Attr::endDate))
        lastDay = std::min(lastDay, bill->endDate().date());
    int n = CycleSteps::firstBillIndexFrom(seriesStart, cycle, rangeStart.date());
    // n starts at the first due date to fall in the range, so the cap counts the occurrences
    // handed out, not the earlier ones passed over.
    for (int emitted = 0; emitted < BillOccurrences::kMostPerRecord; ++emitted, ++n) {
        const QDateTime due = CycleSteps::nthBillDate(seriesStart, cycle, n);
        if (due.date() > lastDay)
            return;
        visit(due);
    }
}

} // namespace

QList<QDateTime> BillOccurrences::dueDatesOf(const BillRule* bill, const QDateTime& rangeStart,
                                             const QDateTime& rangeEnd)
{
    QList<QDateTime> dates;
    expand(bill, rangeStart, rangeEnd, DayBounds(rangeStart, rangeEnd),
           [&dates](const QDateTime& due) { dates.append(due); });
    return dates;
}

void BillOccurrences::generate(const Context& context, const QDateTime& rangeStart, const QDateTime& rangeEnd)
{
    unpaid.clear();
    paid.clear();
    totalExpensAmount = totalExpensPaidAmount = totalIncomeAmount = totalIncomePaidAmount = Money();

    // Sorted on keys worked out once: reading a local date's seconds is a
    // time zone lookup, too slow to repeat in every comparison.
    struct Emitted
    {
        qint64 due;
        qint64 recordStart;
        bool isPaid;
        BillItemClass item;
    };
    std::vector<Emitted> emitted;

    const DayBounds days(rangeStart, rangeEnd);
    for (BillRule* bill : context.fetch<BillRule>()) {
        expand(bill, rangeStart, rangeEnd, days, [&](const QDateTime& dueDate) {
            const Money paidSoFar = Money::fromAmount(bill->amountPaid());
            // An expense with 100 due and 40 paid adds 100 to one total and 40 to the other, and
            // goes whole to the paid list.
            const bool isExpense = bill->billType() == QLatin1String("expense");
            (isExpense ? totalExpensAmount : totalIncomeAmount) += Money::fromAmount(bill->amountDue());
            (isExpense ? totalExpensPaidAmount : totalIncomePaidAmount) += paidSoFar;
            emitted.push_back({dueDate.toSecsSinceEpoch(), bill->dateSeconds(BillRule::Attr::startDate),
                               paidSoFar.isPositive(), BillItemClass(bill, dueDate)});
        });
    }

    // A stable sort, so occurrences equal in both keys keep the order they were fetched in.
    std::stable_sort(emitted.begin(), emitted.end(), [](const Emitted& a, const Emitted& b) {
        return a.due != b.due ? a.due < b.due : a.recordStart < b.recordStart;
    });
    for (Emitted& e : emitted)
        (e.isPaid ? paid : unpaid).append(std::move(e.item));
}

QList<BillItemClass> BillOccurrences::unpaidDueOn(const QDate& day) const
{
    QList<BillItemClass> due;
    for (const BillItemClass& occurrence : unpaid) {
        const QDate date = occurrence.dueDate.date();
        // The list is in due-date order, so nothing further on can match.
        if (date > day)
            break;
        if (date == day)
            due.append(occurrence);
    }
    return due;
}
