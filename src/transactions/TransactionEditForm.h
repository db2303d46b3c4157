#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "screens/SaveOutcome.h"
#include "services/Money.h"
#include "transactions/SplitCategoryMemory.h"

class Accounts;
class Category;
class Context;
class Payee;
class Session;
class Transaction;

// The transaction editor without its widgets, shared by the phone and the
// tablet editor: the draft being edited, the rows each mode shows and what
// they read, the wheels' choices, the type switch, the split memory, the
// tablet's payee memory, the validation with its alert texts and the save.
//
//   TransactionEditForm form(session, TransactionEditForm::Device::Phone);
//   form.setTransactionToEdit(t, "EDIT");      // or set the fields of a mode
//   form.fill();                               // once, when the screen loads
//   form.rows();                               // captions of the rows shown
//   const SaveOutcome outcome = session.actions.save(form.validate(), [&] { return form.save(); });
//   if (outcome.closesEditor()) ... close; otherwise the form keeps what was typed
//
// Pickers and the split editor write their choices into the public fields
// (named as the screens' properties) and the screen then reloads its rows.
class TransactionEditForm : public SplitCategoryMemory
{
public:
    enum class Device { Phone, Tablet };
    enum Type { Expense = 0, Income = 1, Transfer = 2 };
    // Which account the account wheel sets (accountFormPickType).
    enum AccountSlot { AccountOfEntry = 0, FromAccount = 1, ToAccount = 2 };

    // Row captions; a tap is dispatched on them.
    static const QString kAccountRow, kFromAccountRow, kToAccountRow, kDateRow, kPayeeRow, kNoteRow, kCategoryRow,
        kAmountRow, kTypeRow, kImageRow, kRecurringRow, kClearRow;
    // Modes (typeOftodo).
    static const QString kAdd, kEdit, kQuickAdd, kIpadEdit, kIpadSearchEdit;
    static const QString kSplitText; // the Category row of a split
    static const QString kNotSure;   // the Category row without a category
    static const QString kNone;      // the Payee row without a payee

    // The 14 recurrence names in wheel order, "No Recurring" first.
    static const QStringList& cycleTypeArray();

    TransactionEditForm(Session& session, Device device);
    Session& session() const { return m_session; }

    Device device() const { return m_device; }

    // --- Set by the opener (and by the pickers that write back)
    QString typeOftodo = kAdd;
    Transaction* transaction = nullptr; // none for a new one
    int transcationClassType = Expense;
    Accounts* accounts = nullptr;
    Accounts* fromAccounts = nullptr;
    Accounts* toAccounts = nullptr;
    Category* categories = nullptr;
    Payee* payees = nullptr;
    QString payeeString;                // the payee's name as chosen or typed
    QString noteString;                 // the Note row
    Money amountNum;
    QDateTime bgdate;
    bool isClear = false;
    bool isRule = false;                // the edited transaction repeats: Recurring row offered
    bool isShow = false;                // rows are shown only while set
    QString recurringType;              // "No Recurring" until chosen
    QString photosName;
    bool thisTransisBeenDelete = false; // the edited record went with its category
    bool categoryCellEdit = false;      // set by openers; has no effect

    // The "EDIT" opener set for `t`, in `mode` ("EDIT", "IPAD_EDIT" or
    // "IPAD_SEARCH_EDIT"): its type, accounts, category, payee and rule flag.
    // Every opener comes through here, so a split's part opens its parent.
    void setTransactionToEdit(Transaction* t, const QString& mode);
    bool isEditMode() const;
    QString title() const; // "Edit Transaction" or "Add Transaction"

    // --- Filling
    // Fills the draft once, when the screen loads (setControlShowTextWithTranscation).
    void fill();
    // Each time the screen is shown: the default category when none is set.
    void fillDefaultCategory();

    // --- Rows and what they read
    QStringList rows() const; // the captions of the rows shown, in order
    QString accountText() const;
    QString fromAccountText() const;
    QString toAccountText() const;
    QString dateCaption() const; // "Start Date" while a recurrence is chosen
    QString dateText() const;    // medium date style
    QString payeeText() const;
    QString categoryText() const;
    QString amountText() const;        // the money text
    QString amountEditingText() const; // when editing begins: "5.37" (empty for 0 on the tablet)
    static QString mediumDate(const QDateTime& date);

    // --- The account and recurrence wheels
    QList<Accounts*> accountArray() const; // all accounts by name
    QStringList accountNames() const;
    Accounts* accountIn(AccountSlot slot) const;
    void setAccountIn(AccountSlot slot, Accounts* account);
    // When the slot has no account and accounts exist, the first one.
    void ensureAccountIn(AccountSlot slot);
    bool hasRecurrence() const;

    // --- The type switch: answers whether the rows changed.
    bool setTransactionType(int type);

    // --- Split memory (SplitCategoryMemory): the live lists start from the
    // edited transaction's parts.
    Transaction* getTransactionByCategory(const CategorySelect& line) const override;
    void updateLock(); // isNeedLock from the chosen split lines
    int splitType() const override { return transcationClassType; }
    Money splitOpenerAmount() const override { return amountNum; }

    // --- The tablet's payee memory, after a payee was chosen: answers
    // whether the rows changed (the type left transfer).
    bool setControlValueByPayee();

    // --- Validation and save
    // The first problem's alert message, or "" when the form can be saved.
    QString validate() const;
    // Writes the transaction into the caller's action (the session's runner
    // saves it). Once stored, `transaction` is the saved record, `payees` its
    // payee and the form stays on it in edit mode; after a failed save the
    // form keeps every value. A transaction deleted meanwhile is refused by
    // the store, and the action with it.
    SaveOutcome save();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();

protected:
    Context* splitContext() const override;
    bool rebuildsSplitList() const override { return m_device == Device::Phone; }
    void takeSplitCategory(Category* category) override { categories = category; }
    void takeSplitAmount(Money total) override { amountNum = total; }

private:
    bool hasSplitParts() const;
    int splitPartCount() const;
    void fillFromTransaction();

    Session& m_session;
    Device m_device;
};
