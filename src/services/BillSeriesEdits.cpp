/*
 * Rewrites bill records when one occurrence, the dates from it onward or the whole bill is edited
 * or deleted. An operation cuts a series by finding the due date's place in it, making new records
 * for the stretches split off, and shortening, rewriting or deleting the original. Copies read the
 * record as it stands, so making them before or after the form is written decides whether they
 * carry the old or the new values.
 */
#include "services/BillSeriesEdits.h"

#include <QSet>

#include "model/BillRule.h"
#include "model/Transaction.h"
#include "services/CycleSteps.h"
#include "services/DateRanges.h"
#include "store/Context.h"

namespace {

const QString kOnlyOnce = QStringLiteral("Only Once");

} // namespace

bool BillValues::isRule() const
{
    return cycle != kOnlyOnce;
}

// The form's values are copied, but the context and the record are only referred to and must
// outlive this object.
BillSeriesEdits::BillSeriesEdits(Context& context, BillRule* record, const QDateTime& dueDate,
                                 const BillValues& values)
    : m_context(context), m_record(record), m_dueDate(dueDate), m_values(values)
{
}

BillRule* BillSeriesEdits::insertBill(Context& context, const QString& billType, const BillValues& values)
{
    BillRule* bill = context.insert<BillRule>();
    // The type is set before the write, which chooses the account fields by it. The temporary
    // object serves only for its writer; the due date given to it plays no part there.
    bill->setBillType(billType);
    BillSeriesEdits(context, bill, values.startDate, values).write(bill, true);
    bill->setIsRule(values.isRule());
    bill->setHasPaid(false);
    return bill;
}

// ---- the operations --------------------------------------------------------

void BillSeriesEdits::editBill()
{
    // Only the first occurrence may move the start: a later occurrence's due
    // date written there would drop the series' earlier dates.
    const bool first = isFirstOccurrence();
    writeShared(m_record);
    if (first)
        m_record->setStartDate(m_values.startDate);
    m_record->setEndDate(m_values.endDate);
    // A record cut out of a series for one occurrence stays one occurrence;
    // as a series it would list the dates of the records after it again.
    m_record->setIsRule(m_record->isRule() && m_values.isRule());
    for (BillRule* follower : followersOf(m_record))
        writeShared(follower);
}

// A record with neighbours on both sides is lifted out and the neighbours are joined; otherwise a
// paid record keeps its date and gets a new chain after it, and an unpaid one becomes an unlinked
// series.
void BillSeriesEdits::editBillForCycle()
{
    BillRule* previous = m_record->parentBillRule();
    BillRule* next = m_record->childBillRule();
    if (previous && next) {
        previous->setChildBillRule(next);
        takeOutOfChain(m_record);
        write(m_record, true);
        m_record->setIsRule(true);
        return;
    }
    if (m_record->hasPaid()) {
        // The paid record stays the paid occurrence; the series goes on after
        // it, linked in due-date order, on the paid date's day of the month.
        write(m_record, true);
        // Ending on its own start leaves the paid record one date. That date is index 0 of the
        // cycle, so the pieces begin at index 1; as copyFrom runs after the write, they carry the
        // form's values.
        m_record->setEndDate(m_values.startDate);
        m_record->setIsRule(false);
        BillRule* last = m_record;
        for (BillRule* piece : piecesFrom(m_values.startDate, m_values.cycle, 1, m_values.endDate,
                                          [this](const QDateTime& start, const QDateTime& end) {
                                              return copyFrom(start, end);
                                          })) {
            last->setChildBillRule(piece);
            last = piece;
        }
        return;
    }
    takeOutOfChain(m_record);
    write(m_record, true);
    m_record->setIsRule(true);
}

void BillSeriesEdits::editBillOnly()
{
    // Both copies are made while the record still holds its old values. For a monthly series from
    // 10 Jan to 10 Jun edited at 10 Mar, one copy runs 10 Apr to 10 Jun, the other 10 Jan to 10
    // Feb, and the record becomes the single March bill.
    if (isSeries()) {
        // The rest of the series keeps the old values around the occurrence.
        restAfterDueDate(m_record->endDate());
        if (!isFirstOccurrence())
            copyFrom(m_record->startDate(), dueDateBefore());
    }
    takeOutOfChain(m_record);
    write(m_record, true);
    m_record->setIsRule(false);
}

