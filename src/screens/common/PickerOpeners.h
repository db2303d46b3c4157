#pragma once

#include <QDateTime>
#include <QString>

#include "kit/GuardedDelegate.h"

class Accounts;
class BillRule;
class Category;
class Payee;
class Transaction;
class ViewController;

// The screens that open a picker or a small editor and take its choice back.
// A picker does not know the opener's class: each opener kind implements the
// interface of its kind, hands itself to the picker's back-pointer named after
// the kind (teControl, tqeControl, beControl, ...), and pushes the picker. The
// picker writes its choice into the opener through these calls and closes;
// the opener stores the values with its record when it saves.
//
// Each interface a back-pointer names carries its opener's life
// (GuardedDelegate): a picker's back-pointer to one that has gone reads as null.

// A chosen category and the caption of the row that shows it.
class CategoryChoiceOpener
{
public:
    virtual Category* categories() const = 0;
    virtual void setCategories(Category* category) = 0;
    // The transaction editor's and payee editor's `CategoryLabel`, quick
    // entry's `category_Acocount_ToLabel`, the bill editor's `categoryLabel`.
    virtual void setCategoryCaption(const QString& text) = 0;

protected:
    ~CategoryChoiceOpener() = default;
};

// The memo that an opener keeps as the text of one of its labels (`noteText`,
// `notesLabel`).
class NotesOpener
{
public:
    virtual QString noteText() const = 0;
    virtual void setNoteText(const QString& text) = 0;

protected:
    ~NotesOpener() = default;
};

// The transaction editor of either device (`teControl`,
// `transacationEditViewController`).
class TransactionEditorOpener : public CategoryChoiceOpener, public NotesOpener, public GuardedDelegate
{
public:
    // The record under edit; null for a new transaction.
    virtual Transaction* transaction() const = 0;
    // Set when a deletion inside a picker removed the record under edit: the
    // next save then creates a new transaction.
    virtual void setThisTransisBeenDelete(bool deleted) = 0;

    virtual Payee* payees() const = 0;
    virtual void setPayees(Payee* payee) = 0;
    virtual void setPayeeCaption(const QString& text) = 0; // `PayeeLabel`
    virtual void setPayeeString(const QString& name) = 0;
    // Fills the editor from the payee's remembered values (tablet only).
    virtual void setControlValueByPayee() = 0;

    // The split editor, made and prepared for this editor (its total amount and
    // back-pointer set, the split memory initialised); the picker pushes it.
    // The category picker offers the split only while canSplit() holds.
    virtual ViewController* makeSplitEditor() = 0;
    virtual bool canSplit() const { return true; }

    // Tablet: how the editor was opened ("IPAD_ADD", "IPAD_EDIT",
    // "IPAD_SEARCH_EDIT", ...).
    virtual QString typeOftodo() const = 0;

protected:
    ~TransactionEditorOpener() = default;
};

// Quick entry of either device (`tqeControl`).
class QuickEntryOpener : public CategoryChoiceOpener, public GuardedDelegate
{
public:
    virtual Payee* payees() const = 0;
    virtual void setPayees(Payee* payee) = 0;
    virtual void setControlValueByPayee() = 0;
    virtual ViewController* makeSplitEditor() = 0;
    virtual bool canSplit() const { return true; }

protected:
    ~QuickEntryOpener() = default;
};

// The bill editor of either device (`beControl`, `billEditViewController`).
class BillEditorOpener : public CategoryChoiceOpener, public NotesOpener, public GuardedDelegate
{
public:
    // The record under edit; null for a new bill.
    virtual BillRule* billRule() const = 0;
    // `thisBillisBeenDelete` on the phone, `billisBeenDelete` on the tablet.
    virtual void setBillisBeenDelete(bool deleted) = 0;

    virtual Payee* payee() const = 0;
    virtual void setPayee(Payee* payee) = 0;
    virtual void setPayeeCaption(const QString& text) = 0; // tablet `payeeLabel`

    virtual QString cycleText() const = 0; // `cycleLabel`
    virtual void setCycleText(const QString& text) = 0;
    virtual QString remindText() const = 0; // `remindLabel`
    virtual void setRemindText(const QString& text) = 0;
    virtual Accounts* accounts() const = 0;
    virtual void setAccounts(Accounts* account) = 0;
    virtual void setAccountCaption(const QString& text) = 0; // tablet `accountLabel`

    virtual QDateTime starttime() const = 0;
    virtual void setStarttime(const QDateTime& date) = 0;
    virtual QDateTime endtime() const = 0; // invalid: no end date
    virtual void setEndtime(const QDateTime& date) = 0;
    // The end a repeating cycle takes when the phone's cycle wheel chooses
    // one: none, unless the bill already had one before "Only Once" was
    // chosen for a while.
    virtual QDateTime endForRepeatingCycle() const { return QDateTime(); }
    virtual void setStartDateCaption(const QString& text) = 0; // tablet `startDateLabel`
    virtual void setEndDateCaption(const QString& text) = 0;   // tablet `endDateLabel`

protected:
    ~BillEditorOpener() = default;
};

// The phone budget editor (`budgetEditViewController`).
class BudgetEditorOpener : public GuardedDelegate
{
public:
    virtual QString lastBudgetCycleType() const = 0; // empty: none chosen yet
    virtual void setLastBudgetCycleType(const QString& cycle) = 0;
    virtual void setCycleCaption(const QString& text) = 0; // `cycleLabel`
    virtual QDateTime budgetStartDate() const = 0;
    virtual void setBudgetStartDate(const QDateTime& date) = 0;

protected:
    ~BudgetEditorOpener() = default;
};

// The payee editor of either device (`editPayeeControl`, `peControl`,
// `editPayeeController`, `payeeEditViewController`).
class PayeeEditorOpener : public CategoryChoiceOpener, public NotesOpener, public GuardedDelegate
{
protected:
    ~PayeeEditorOpener() = default;
};

// The tablet account register and spending page, openers of a custom date
// range (`iAccountViewController`, `iCategoryViewController`).
class DateRangeModuleOpener : public GuardedDelegate
{
public:
    // The user chose these whole days as the "Custom" range: the module keeps
    // it as a menu choice is kept, with one save and one refresh.
    virtual void chooseCustomRange(const QDateTime& start, const QDateTime& end) = 0;

protected:
    ~DateRangeModuleOpener() = default;
};

// The tablet report screen (`iReportViewController`): one date range and one
// range caption (`tranDateTypeString`, `cashDateTypeString`,
// `billDateTypeString`) per report.
class ReportDateRangeOpener : public GuardedDelegate
{
public:
    enum class Report { Transactions, CashFlow, Bills };

    virtual void setReportRange(Report report, const QDateTime& start, const QDateTime& end) = 0;
    virtual void setDateTypeCaption(Report report, const QString& text) = 0;
    virtual void reFlashTableViewData() = 0;

protected:
    ~ReportDateRangeOpener() = default;
};
