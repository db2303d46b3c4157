/*
 * Models an account as a record whose values live in the Record base and are reached by number.
 * Plain values are read and written inline through the helper for their kind, while links to other
 * records are split between inline to-many getters and methods defined in the source file. The
 * setters only forward their value, so checks on content and any updates across several fields are
 * the caller's work.
 */
#pragma once

#include "store/Record.h"

// Accounts and BillRule refer to each other, so their headers forward declare instead of including
// one another; pointers need no more than that.
class AccountType;
class BillRule;
class Transaction;
class TransactionReports;

// One money account: its opening balance, start date, type and transactions.
class Accounts : public Record
{
public:
    // BillRule::description() uses this name as a literal target for fromAccount and toAccount, so
    // a rename has to reach those strings too.
    static constexpr const char* kEntityName = "Accounts";
    static EntityDescription description();

    struct Attr
    {
        // Same order as the attribute rows in description(), from accName at 0 to creditLimit at
        // 11. A new field belongs at the same position in both.
        enum : int {
            accName,
            amount,
            dateTime,
            reconcile,
            autoClear,
            orderIndex,
            others,
            iconName,
            runningBalance,
            dueDate,
            checkNumber,
            creditLimit,
        };
    };
    struct Rel
    {
        // Follows the relationship rows in description(), from accountType at 0 to transactionRep
        // at 5.
        enum : int {
            accountType,
            expenseTransactions,
            incomeTransactions,
            fromBill,
            toBill,
            transactionRep,
        };
    };

    QString accName() const { return textValue(Attr::accName); }
    void setAccName(const QString& value) { setTextValue(Attr::accName, value); }
    double amount() const { return decimalValue(Attr::amount); }
    void setAmount(double value) { setDecimalValue(Attr::amount, value); }
    QDateTime dateTime() const { return dateValue(Attr::dateTime); }
    void setDateTime(const QDateTime& value) { setDateValue(Attr::dateTime, value); }
    bool reconcile() const { return flagValue(Attr::reconcile); }
    void setReconcile(bool value) { setFlagValue(Attr::reconcile, value); }
    bool autoClear() const { return flagValue(Attr::autoClear); }
    void setAutoClear(bool value) { setFlagValue(Attr::autoClear, value); }
    // Declared as Integer, so it uses the integer helpers and qint64, unlike the double orderIndex
    // of BudgetItem and BudgetTemplate.
    qint64 orderIndex() const { return integerValue(Attr::orderIndex); }
    void setOrderIndex(qint64 value) { setIntegerValue(Attr::orderIndex, value); }
    QString others() const { return textValue(Attr::others); }
    void setOthers(const QString& value) { setTextValue(Attr::others, value); }
    QString iconName() const { return textValue(Attr::iconName); }
    void setIconName(const QString& value) { setTextValue(Attr::iconName, value); }
    // Declared as Number where amount is Decimal, yet both use the decimal helpers and appear as
    // double. No accessor in this class recalculates it when amount or the transactions change.
    double runningBalance() const { return decimalValue(Attr::runningBalance); }
    void setRunningBalance(double value) { setDecimalValue(Attr::runningBalance, value); }
    QDateTime dueDate() const { return dateValue(Attr::dueDate); }
    void setDueDate(const QDateTime& value) { setDateValue(Attr::dueDate, value); }
    QString checkNumber() const { return textValue(Attr::checkNumber); }
    void setCheckNumber(const QString& value) { setTextValue(Attr::checkNumber, value); }
    double creditLimit() const { return decimalValue(Attr::creditLimit); }
    void setCreditLimit(double value) { setDecimalValue(Attr::creditLimit, value); }

    AccountType* accountType() const;
    void setAccountType(AccountType* value);
    ToMany<Transaction> expenseTransactions() const { return toMany<Transaction>(Rel::expenseTransactions); }
    void addExpenseTransactionsObject(Transaction* value);
    void removeExpenseTransactionsObject(Transaction* value);
    ToMany<Transaction> incomeTransactions() const { return toMany<Transaction>(Rel::incomeTransactions); }
    void addIncomeTransactionsObject(Transaction* value);
    void removeIncomeTransactionsObject(Transaction* value);
    // Pairs with BillRule::fromAccount; toBill is a separate collection paired with
    // BillRule::toAccount.
    ToMany<BillRule> fromBill() const { return toMany<BillRule>(Rel::fromBill); }
    void addFromBillObject(BillRule* value);
    void removeFromBillObject(BillRule* value);
    ToMany<BillRule> toBill() const { return toMany<BillRule>(Rel::toBill); }
    void addToBillObject(BillRule* value);
    void removeToBillObject(BillRule* value);
    TransactionReports* transactionRep() const;
    void setTransactionRep(TransactionReports* value);
};