void BillSeriesEdits::editBillForFuture()
{
    if (!isSeries() && m_record->hasPaid()) {
        // A paid occurrence: the rest of the bill is the chain the payment
        // left after it, which takes the new values; a new series here would
        // list those dates twice. The paid record stays one occurrence and
        // keeps its end.
        writeShared(m_record);
        m_record->setStartDate(m_values.startDate);
        m_record->setIsRule(false);
        for (BillRule* follower : followersOf(m_record))
            writeShared(follower);
        return;
    }
    // With the links cut first, editBill finds no followers, so editing from the first occurrence
    // changes this record alone.
    takeOutOfChain(m_record);
    if (isFirstOccurrence()) {
        editBill();
        return;
    }
    const auto withFormValues = [this](const QDateTime& start, const QDateTime& end) {
        BillRule* future = m_context.insert<BillRule>();
        future->setBillType(m_record->billType());
        write(future, true);
        future->setStartDate(start);
        future->setEndDate(end);
        future->setHasPaid(false);
        future->setIsRule(m_values.isRule());
        return future;
    };
    // The same cycle from the same due date goes on with the series' own
    // days of the month; a new cycle or first date starts a series of its own.
    const int index = dueDateIndex();
    // A monthly series on the 31st, edited at its 28 Feb date, goes on to 31 Mar; a series started
    // anew from 28 Feb would stay on the 28th.
    if (index >= 0 && m_values.cycle == m_record->cycle()
        && DateRanges::compareDays(m_values.startDate, m_dueDate) == 0)
        piecesFrom(m_record->startDate(), m_record->cycle(), index, m_values.endDate, withFormValues);
    else
        withFormValues(m_values.startDate, m_values.endDate);
    // The record keeps its old values for the earlier dates: a monthly series on the 10th, cut at
    // 10 Mar, now ends on 10 Feb.
    m_record->setEndDate(dueDateBefore());
}

void BillSeriesEdits::deleteBillRule()
{
    BillRule* previous = m_record->parentBillRule();
    BillRule* next = m_record->childBillRule();
    if (previous && next)
        previous->setChildBillRule(next);
    deleteKeepingPayments(m_record);
}

void BillSeriesEdits::deleteBillOnly()
{
    // Index 1 is the second due date. A monthly series from 10 Jan that ends on 31 Jan has 10 Feb
    // there, past the end, so the record holds one date and is deleted whole.
    const bool single = !isSeries() || !onOrBefore(CycleSteps::nthBillDate(m_record->startDate(), m_record->cycle(), 1),
                                                   m_record->endDate());
    if (single) {
        deleteKeepingPayments(m_record);
        return;
    }
    restAfterDueDate(m_record->endDate());
    if (isFirstOccurrence()) {
        // Nothing of the record would be left: the copy is the whole series.
        deleteKeepingPayments(m_record);
        return;
    }
    m_record->setEndDate(dueDateBefore());
    m_record->setChildBillRule(nullptr);
}

void BillSeriesEdits::deleteBillFuture()
{
    // followersOf returns a finished list, so deleting a record cannot break the walk along the
    // links.
    for (BillRule* follower : followersOf(m_record))
        deleteKeepingPayments(follower);
    m_record->setChildBillRule(nullptr);
    if (isFirstOccurrence() && m_record->isRule()) {
        deleteKeepingPayments(m_record);
        return;
    }
    // An unpaid series cut at a later date survives up to the due date before it. A single or paid
    // record has no earlier dates to keep and is deleted below.
    m_record->setEndDate(dueDateBefore());
    if (!m_record->isRule() || m_record->hasPaid())
        deleteKeepingPayments(m_record);
}

QList<BillRule*> BillSeriesEdits::followersOf(const BillRule* record)
{
    QList<BillRule*> followers;
    // The set starts with the record itself, so a chain from A to B and back to A yields B alone.
    QSet<const BillRule*> seen{record};
    for (BillRule* next = record->childBillRule(); next && !seen.contains(next); next = next->childBillRule()) {
        seen.insert(next);
        followers.append(next);
    }
    return followers;
}

// ---- helpers ---------------------------------------------------------------

bool BillSeriesEdits::isSeries() const
{
    return m_record->isRule() && !m_record->hasPaid() && CycleSteps::hasBillStep(m_record->cycle());
}

bool BillSeriesEdits::isFirstOccurrence() const
{
    return DateRanges::compareDays(m_dueDate, m_record->startDate()) <= 0;
}

QDateTime BillSeriesEdits::dueDateAfter() const
{
    // Counting from the start keeps the day: from 31 Jan, index 1 falls at the end of February and
    // index 2 on 31 Mar. The step from the due date itself is for one that is not among the
    // record's dates.
    if (const int n = dueDateIndex(); n >= 0)
        return CycleSteps::nthBillDate(m_record->startDate(), m_record->cycle(), n + 1);
    return CycleSteps::nextBillDate(m_dueDate, m_record->cycle());
}

