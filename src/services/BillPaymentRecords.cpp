#include "services/BillPaymentRecords.h"

#include "model/BillRule.h"
#include "model/Transaction.h"
#include "services/BillSeriesEdits.h"
#include "services/CycleSteps.h"

namespace {

// A series that started on the record's `k`-th due date goes on with the
// record's own due dates. One that starts on a day cut short by a month's end
// (February 29 of a series on the 31st) would go on from that shorter day.
bool keepsDueDates(const QDateTime& start, const QString& cycle, int k)
{
    const QDateTime from = CycleSteps::nthBillDate(start, cycle, k);
    // Four steps see every shortened day come back (a yearly series on
    // February 29 needs four years).
    for (int step = 1; step <= 4; ++step)
        if (CycleSteps::nthBillDate(from, cycle, step) != CycleSteps::nthBillDate(start, cycle, k + step))
            return false;
    return true;
}

// The most single records made for the shortened days before the rest of a
// series: more than any calendar needs, so the search ends.
constexpr int kMostShortenedDays = 12;

// The records that carry a series on after the paid due date `dueDate` (its
// next due date `after`) to `oldEnd`, in due-date order: a single record for
// each due date that a month's end cut short, then a new series that keeps
// the series' own due dates.
QList<BillRule*> restOfSeries(const BillSeriesEdits& series, const BillRule* record, const QDateTime& dueDate,
                              const QDateTime& after, const QDateTime& oldEnd)
{
    QList<BillRule*> rest;
    const QDateTime start = record->startDate();
    const QString cycle = record->cycle();
    int next = CycleSteps::firstBillIndexFrom(start, cycle, dueDate.date()) + 1;
    if (CycleSteps::nthBillDate(start, cycle, next) != after)
        next = -1; // a due date off the series' own: go on from the next step
    QDateTime from = after;
    for (int shortened = 0; next >= 0 && shortened < kMostShortenedDays; ++shortened, ++next) {
        if (keepsDueDates(start, cycle, next))
            break;
        from = CycleSteps::nthBillDate(start, cycle, next);
        if (!BillSeriesEdits::onOrBefore(from, oldEnd))
            return rest;
        BillRule* single = series.copyFrom(from, QDateTime());
        single->setIsRule(false);
        rest.append(single);
        from = CycleSteps::nthBillDate(start, cycle, next + 1);
    }
    // A series with no due date left is not made: it would start after its end.
    if (BillSeriesEdits::onOrBefore(from, oldEnd))
        rest.append(series.copyFrom(from, oldEnd));
    return rest;
}

} // namespace

namespace BillPaymentRecords {

BillRule* recordForOccurrence(Context& context, BillRule* record, const QDateTime& dueDate)
{
    const BillSeriesEdits series(context, record, dueDate, BillValues{});
    if (!series.isSeries())
        return record;

    // Read before the record changes.
    const QDateTime oldEnd = record->endDate();
    const QDateTime after = series.dueDateAfter();
    BillRule* follower = record->childBillRule();
    const QList<BillRule*> rest = restOfSeries(series, record, dueDate, after, oldEnd);

    BillRule* paid = record;
    if (series.isFirstOccurrence()) {
        record->setStartDate(dueDate);
        record->setEndDate(after);
    } else {
        const QDateTime before = series.dueDateBefore();
        paid = series.copyFrom(dueDate, QDateTime());
        record->setEndDate(before);
        record->setChildBillRule(paid);
    }
    paid->setIsRule(false);
    // The chain stays whole, in due-date order: the paid record, the rest,
    // then the records that followed the series.
    BillRule* last = paid;
    for (BillRule* piece : rest) {
        last->setChildBillRule(piece);
        last = piece;
    }
    last->setChildBillRule(follower);
    return paid;
}

void addPayment(BillRule* paidRecord, Transaction* payment, Money amount, const QDateTime& paidDate)
{
    paidRecord->addTransactionObject(payment);
    paidRecord->setIsRule(false);
    paidRecord->setAmountPaid((Money::fromAmount(paidRecord->amountPaid()) + amount).toAmount());
    paidRecord->setHasPaid(true);
    paidRecord->setPaidDate(paidDate);
}

} // namespace BillPaymentRecords
