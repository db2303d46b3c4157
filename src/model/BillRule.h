/*
 * Holds the data of a bill: amounts, payment state, repeat settings, dates and links to the
 * records it concerns. All values sit in the Record base under the Attr and Rel numbers, and the
 * accessors convert them to C++ types. Links to the same entity, parentBillRule and childBillRule,
 * let several records be joined into a series. The class applies no billing logic; the fields are
 * independent, and code that uses them has to keep them consistent.
 */
#pragma once

#include "store/Record.h"

class Accounts;
class Category;
class Payee;
class Transaction;

// A bill or reminder, or one stretch of a bill series.
class BillRule : public Record
{
public:
    // Named as a literal in Accounts::description() and in this entity's own parent and child
    // rows, so those strings must follow a rename.
    static constexpr const char* kEntityName = "BillRule";
    static EntityDescription description();

    struct Attr
    {
        // Position matters: each constant's value is the index of its row in the attribute list of
        // description(). Inserting one in the middle shifts those after it, so the list needs its
        // row at the same place.
        enum : int {
            name,
            billType,
            amountDue,
            amountPaid,
            hasPaid,
            paidDate,
            cycle,
            isRule,
            remind,
            startDate,
            endDate,
            notes,
            recordDate,
            status,
            dayInWeek,
            weekInMonth,
            monthInYear,
            dayInMonth,
        };
    };
    struct Rel
    {
        // Kept in the order of the relationship rows; parentBillRule is 5 and childBillRule is 6.
        enum : int {
            category,
            payees,
            fromAccount,
            toAccount,
            transaction,
            parentBillRule,
            childBillRule,
        };
    };

    QString name() const { return textValue(Attr::name); }
    void setName(const QString& value) { setTextValue(Attr::name, value); }
    QString billType() const { return textValue(Attr::billType); }
    void setBillType(const QString& value) { setTextValue(Attr::billType, value); }
    double amountDue() const { return decimalValue(Attr::amountDue); }
    void setAmountDue(double value) { setDecimalValue(Attr::amountDue, value); }
    double amountPaid() const { return decimalValue(Attr::amountPaid); }
    void setAmountPaid(double value) { setDecimalValue(Attr::amountPaid, value); }
    // Separate from amountPaid and paidDate. Each setter passes on one attribute number only, so
    // code that changes the payment state must set every one of the three it relies on.
    bool hasPaid() const { return flagValue(Attr::hasPaid); }
    void setHasPaid(bool value) { setFlagValue(Attr::hasPaid, value); }
    QDateTime paidDate() const { return dateValue(Attr::paidDate); }
    void setPaidDate(const QDateTime& value) { setDateValue(Attr::paidDate, value); }
    QString cycle() const { return textValue(Attr::cycle); }
    void setCycle(const QString& value) { setTextValue(Attr::cycle, value); }
    bool isRule() const { return flagValue(Attr::isRule); }
    void setIsRule(bool value) { setFlagValue(Attr::isRule, value); }
    QString remind() const { return textValue(Attr::remind); }
    void setRemind(const QString& value) { setTextValue(Attr::remind, value); }
    QDateTime startDate() const { return dateValue(Attr::startDate); }
    void setStartDate(const QDateTime& value) { setDateValue(Attr::startDate, value); }
    QDateTime endDate() const { return dateValue(Attr::endDate); }
    void setEndDate(const QDateTime& value) { setDateValue(Attr::endDate, value); }
    QString notes() const { return textValue(Attr::notes); }
    void setNotes(const QString& value) { setTextValue(Attr::notes, value); }
    QDateTime recordDate() const { return dateValue(Attr::recordDate); }
    void setRecordDate(const QDateTime& value) { setDateValue(Attr::recordDate, value); }
    QString status() const { return textValue(Attr::status); }
    void setStatus(const QString& value) { setTextValue(Attr::status, value); }
    // This and the next three calendar fields are declared as Number and exposed as double, so a
    // whole value such as 3 arrives as 3.0 and needs converting before use as an integer.
    double dayInWeek() const { return decimalValue(Attr::dayInWeek); }
    void setDayInWeek(double value) { setDecimalValue(Attr::dayInWeek, value); }
    double weekInMonth() const { return decimalValue(Attr::weekInMonth); }
    void setWeekInMonth(double value) { setDecimalValue(Attr::weekInMonth, value); }
    double monthInYear() const { return decimalValue(Attr::monthInYear); }
    void setMonthInYear(double value) { setDecimalValue(Attr::monthInYear, value); }
    double dayInMonth() const { return decimalValue(Attr::dayInMonth); }
    void setDayInMonth(double value) { setDecimalValue(Attr::dayInMonth, value); }

    Category* category() const;
    void setCategory(Category* value);
    Payee* payees() const;
    void setPayees(Payee* value);
    Accounts* fromAccount() const;
    void setFromAccount(Accounts* value);
    Accounts* toAccount() const;
    void setToAccount(Accounts* value);
    // A collection in spite of its singular name, so one bill rule can be linked to several
    // transactions.
    ToMany<Transaction> transaction() const { return toMany<Transaction>(Rel::transaction); }
    void addTransactionObject(Transaction* value);
    void removeTransactionObject(Transaction* value);
    // May be followed upwards one rule at a time, since each rule has a single parent;
    // childBillRule goes the other way.
    BillRule* parentBillRule() const;
    void setParentBillRule(BillRule* value);
    BillRule* childBillRule() const;
    void setChildBillRule(BillRule* value);
};
