#pragma once

#include <QDateTime>
#include <QString>

#include "screens/SaveOutcome.h"
#include "services/Money.h"

class AccountType;
class Accounts;
class Session;

// The account editor without its widgets, shared by the phone's
// AccountEditViewController and the tablet's ipad_AccountEditViewController:
// the draft, its validation with the alert texts, the save (inside the
// caller's action) and the phone's delete (one unit of work). Nothing reaches
// the record before Save, and a refused or failed save leaves the draft as the
// user typed it.
//
//   AccountForm form(session, AccountForm::Device::Phone);
//   form.typeOftodo = "EDIT"; form.accounts = account;   // set by the opener
//   form.fill();                                         // once, when the view loads
//   const SaveOutcome outcome = session.actions.save(form.validate(), [&] { return form.save(); });
//   if (outcome.closesEditor()) ... close; otherwise the editor stays open (the runner reported it)
class AccountForm
{
public:
    enum class Device { Phone, Tablet };

    // Modes (typeOftodo).
    static const QString kAdd, kEdit, kIpadAdd, kIpadEdit, kIpadPayAdd;
    static const QString kDefaultTypeName; // "Checking"

    AccountForm(Session& session, Device device);

    Device device() const { return m_device; }

    // --- Set by the opener.
    QString typeOftodo = kAdd;
    // The account to edit; none: Save inserts a new one. The tablet's pay
    // screen hands over none either: its account exists only once saved.
    Accounts* accounts = nullptr;

    // --- The draft, filled by fill() and changed by the controls.
    QString name;
    Money accAmount;            // as entered; the phone shows it with the chosen sign, the tablet its size
    bool negative = false;      // the − button is selected: the one sign, applied on Save
    QDateTime startDate;        // the wheel's date
    AccountType* accountType = nullptr;
    bool reconcile = true;      // phone only
    bool autoClear = true;
    int accountCount = 0;       // accounts in the store when the phone editor was last shown

    // Fills the draft from the record, or with a new account's values (the
    // type "Checking", else the first type by name, else none).
    void fill();
    // The phone counts the accounts each time its editor is shown: a new
    // account sorts last.
    void countAccounts();

    bool isEditMode() const { return typeOftodo == kEdit || typeOftodo == kIpadEdit; }
    QString title() const;
    // The start date row: "Today", or its row date (MediumDateStyle::rowDate).
    QString startDateText() const;
    // The chosen type's name; empty without one (or when it was deleted).
    QString typeName() const;
    // The sign buttons, and "-" or "+" typed into the amount; a sign chosen
    // before any digit is kept.
    void selectSign(bool negative);
    // The amount the field reads as: its size, with the chosen sign.
    void takeTypedAmount(Money typed);

    // The alert text of the first check that fails, or empty.
    QString validate() const;
    // Writes the draft into the record (inserted when there is none) inside
    // the caller's action; the account is the form's once that is saved. An
    // account deleted meanwhile is refused by the store, and the action with it.
    SaveOutcome save();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();

    // Phone, edit mode: the question before deleting, and the delete with
    // everything that hangs on the account.
    QString deleteQuestion() const;
    bool deleteAccount();
    // Deletes an account with its transactions and bills, as one unit of work.
    static bool deleteAccount(Session& session, Accounts* account);

    // The start date as stored: the phone keeps 00:00:01, the tablet 00:00:00.
    QDateTime storedStartDate() const;

private:
    AccountType* defaultType() const;

    Session& m_session;
    Device m_device;
};
