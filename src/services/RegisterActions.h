#pragma once

#include <QString>

class Context;
class Transaction;
class ZVDataBaseModifyClass;

// What a register does to its rows, inside the caller's unit of work, which
// saves each as one action; outside any they are refused.
class RegisterActions
{
public:
    // `documentsDirectory` keeps the photo files ("<id>.jpg").
    RegisterActions(Context& context, ZVDataBaseModifyClass& zvdc, const QString& documentsDirectory);

    void setCleared(Transaction* transaction, bool cleared);

    // A copy of the transaction: its date, amount, notes ("copy" when it has
    // none), type, accounts, payee, cleared state and recurrence, and its
    // category or, for a split, a copy of every part (cleared, not recurring).
    // A photo is copied to a file of its own, so that the two never share one;
    // when the action is rolled back, the caller removes that file. Its
    // recurring copies are made and the budgets it counts in recounted.
    // None when refused.
    Transaction* duplicate(Transaction* source);

    // Deletes it with its split parts and whatever depends on it.
    void remove(Transaction* transaction);

    // The file of a photo identifier.
    QString photoPath(const QString& photoName) const;

private:
    QString copyOfPhoto(const QString& photoName) const;

    Context& m_context;
    ZVDataBaseModifyClass& m_zvdc;
    QString m_documentsDirectory;
};
