/*
 * Tells how one due date of a bill stands: the payment state comes from the record's amounts,
 * lateness from comparing calendar days, and the icon methods turn the two into a file name. The
 * amounts and type are read from the record at each call, so the answers follow its changes and
 * the record must outlive the item.
 */
#include "services/BillItemClass.h"

#include "model/BillRule.h"
#include "model/Transaction.h"
#include "services/DateRanges.h"
#include "services/Money.h"

namespace {

bool isTransfer(const BillRule* bill) { return bill->billType() == QLatin1String("transfer"); }

} // namespace

BillItemClass::BillItemClass(BillRule* billRule, const QDateTime& dueDate)
    : dueDate(dueDate)
    , billRule(billRule)
{
    // The list is filled once, here; a payment added to the record later changes payment() but not
    // this list.
    if (!billRule->isRule())
        transactions = billRule->transaction().toList();
}

BillPayment BillItemClass::payment() const
{
    // Zero is tested first, so a bill of amount 0 with nothing paid is unpaid. Of 100 due, 30 paid
    // is partly paid, 100 or 120 is paid.
    const Money paid = Money::fromAmount(billRule->amountPaid());
    if (paid.isZero())
        return BillPayment::Unpaid;
    return paid < Money::fromAmount(billRule->amountDue()) ? BillPayment::PartlyPaid : BillPayment::Paid;
}

bool BillItemClass::isOverdue(const QDateTime& now) const
{
    return DateRanges::compareDays(dueDate, now) < 0;
}

QString BillItemClass::phoneStateIcon(const QDateTime& now) const
{
    if (isTransfer(billRule))
        return QString();
    const bool overdue = isOverdue(now);
    switch (payment()) {
    case BillPayment::Unpaid:
        return overdue ? QStringLiteral("overdue_unpaid.png") : QStringLiteral("due_unpaid.png");
    case BillPayment::PartlyPaid:
        return overdue ? QStringLiteral("overdue_halfpaid.png") : QStringLiteral("due_halfpaid.png");
    case BillPayment::Paid:
        // A paid expense due in the past reads as settled; a received income
        // due in the past keeps the overdue mark on the phone.
        if (overdue && billRule->billType() == QLatin1String("income"))
            return QStringLiteral("overdue_paid.png");
        return QStringLiteral("due_paid.png");
    }
    return QString();
}

QString BillItemClass::tabletStateIcon(const QDateTime& now) const
{
    if (isTransfer(billRule))
        return QString();
    switch (payment()) {
    case BillPayment::Unpaid:
        return isOverdue(now) ? QStringLiteral("overdue_unpaid_pad.png") : QStringLiteral("due_unpaid_pad.png");
    // On the tablet lateness shows only while nothing is paid.
    case BillPayment::PartlyPaid:
        return QStringLiteral("due_halfpaid_pad.png");
    case BillPayment::Paid:
        return QStringLiteral("due_paid_pad.png");
    }
    return QString();
}
