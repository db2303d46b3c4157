/*
 * Cuts a bill series around the due date being paid and books the payment on the piece cut out;
 * recordForOccurrence() comes first and returns the record to hand to addPayment(). With due dates
 * on the 1st, 8th, 15th and 22nd, paying the 15th leaves the old record ending on the 8th, a new
 * record for the 15th and the rest from the 22nd.
 */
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
    const QList<BillRule*> rest = series.restAfterDueDate(oldEnd);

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
    // No longer a rule, it is due once, on its start date, whatever end it was given above.
    paid->setIsRule(false);
    // The chain stays whole, in due-date order: the paid record, the rest,
    // then the records that followed the series.
    BillRule* last = paid;
    for (BillRule* piece : rest) {
        last->setChildBillRule(piece);
        last = piece;
    }
    // With no rest, this links the paid record itself to the follower.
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
