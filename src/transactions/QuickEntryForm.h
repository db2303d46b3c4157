#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include "screens/SaveOutcome.h"
#include "services/Money.h"
#include "transactions/KeypadCalculator.h"
#include "transactions/SplitCategoryMemory.h"

class Accounts;
class Category;
class Payee;
class Session;
class TransactionEditForm;
class Transaction;

// Quick entry without its widgets, shared by the phone and the tablet screen:
// the new transaction being entered, the keypad, the type cycle, the account
// wheel's choices, the payee type-ahead and payee memory, the split memory,
// the checks with their alert texts, the save and the hand-over to the full
// editor ("More").
//
//   QuickEntryForm form(session, QuickEntryForm::Device::Phone);
//   form.accounts = preset;                 // what the opener sets
//   form.load();                            // once, when the screen loads
//   form.calculator.calculateBtnPressed(tag, title);
//   if (!session.actions.save(form.validate(), [&] { return form.save(); })) ... the form keeps what was typed
class QuickEntryForm : public SplitCategoryMemory
{
public:
    enum class Device { Phone, Tablet };
    enum Type { Expense = 0, Income = 1, Transfer = 2 };
    // Which account the account wheel sets (accountFormPickType).
    enum AccountSlot { AccountOfEntry = 0, FromAccount = 1, ToAccount = 2 };

    static const QString kSplitText; // the category field of a split

    QuickEntryForm(Session& session, Device device);

    Device device() const { return m_device; }

    // --- The screen's state (its properties)
    int transcationClassType = Expense;
    Accounts* accounts = nullptr;
    Accounts* fromAccounts = nullptr;
    Accounts* toAccounts = nullptr;
    Category* categories = nullptr;
    Payee* payees = nullptr;      // chosen from the type-ahead or a picker; none when only typed
    bool isClear = true;
    bool isSelectPayee = false;   // a type-ahead row was taken: the next text change does not search
    int accountFormPickType = AccountOfEntry;
    QList<Payee*> payeesArray;    // the type-ahead rows
    QString payeeText;            // the payee field
    QString noteText;             // the note field
    QDateTime date;               // the date wheel; the stored time is the time of saving
    KeypadCalculator calculator;  // currentNumber is the amount
    Transaction* transaction = nullptr; // the one the last save stored

    double currentNumber() const { return calculator.currentNumber; }
    void setCurrentNumber(double amount) { calculator.currentNumber = amount; }

    // --- Loading: the initial state and the defaults (setDefaultAcc_Cate).
    void load();
    QList<Accounts*> accountArray() const; // phone by orderIndex, tablet by name
    void setDefaultAcc_Cate();
    // The default category when none is chosen (tablet: at load, showing and
    // type change; phone: at load).
    void setCategoryValue();

    // --- What the fields show
    QString amountText() const;       // money text of the amount as the keypad has it now, or kPastTheLimit
    QString dateText() const;         // phone its row date (MediumDateStyle::rowDate), tablet long date
    QString accountTitleString() const;  // "Account" or "From Account"
    QString categoryTitleString() const; // "Category" or "To Account"
    QString accountFieldText() const;    // account_FromLabel
    QString categoryFieldText() const;   // category_Acocount_ToLabel

    // --- The type button: expense, income, transfer, expense ...
    void btnExpenseModuleAction();
    void setTransactionType(int type);

    // --- The account wheel: begins choosing for a slot (the slot takes the
    // same account from the fresh list, or the first one) and answers the row
    // to turn the wheel to, -1 with no account.
    int beginAccountChoice(AccountSlot slot);
    QList<Accounts*> wheelAccounts() const { return m_wheelAccounts; }
    void chooseAccountRow(int row);

    // --- Payee type-ahead: answers whether the list is to be shown.
    bool payeeTextEditChange(const QString& text);
    void getPayeeSearchDataSource();
    struct PayeeRow
    {
        QString payee, memo, category, amount;
        QColor amountColour;
    };
    PayeeRow payeeRow(int row) const;
    void takePayeeRow(int row);
    // Fills the entry from the chosen payee as the settings' flags ask,
    // keeping an amount or category already entered.
    void setControlValueByPayee();
    bool hasAmountEntered() const;

    // --- Checks and save
    // The amount to store: the keypad's result when it is a finite number
    // that makes at least a cent above 0 and stays within the limit of an
    // amount, else zero (so "Amount is required.", or past the limit "Amount
    // is too large."). A division by 0 shows
    // "nan" but keeps the amount before it, which is stored.
    Money amountToStore() const;
    // The first problem's alert message, or "" when it can be saved.
    QString validate() const;
    // Presses "=" and writes the new transaction into the caller's action
    // (the session's runner saves it); the saved record and payee are taken
    // once it is stored, so after a failed save the form keeps every value.
    // Not saved when refused outside an action.
    SaveOutcome save();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();

    // --- "More": the full editor takes over what was entered.
    void handOver(TransactionEditForm& editor);

    // --- Split memory (SplitCategoryMemory)
    int splitType() const override { return transcationClassType; }
    // A result past the limit holds nothing to divide.
    Money splitOpenerAmount() const override
    {
        return KeypadCalculator::isPastTheLimit(currentNumber()) ? Money() : Money::fromAmount(currentNumber());
    }

protected:
    Context* splitContext() const override;
    bool rebuildsSplitList() const override { return m_device == Device::Phone; }
    void takeSplitCategory(Category* category) override { categories = category; }
    void takeSplitAmount(Money total) override;

private:
    Accounts* firstAccount(int index) const;
    void fillTransferAccounts();

    Session& m_session;
    Device m_device;
    QList<Accounts*> m_wheelAccounts;
};
