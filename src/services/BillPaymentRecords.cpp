#include "services/BillPaymentRecords.h"

#include "model/BillRule.h"
#include "model/Transaction.h"
#include "services/BillSeriesEdits.h"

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
    // A series with no due date left after the paid one is not made: it would
    // start after its end.
    BillRule* rest = BillSeriesEdits::onOrBefore(after, oldEnd) ? series.copyFrom(after, oldEnd) : nullptr;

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
    // The chain stays whole: the records that followed the series come after
    // its last piece.
    if (rest) {
        rest->setChildBillRule(follower);
        paid->setChildBillRule(rest);
    } else {
        paid->setChildBillRule(follower);
    }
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
