/*
 * Typed access to a TransactionRule record, which holds no fields of its own here: the getters and
 * setters hand an Attr or Rel number to the Record base, which does the reading and writing.
 */
#pragma once

#include "store/Record.h"

class Transaction;

// Kept in the store for the shape of older files; no rule uses it.
class TransactionRule : public Record
{
public:
    static constexpr const char* kEntityName = "TransactionRule";
    static EntityDescription description();

    struct Attr
    {
        // Numbered from 0 in the order of description(), so recordDate is 1; a new entry goes at
        // the same place in both.
        enum : int {
            cycleType,
            recordDate,
        };
    };
    struct Rel
    {
        enum : int {
            transactions,
        };
    };

    QString cycleType() const { return textValue(Attr::cycleType); }
    void setCycleType(const QString& value) { setTextValue(Attr::cycleType, value); }
    QDateTime recordDate() const { return dateValue(Attr::recordDate); }
    void setRecordDate(const QDateTime& value) { setDateValue(Attr::recordDate, value); }

    ToMany<Transaction> transactions() const { return toMany<Transaction>(Rel::transactions); }
    void addTransactionsObject(Transaction* value);
    void removeTransactionsObject(Transaction* value);
};
