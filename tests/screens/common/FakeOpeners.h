#pragma once

#include <QStringList>

#include "kit/ViewController.h"
#include "screens/common/PickerOpeners.h"

// Openers as the editors will be: screens that take a picker's choice into
// their fields and captions. Each records what reached it.

// The chosen category and its caption, for any opener kind that takes one.
template <class Opener>
class RecordsCategory : public Opener
{
public:
    // The override marks tie the template to its argument: an Opener that lacks one of these
    // virtual methods fails to compile.
    Category* categories() const override { return category; }
    void setCategories(Category* c) override { category = c; }
    void setCategoryCaption(const QString& text) override { categoryCaption = text; }

    Category* category = nullptr;
    QString categoryCaption;
};

// The category and the memo.
template <class Opener>
class RecordsCategoryAndNote : public RecordsCategory<Opener>
{
public:
    QString noteText() const override { return note; }
    // Stored untouched, so a test can check that spaces and line breaks come through.
    void setNoteText(const QString& text) override { note = text; }

    QString note;
};

// A payee choice can arrive through several separate calls: the record, its caption, its name and
// the request to fill in remembered values. Each has a field of its own, so a test can tell which
// of them a picker made.
class FakeTransactionEditor : public ViewController, public RecordsCategoryAndNote<TransactionEditorOpener>
{
public:
    Transaction* transaction() const override { return record; }
    void setThisTransisBeenDelete(bool deleted) override { thisTransisBeenDelete = deleted; }
    Payee* payees() const override { return payee; }
    void setPayees(Payee* p) override { payee = p; }
    void setPayeeCaption(const QString& text) override { payeeCaption = text; }
    void setPayeeString(const QString& name) override { payeeString = name; }
    // Only counts the request and fills in no values, so a test can tell no call, one call and
    // repeated calls apart.
    void setControlValueByPayee() override { ++payeeMemoryFills; }
    // Hands out the same controller on each call, and null until a test has set one.
    ViewController* makeSplitEditor() override { return splitEditor; }
    QString typeOftodo() const override { return mode; }

    Transaction* record = nullptr;
    bool thisTransisBeenDelete = false;
    Payee* payee = nullptr;
    QString payeeCaption;
    QString payeeString;
    int payeeMemoryFills = 0;
    ViewController* splitEditor = nullptr;
    QString mode = QStringLiteral("EDIT");
};

// Built on the category template alone, so it takes no memo, and it keeps no payee caption either.
class FakeQuickEntry : public ViewController, public RecordsCategory<QuickEntryOpener>
{
public:
    Payee* payees() const override { return payee; }
    void setPayees(Payee* p) override { payee = p; }
    void setControlValueByPayee() override { ++payeeMemoryFills; }
    ViewController* makeSplitEditor() override { return nullptr; }

    Payee* payee = nullptr;
    int payeeMemoryFills = 0;
};

// Every value with a getter reads back what its setter stored, so a second picker opened on the
// same bill starts from the first one's choice. The captions are write-only for the picker and are
// read by tests straight from the fields.
class FakeBillEditor : public ViewController, public RecordsCategoryAndNote<BillEditorOpener>
{
public:
    BillRule* billRule() const override { return record; }
    void setBillisBeenDelete(bool deleted) override { billisBeenDelete = deleted; }
    Payee* payee() const override { return chosenPayee; }
    void setPayee(Payee* p) override { chosenPayee = p; }
    void setPayeeCaption(const QString& text) override { payeeCaption = text; }
    QString cycleText() const override { return cycle; }
    void setCycleText(const QString& text) override { cycle = text; }
    QString remindText() const override { return remind; }
    void setRemindText(const QString& text) override { remind = text; }
    Accounts* accounts() const override { return account; }
    void setAccounts(Accounts* a) override { account = a; }
    void setAccountCaption(const QString& text) override { accountCaption = text; }
    QDateTime starttime() const override { return start; }
    void setStarttime(const QDateTime& date) override { start = date; }
    QDateTime endtime() const override { return end; }
    void setEndtime(const QDateTime& date) override { end = date; }
    void setStartDateCaption(const QString& text) override { startCaption = text; }
    void setEndDateCaption(const QString& text) override { endCaption = text; }

    BillRule* record = nullptr;
    bool billisBeenDelete = false;
    // Cannot be named payee, because the class already has a method of that name.
    Payee* chosenPayee = nullptr;
    QString payeeCaption;
    // This text and the reminder below start filled, so a picker finds an existing choice even
    // when the test sets none.
    QString cycle = QStringLiteral("Monthly");
    QString remind = QStringLiteral("No Reminder");
    Accounts* account = nullptr;
    QString accountCaption;
    // Both dates are invalid until something sets them, which stands for no date chosen.
    QDateTime start;
    QDateTime end;
    QString startCaption;
    QString endCaption;
};

class FakeBudgetEditor : public ViewController, public BudgetEditorOpener
{
public:
    QString lastBudgetCycleType() const override { return cycle; }
    void setLastBudgetCycleType(const QString& value) override { cycle = value; }
    void setCycleCaption(const QString& text) override { cycleCaption = text; }
    QDateTime budgetStartDate() const override { return start; }
    void setBudgetStartDate(const QDateTime& date) override { start = date; }

    QString cycle;
    QString cycleCaption;
    QDateTime start;
};

// The bases already answer the whole interface. A new pure virtual method in PayeeEditorOpener
// would make this class abstract, and tests could no longer create it.
class FakePayeeEditor : public ViewController, public RecordsCategoryAndNote<PayeeEditorOpener>
{
};
