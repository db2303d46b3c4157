/*
 * Gives typed access to one stored transaction: amount, date, state and notes, plus links to its
 * category, payee, accounts, bill rule, transaction rule and split relatives. Attribute accessors
 * are inline calls into Record with an Attr index. To-one links and the add and remove functions
 * are only declared here, because their definitions use the complete related classes. A split is
 * walked down through childTransactions() and back up through parTransaction().
 */
#pragma once

#include "store/Record.h"

// Names are enough for the pointers below. Payee.h forward declares Transaction in the same way,
// which avoids a circular include between the two headers.
class Accounts;
class BillRule;
class Category;
class Payee;
class TransactionRule;

// One expense, income or transfer; a split is a parent with child transactions.
class Transaction : public Record
{
public:
    static constexpr const char* kEntityName = "Transaction";
    static EntityDescription description();

    struct Attr
    {
        // Keep this order in step with the attribute list in description(); for example, dateTime
        // is 1 in both.
        enum : int {
            amount,
            dateTime,
            transactionType,
            isClear,
            notes,
            photoName,
            recurringType,
            type,
            orderIndex,
            others,
            groupByDate,
            transactionstring,
            transactionBool,
        };
    };
    struct Rel
    {
        // Numbered separately from Attr: Rel::payee and Attr::dateTime are both 1, so an index is
        // meaningful only with the matching kind of accessor.
        enum : int {
            category,
            payee,
            expenseAccount,
            incomeAccount,
            parTransaction,
            childTransactions,
            billItem,
            transactionRule,
        };
    };

    double amount() const { return decimalValue(Attr::amount); }
    void setAmount(double value) { setDecimalValue(Attr::amount, value); }
    QDateTime dateTime() const { return dateValue(Attr::dateTime); }
    void setDateTime(const QDateTime& value) { setDateValue(Attr::dateTime, value); }
    // Reads the same attribute as dateTime(), but as an integer number of seconds. It has no
    // setter of its own; setDateTime() is what changes it.
    qint64 dateTimeSeconds() const { return dateSeconds(Attr::dateTime); }
    QString transactionType() const { return textValue(Attr::transactionType); }
    void setTransactionType(const QString& value) { setTextValue(Attr::transactionType, value); }
    bool isClear() const { return flagValue(Attr::isClear); }
    void setIsClear(bool value) { setFlagValue(Attr::isClear, value); }
    QString notes() const { return textValue(Attr::notes); }
    void setNotes(const QString& value) { setTextValue(Attr::notes, value); }
    QString photoName() const { return textValue(Attr::photoName); }
    void setPhotoName(const QString& value) { setTextValue(Attr::photoName, value); }
    QString recurringType() const { return textValue(Attr::recurringType); }
    void setRecurringType(const QString& value) { setTextValue(Attr::recurringType, value); }
    // An integer attribute, distinct from the text in transactionType(); setting one does not
    // update the other.
    qint64 type() const { return integerValue(Attr::type); }
    void setType(qint64 value) { setIntegerValue(Attr::type, value); }
    double orderIndex() const { return decimalValue(Attr::orderIndex); }
    void setOrderIndex(double value) { setDecimalValue(Attr::orderIndex, value); }
    QString others() const { return textValue(Attr::others); }
    void setOthers(const QString& value) { setTextValue(Attr::others, value); }
    // A stored text that groupByDateString() neither reads nor writes, so the two can differ.
    QString groupByDate() const { return textValue(Attr::groupByDate); }
    void setGroupByDate(const QString& value) { setTextValue(Attr::groupByDate, value); }
    QString transactionstring() const { return textValue(Attr::transactionstring); }
    void setTransactionstring(const QString& value) { setTextValue(Attr::transactionstring, value); }
    // A double despite its name; a bool passed to the setter becomes 1.0 or 0.0.
    double transactionBool() const { return decimalValue(Attr::transactionBool); }
    void setTransactionBool(double value) { setDecimalValue(Attr::transactionBool, value); }

    Category* category() const;
    void setCategory(Category* value);
    Payee* payee() const;
    void setPayee(Payee* value);
    Accounts* expenseAccount() const;
    void setExpenseAccount(Accounts* value);
    Accounts* incomeAccount() const;
    void setIncomeAccount(Accounts* value);
    Transaction* parTransaction() const;
    void setParTransaction(Transaction* value);
    // The children are also Transaction records, so this same class serves both levels of a split.
    ToMany<Transaction> childTransactions() const { return toMany<Transaction>(Rel::childTransactions); }
    void addChildTransactionsObject(Transaction* value);
    void removeChildTransactionsObject(Transaction* value);
    BillRule* billItem() const;
    void setBillItem(BillRule* value);
    TransactionRule* transactionRule() const;
    void setTransactionRule(TransactionRule* value);

    // Section key of the lists grouped by month, e.g. "Mar 2014", in the
    // device's locale and time zone.
    QString groupByDateString() const;
};
