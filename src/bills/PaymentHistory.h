#pragma once

#include <QList>
#include <QString>

class BillRule;
class Transaction;
class ZVNormalClass;

// The payment history of one paid occurrence without its widgets: the title,
// the due, paid and left figures, whether a further payment is offered, and
// one row per payment. Read afresh each time the screen shows.
class PaymentHistory
{
public:
    PaymentHistory(const ZVNormalClass& zvnc, const BillRule* record);

    // The bill's name; a transfer's two accounts, "From -> To".
    QString title() const;
    // Offered while something is left to pay, and for a record without payments.
    bool showsPay() const;

    QString dueText() const;
    QString paidText() const;
    // The phone's Left: never below nothing; red once anything is paid.
    QString leftText() const;
    bool leftIsRed() const;
    // The tablet's Left: what is due less what is paid, below nothing once
    // more than the amount due is paid ("- $20.00"); its colour stays.
    QString signedLeftText() const;

    struct Row
    {
        Transaction* payment = nullptr;
        QString account; // the account paid from or into; "XFER To <account>"
        QString amount;
        QString date;    // its row date (MediumDateStyle::rowDate)
    };
    // The record's payments, oldest first.
    QList<Row> rows() const;

private:
    bool anythingPaid() const;

    const ZVNormalClass& m_zvnc;
    const BillRule* m_record;
};
