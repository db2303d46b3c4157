/*
 * Gives typed access to one stored payee: its own details, the tran values kept on it, and its
 * links to a category, transactions and bill rules. The accessors hold no state; each passes an
 * Attr or Rel index to a getter or setter inherited from Record. Adding an attribute therefore
 * means extending the enum, the accessor pair and description() together.
 */
#pragma once

#include "store/Record.h"

class BillRule;
class Category;
class Transaction;

// A payee, remembering the values of the last transaction saved with it.
class Payee : public Record
{
public:
    // Transaction::description() spells this name out as a literal relationship target, so a
    // rename must cover both.
    static constexpr const char* kEntityName = "Payee";
    static EntityDescription description();

    // The wrapping struct keeps enumerators apart from accessors; placed directly in the class,
    // the enumerator name would clash with name().
    struct Attr
    {
        enum : int {
            name,
            tranType,
            tranAmount,
            memo,
            tranCleared,
            phone,
            others,
            orderIndex,
            website,
            tranMemo,
        };
    };
    struct Rel
    {
        // Counting restarts at 0, so Rel::category has the same value as Attr::name. Both convert
        // silently to int, so a mix-up can compile and reach another field.
        enum : int {
            category,
            transaction,
            billItem,
        };
    };

    QString name() const { return textValue(Attr::name); }
    void setName(const QString& value) { setTextValue(Attr::name, value); }
    QString tranType() const { return textValue(Attr::tranType); }
    void setTranType(const QString& value) { setTextValue(Attr::tranType, value); }
    double tranAmount() const { return decimalValue(Attr::tranAmount); }
    void setTranAmount(double value) { setDecimalValue(Attr::tranAmount, value); }
    QString memo() const { return textValue(Attr::memo); }
    void setMemo(const QString& value) { setTextValue(Attr::memo, value); }
    bool tranCleared() const { return flagValue(Attr::tranCleared); }
    void setTranCleared(bool value) { setFlagValue(Attr::tranCleared, value); }
    QString phone() const { return textValue(Attr::phone); }
    void setPhone(const QString& value) { setTextValue(Attr::phone, value); }
    QString others() const { return textValue(Attr::others); }
    void setOthers(const QString& value) { setTextValue(Attr::others, value); }
    // Declared as Number, unlike tranAmount's Decimal, yet both travel as double.
    double orderIndex() const { return decimalValue(Attr::orderIndex); }
    void setOrderIndex(double value) { setDecimalValue(Attr::orderIndex, value); }
    QString website() const { return textValue(Attr::website); }
    void setWebsite(const QString& value) { setTextValue(Attr::website, value); }
    QString tranMemo() const { return textValue(Attr::tranMemo); }
    void setTranMemo(const QString& value) { setTextValue(Attr::tranMemo, value); }

    Category* category() const;
    void setCategory(Category* value);
    ToMany<Transaction> transaction() const { return toMany<Transaction>(Rel::transaction); }
    void addTransactionObject(Transaction* value);
    void removeTransactionObject(Transaction* value);
    ToMany<BillRule> billItem() const { return toMany<BillRule>(Rel::billItem); }
    void addBillItemObject(BillRule* value);
    void removeBillItemObject(BillRule* value);
};
