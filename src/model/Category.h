/*
 * Gives typed access to a category: its attributes, its collections of transactions, payees and
 * bill rules, and its single links to a budget template and two report records. Values pass
 * through Record by the numbers in Attr and Rel. The filters in FetchTemplates read the name,
 * type, flags and links from here to tell expense, income, parent, child and budgeted categories
 * apart.
 */
#pragma once

#include "store/Record.h"

class BillReports;
class BillRule;
class BudgetTemplate;
class Payee;
class Transaction;
class TransactionReports;

// A category of the two-level tree, named "Parent" or "Parent: Child".
class Category : public Record
{
public:
    static constexpr const char* kEntityName = "Category";
    static EntityDescription description();

    struct Attr
    {
        // Numbered from 0 in the order of the attribute list in description(), so categoryName is
        // 0 and categoryString is 11. Change both together.
        enum : int {
            categoryName,
            categoryType,
            iconName,
            isDefault,
            isSystemRecord,
            hasBudget,
            others,
            colorName,
            recordIndex,
            categoryisExpense,
            categoryisIncome,
            categoryString,
        };
    };
    struct Rel
    {
        // The same rule holds for the relationship list: transactions is 0 and transactionRep is
        // 5.
        enum : int {
            transactions,
            payee,
            billItem,
            budgetTemplate,
            billRep,
            transactionRep,
        };
    };

    QString categoryName() const { return textValue(Attr::categoryName); }
    // Sets the name of this record alone. Children are found by the parent's name as a prefix, so
    // renaming "Food" also calls for renaming "Food: Lunch".
    void setCategoryName(const QString& value) { setTextValue(Attr::categoryName, value); }
    // Compared as exact text by the category filters: "EXPENSE", "INCOME", or empty, which puts
    // the category in both lists.
    QString categoryType() const { return textValue(Attr::categoryType); }
    void setCategoryType(const QString& value) { setTextValue(Attr::categoryType, value); }
    QString iconName() const { return textValue(Attr::iconName); }
    void setIconName(const QString& value) { setTextValue(Attr::iconName, value); }
    bool isDefault() const { return flagValue(Attr::isDefault); }
    void setIsDefault(bool value) { setFlagValue(Attr::isDefault, value); }
    bool isSystemRecord() const { return flagValue(Attr::isSystemRecord); }
    void setIsSystemRecord(bool value) { setFlagValue(Attr::isSystemRecord, value); }
    // Stored apart from the budgetTemplate link, and setBudgetTemplate() sets only the link.
    // fetchErrorRecord_Category() finds the records where the flag is set and the link is null.
    bool hasBudget() const { return flagValue(Attr::hasBudget); }
    void setHasBudget(bool value) { setFlagValue(Attr::hasBudget, value); }
    QString others() const { return textValue(Attr::others); }
    void setOthers(const QString& value) { setTextValue(Attr::others, value); }
    double colorName() const { return decimalValue(Attr::colorName); }
    void setColorName(double value) { setDecimalValue(Attr::colorName, value); }
    double recordIndex() const { return decimalValue(Attr::recordIndex); }
    void setRecordIndex(double value) { setDecimalValue(Attr::recordIndex, value); }
    // A number, like categoryisIncome; the expense and income filters go by categoryType instead.
    double categoryisExpense() const { return decimalValue(Attr::categoryisExpense); }
    void setCategoryisExpense(double value) { setDecimalValue(Attr::categoryisExpense, value); }
    double categoryisIncome() const { return decimalValue(Attr::categoryisIncome); }
    void setCategoryisIncome(double value) { setDecimalValue(Attr::categoryisIncome, value); }
    QString categoryString() const { return textValue(Attr::categoryString); }
    void setCategoryString(const QString& value) { setTextValue(Attr::categoryString, value); }

    ToMany<Transaction> transactions() const { return toMany<Transaction>(Rel::transactions); }
    void addTransactionsObject(Transaction* value);
    void removeTransactionsObject(Transaction* value);
    ToMany<Payee> payee() const { return toMany<Payee>(Rel::payee); }
    void addPayeeObject(Payee* value);
    void removePayeeObject(Payee* value);
    ToMany<BillRule> billItem() const { return toMany<BillRule>(Rel::billItem); }
    void addBillItemObject(BillRule* value);
    void removeBillItemObject(BillRule* value);
    BudgetTemplate* budgetTemplate() const;
    void setBudgetTemplate(BudgetTemplate* value);
    BillReports* billRep() const;
    void setBillRep(BillReports* value);
    TransactionReports* transactionRep() const;
    void setTransactionRep(TransactionReports* value);

    // Section key of the lists grouped by first letter.
    QString groupName() const;
};
