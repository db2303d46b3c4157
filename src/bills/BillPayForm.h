#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "screens/SaveOutcome.h"
#include "services/BillItemClass.h"
#include "services/Money.h"

class Accounts;
class BillRule;
class Session;

// The pay screen without its widgets, for either device: one payment (or
// receipt) of one occurrence of a bill, full or partial. Saving inserts the
// payment's transaction, cuts a series at the paid due date and adds the
// amount to the paid record, all inside the caller's action: a failed save
// leaves the store as it was and the form as typed.
//
//   BillPayForm form(session);
//   form.billItem = occurrence;
//   form.fill();                        // when the screen loads
//   form.readAccounts();                // each time it shows
//   ... form.amountNum, form.accounts, form.payDate from the inputs ...
//   if (!session.actions.save(form.validate(), [&] { return form.save(); }).closesEditor())
//       ... stay open (the session's runner reported it)
class BillPayForm
{
public:
    explicit BillPayForm(Session& session);

    // --- Set by the opener
    std::optional<BillItemClass> billItem;

    // --- The inputs
    Accounts* accounts = nullptr;
    Money amountNum;
    QDateTime payDate;
    // The tablet's memo: when set, the payment's notes, whatever the kind of
    // bill. Unset, a bill's or an income reminder's payment reads "Payment of
    // <name>" and a transfer's has no notes.
    std::optional<QString> memo;

    // --- Read when the screen loads
    Money due;
    Money paid;
    Money leftPaid; // negative once more than the amount due is paid

    // Every account by name, and their names: the rows of the account wheel.
    QList<Accounts*> accountList;
    QStringList pickerViewList;

    BillRule* bill() const;
    // "Pay Bill" for a bill, "Got Paid" for an income reminder or a transfer.
    QString title() const;
    // An income reminder's money arrives in its own account: no choice.
    bool accountIsFixed() const;

    // The figures, the date (now) and an income reminder's own account.
    void fill();
    // Reads the accounts anew; the chosen one stays chosen.
    void readAccounts();
    // The first account of the wheel when none is chosen yet; false when
    // nothing changed.
    bool chooseFirstAccountIfNone();
    // A row of the account wheel.
    void chooseAccountAt(int row);
    // Pay in full: the amount left (never below nothing).
    void payInFull();

    // The Pay button's test: an amount above nothing and an account.
    bool canPay() const;
    // The alert message, or "" when the payment can be saved.
    QString validate() const;
    // Records the payment inside the caller's action; Refused, writing
    // nothing, when the form cannot pay.
    SaveOutcome save();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();
    // The record that holds the payment once it is saved.
    BillRule* paidRecord = nullptr;

    // What is left to pay of `record`: the amount due less what is paid.
    static Money leftToPay(const BillRule* record);
    // The payment's memo: the name as typed, whatever it holds.
    static QString paymentNotes(const QString& billName);
    // What the tablet's memo field starts with: the memo of a bill's or an
    // income reminder's payment, nothing for a transfer.
    QString suggestedMemo() const;

private:
    Session& m_session;
};
