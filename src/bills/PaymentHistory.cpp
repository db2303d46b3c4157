/*
 * Turns one bill record and its payments into the texts and flags that a payment history screen
 * shows. It keeps no figures of its own: each call reads the record again and formats through the
 * given ZVNormalClass. Both objects are only borrowed and must outlive this one, and the record
 * must not be null.
 */
#include "bills/PaymentHistory.h"

#include <QLocale>

#include <algorithm>

#include "bills/BillPayForm.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Transaction.h"
#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"

namespace {

QString nameOf(const Accounts* account)
{
    return account ? account->accName() : QString();
}

QString accountText(const Transaction* payment)
{
    const QString type = payment->transactionType();
    if (type == QLatin1String("expense"))
        return nameOf(payment->expenseAccount());
    if (type == QLatin1String("income"))
        return nameOf(payment->incomeAccount());
    // A transfer names its receiving account, which is held as the income account. An unknown type
    // gives an empty text.
    if (type == QLatin1String("transfer"))
        return QStringLiteral("XFER To %1").arg(nameOf(payment->incomeAccount()));
    return QString();
}

} // namespace

PaymentHistory::PaymentHistory(const ZVNormalClass& zvnc, const BillRule* record)
    : m_zvnc(zvnc)
    , m_record(record)
{
}

QString PaymentHistory::title() const
{
    if (m_record->billType() == QLatin1String("transfer"))
        return QStringLiteral("%1 -> %2").arg(nameOf(m_record->fromAccount()), nameOf(m_record->toAccount()));
    return m_record->name();
}

bool PaymentHistory::anythingPaid() const
{
    return Money::fromAmount(m_record->amountPaid()).isPositive();
}

bool PaymentHistory::showsPay() const
{
    // A record without payments offers Pay even when nothing is left, for instance with an amount
    // due of zero.
    return !m_record->hasPaid() || BillPayForm::leftToPay(m_record).isPositive();
}

QString PaymentHistory::dueText() const
{
    return m_zvnc.formatterString(Money::fromAmount(m_record->amountDue()));
}

QString PaymentHistory::paidText() const
{
    return m_zvnc.formatterString(anythingPaid() ? Money::fromAmount(m_record->amountPaid()) : Money());
}

QString PaymentHistory::leftText() const
{
    const Money left = BillPayForm::leftToPay(m_record);
    // With 100 due and 120 paid, what is left is -20 and this shows zero, while signedLeftText
    // keeps the -20.
    return m_zvnc.formatterString(left.isNegative() ? Money() : left);
}

QString PaymentHistory::signedLeftText() const
{
    return m_zvnc.formatterString(BillPayForm::leftToPay(m_record));
}

bool PaymentHistory::leftIsRed() const
{
    return anythingPaid();
}

QList<PaymentHistory::Row> PaymentHistory::rows() const
{
    QList<Transaction*> payments = m_record->transaction().toList();
    // The sort is stable, so payments with the same date and time keep the order in which the
    // record listed them.
    std::stable_sort(payments.begin(), payments.end(),
                     [](const Transaction* a, const Transaction* b) { return a->dateTime() < b->dateTime(); });
    QList<Row> rows;
    for (Transaction* payment : payments)
        rows.append({payment, accountText(payment), m_zvnc.formatterString(Money::fromAmount(payment->amount())),
                     MediumDateStyle::rowDate(payment->dateTime())});
    return rows;
}
