#pragma once

#include <QString>

class Context;
class Transaction;
class ZVDataBaseModifyClass;
struct StoreError;

// What a register does to its rows, each one unit of work: saved whole, or
// rolled back and answered false with the store's reason.
class RegisterActions
{
public:
    // `documentsDirectory` keeps the photo files ("<id>.jpg").
    RegisterActions(Context& context, ZVDataBaseModifyClass& zvdc, const QString& documentsDirectory);

    bool setCleared(Transaction* transaction, bool cleared, StoreError* error = nullptr);

    // A copy of the transaction: its date, amount, notes ("copy" when it has
    // none), type, accounts, payee, cleared state and recurrence, and its
    // category or, for a split, a copy of every part (cleared, not recurring).
    // A photo is copied to a file of its own, so that the two never share one.
    // Its recurring copies are made and the budgets it counts in recounted.
    // None when the store refused.
    Transaction* duplicate(Transaction* source, StoreError* error = nullptr);

    // Deletes it with its split parts and whatever depends on it.
    bool remove(Transaction* transaction, StoreError* error = nullptr);

    // The file of a photo identifier.
    QString photoPath(const QString& photoName) const;

private:
    QString copyOfPhoto(const QString& photoName) const;

    Context& m_context;
    ZVDataBaseModifyClass& m_zvdc;
    QString m_documentsDirectory;
};