QDateTime BillSeriesEdits::dueDateBefore() const
{
    // Index 0 has no due date before it, so the step back is taken from the due date and lands
    // before the start.
    if (const int n = dueDateIndex(); n > 0)
        return CycleSteps::nthBillDate(m_record->startDate(), m_record->cycle(), n - 1);
    return CycleSteps::previousBillDate(m_dueDate, m_record->cycle());
}

bool BillSeriesEdits::onOrBefore(const QDateTime& date, const QDateTime& end)
{
    return DateRanges::compareDays(date, end) <= 0;
}

// Payments and chain links are not copied, so the new record starts unpaid and unlinked whatever
// the state of the original.
BillRule* BillSeriesEdits::copyFrom(const QDateTime& start, const QDateTime& end) const
{
    BillRule* copy = m_context.insert<BillRule>();
    copy->setBillType(m_record->billType());
    copy->setName(m_record->name());
    copy->setAmountDue(m_record->amountDue());
    copy->setCycle(m_record->cycle());
    copy->setRemind(m_record->remind());
    copy->setNotes(m_record->notes());
    copy->setPayees(m_record->payees());
    copy->setCategory(m_record->category());
    copy->setFromAccount(m_record->fromAccount());
    copy->setToAccount(m_record->toAccount());
    copy->setStartDate(start);
    copy->setEndDate(end);
    copy->setIsRule(true);
    copy->setHasPaid(false);
    return copy;
}

QList<BillRule*> BillSeriesEdits::restAfterDueDate(const QDateTime& end) const
{
    const auto copy = [this](const QDateTime& start, const QDateTime& stretchEnd) { return copyFrom(start, stretchEnd); };
    const QString cycle = m_record->cycle();
    if (const int index = dueDateIndex(); index >= 0)
        return piecesFrom(m_record->startDate(), cycle, index + 1, end, copy);
    // A due date off the series' own: the rest goes on from it.
    return piecesFrom(m_dueDate, cycle, 1, end, copy);
}

int BillSeriesEdits::dueDateIndex() const
{
    const QString cycle = m_record->cycle();
    const QDateTime start = m_record->startDate();
    if (!CycleSteps::hasBillStep(cycle))
        return -1;
    // The lookup gives only a candidate, so its date is compared with the due date. In a monthly
    // series from 10 Jan, 10 Mar gives 2, while 12 Mar matches nothing and gives -1.
    const int n = CycleSteps::firstBillIndexFrom(start, cycle, m_dueDate.date());
    return CycleSteps::nthBillDate(start, cycle, n).date() == m_dueDate.date() ? n : -1;
}

template <class Make>
QList<BillRule*> BillSeriesEdits::piecesFrom(const QDateTime& anchor, const QString& cycle, int n,
                                             const QDateTime& end, Make make) const
{
    QList<BillRule*> pieces;
    for (const CycleSteps::BillStretch& stretch : CycleSteps::billStretchesFrom(anchor, cycle, n, end)) {
        // A lone date gets no end date; other stretches run to the common end. The kind is
        // corrected after the make call because both makers set it themselves.
        BillRule* piece = make(stretch.start, stretch.alone ? QDateTime() : end);
        if (stretch.alone)
            piece->setIsRule(false);
        pieces.append(piece);
    }
    return pieces;
}

void BillSeriesEdits::write(BillRule* record, bool withDates) const
{
    writeShared(record);
    if (withDates) {
        record->setStartDate(m_values.startDate);
        record->setEndDate(m_values.endDate);
    }
}

// The record's type must be set by now. An account field that the type does not use keeps its
// former content.
void BillSeriesEdits::writeShared(BillRule* record) const
{
    record->setName(m_values.name);
    record->setAmountDue(m_values.amountDue.toAmount());
    record->setCycle(m_values.cycle);
    record->setRemind(m_values.remind);
    record->setNotes(m_values.notes);
    record->setPayees(m_values.payees);
    record->setCategory(m_values.category);
    // The account by the record's kind.
    const QString type = record->billType();
    if (type == QLatin1String("transfer")) {
        record->setFromAccount(m_values.fromAccount);
        record->setToAccount(m_values.toAccount);
    } else if (type == QLatin1String("income")) {
        record->setFromAccount(m_values.account);
    } else {
        record->setToAccount(m_values.account);
    }
}

void BillSeriesEdits::takeOutOfChain(BillRule* record) const
{
    record->setParentBillRule(nullptr);
    record->setChildBillRule(nullptr);
}

void BillSeriesEdits::deleteKeepingPayments(BillRule* record) const
{
    // Payments are detached before the record is deleted, so they stay behind. The loop runs over
    // a list taken beforehand, as each removal changes the relation being read.
    for (Transaction* payment : record->transaction().toList())
        record->removeTransactionObject(payment);
    m_context.deleteObject(record);
}
