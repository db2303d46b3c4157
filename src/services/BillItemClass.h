#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class BillRule;
class Transaction;

// How much of an occurrence's amount due has been paid.
enum class BillPayment { Unpaid, PartlyPaid, Paid };

// One occurrence of a bill: a due date of one bill record. Held in memory only
// and rebuilt by every run of the occurrence generator; amounts, type, name
// and payments come from the record.
class BillItemClass
{
public:
    BillItemClass(BillRule* billRule, const QDateTime& dueDate);

    QDateTime dueDate;
    BillRule* billRule = nullptr;
    // The record's payments for a record that stands for this one occurrence;
    // empty for an occurrence of a series.
    QList<Transaction*> transactions;

    // Unpaid when nothing is paid; paid once the amount paid reaches the amount due.
    BillPayment payment() const;
    // Due on a day before `now`'s; an occurrence due today is not overdue.
    bool isOverdue(const QDateTime& now) const;

    // The state icon of the phone's and the tablet's rows; none ("") for a transfer.
    QString phoneStateIcon(const QDateTime& now) const;
    QString tabletStateIcon(const QDateTime& now) const;
};
