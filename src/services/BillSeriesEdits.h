#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/Money.h"

class Accounts;
class BillRule;
class Category;
class Context;
class Payee;

// What the bill editor writes into a record: the texts and choices of its form.
struct BillValues
{
    QString name;
    Money amountDue;
    QDateTime startDate;
    QDateTime endDate; // invalid: no end date
    QString cycle;
    QString remind;
    QString notes;
    Payee* payees = nullptr;
    Category* category = nullptr;
    // The account of an expense (stored as its `toAccount`) or an income
    // (stored as its `fromAccount`); a transfer's two accounts.
    Accounts* account = nullptr;
    Accounts* fromAccount = nullptr;
    Accounts* toAccount = nullptr;

    // A repeating cycle makes a series record.
    bool isRule() const;
};

// The edits and deletes of one occurrence, of an occurrence and the rest of
// its series, and of a whole bill, over the chain of bill records.
//
// A repeating bill is a series record expanded into due dates on the fly; a
// paid occurrence, or one edited on its own, is a record of its own. Changing
// one occurrence therefore cuts a record at the occurrence's due date `d` and
// rewrites the pieces so that their stretches of due dates stay apart: every
// due date is listed once.
//
// Every operation changes records inside the caller's unit of work and never
// saves. Payments always survive: a deleted record's transactions stay in
// their accounts, without a bill.
class BillSeriesEdits
{
public:
    // `record` is the edited record, `dueDate` the occurrence's due date (one
    // of the record's due dates), `values` the validated form.
    BillSeriesEdits(Context& context, BillRule* record, const QDateTime& dueDate, const BillValues& values);

    // A new bill of `billType` ("expense", "income", "transfer"), nothing paid
    // and no links.
    static BillRule* insertBill(Context& context, const QString& billType, const BillValues& values);

    // The record and every record after it take the form's values. A later
    // occurrence's due date never becomes the series' start, and the form's end
    // date stays with the record itself; the records after it keep their
    // dates, kind and payments.
    void editBill();
    // A one-time bill given a repeating cycle becomes a series; a paid one
    // stays the paid occurrence and is followed by a linked series.
    void editBillForCycle();
    // The occurrence alone takes the form's values; the rest of the series
    // keeps its old values around it.
    void editBillOnly();
    // The occurrence and the rest of the record take the form's values; a paid
    // occurrence passes them on to the records linked after it.
    void editBillForFuture();
    // Deletes a one-time bill.
    void deleteBillRule();
    // Deletes the occurrence alone.
    void deleteBillOnly();
    // Deletes the occurrence and everything after it.
    void deleteBillFuture();

    // The records linked after `record`, in chain order (a damaged chain that
    // loops ends at its first repeat).
    static QList<BillRule*> followersOf(const BillRule* record);

    // The pieces of a cut, shared with the payment's cut.
    // Expanded as a series (not a single occurrence): the generator's rule.
    bool isSeries() const;
    bool isFirstOccurrence() const;
    // The record's own due dates next to `d`: a series on the 31st keeps its day.
    QDateTime dueDateAfter() const;
    QDateTime dueDateBefore() const;
    // `date` falls on or before `end`'s day; a missing end is later than all.
    static bool onOrBefore(const QDateTime& date, const QDateTime& end);
    // A new unpaid series record of the record's bill over [start, end].
    BillRule* copyFrom(const QDateTime& start, const QDateTime& end) const;
    // The unlinked records, with the record's values as they are, that list
    // its due dates after `d` up to `end`, in due-date order: each keeps the
    // series' own day of the month (CycleSteps::billStretchesFrom).
    QList<BillRule*> restAfterDueDate(const QDateTime& end) const;

private:
    // `d`'s place among the record's due dates; -1 when it is none of them.
    int dueDateIndex() const;
    // One record per stretch of the series anchored at `anchor` from its
    // `n`-th due date to `end`, each made by `make(start, end)` and marked
    // as a single occurrence where the stretch lists one date alone.
    template <class Make>
    QList<BillRule*> piecesFrom(const QDateTime& anchor, const QString& cycle, int n, const QDateTime& end,
                                Make make) const;

    void write(BillRule* record, bool withDates) const;
    void writeShared(BillRule* record) const;
    void takeOutOfChain(BillRule* record) const;
    void deleteKeepingPayments(BillRule* record) const;

    Context& m_context;
    BillRule* m_record;
    QDateTime m_dueDate;
    BillValues m_values;
};
