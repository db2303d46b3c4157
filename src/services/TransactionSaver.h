#pragma once

#include <QDateTime>
#include <QString>

#include "services/CategorySelect.h"
#include "services/Money.h"

class Accounts;
class Category;
class Context;
class Payee;
class Setting;
class Transaction;
class ZVDataBaseModifyClass;
class ZVNormalClass;

// What a transaction editor saves: the values of its form, never read back
// from the store, so that a failed save leaves them as the user typed them.
struct TransactionDraft
{
    enum Type { Expense = 0, Income = 1, Transfer = 2 };

    Transaction* transaction = nullptr; // the record to update; none saves a new one; a deleted one fails the action
    int type = Expense;
    Accounts* account = nullptr;         // of an expense or an income
    Accounts* fromAccount = nullptr;     // of a transfer
    Accounts* toAccount = nullptr;
    Category* category = nullptr;
    Payee* payee = nullptr;              // a chosen payee: it takes this transaction's values
    QString payeeName;                   // the name shown; with no payee chosen, found or created by it
    QString notes;
    Money amount;
    QDateTime date;                      // a new record keeps its day and takes the time of now
    bool cleared = false;
    QString recurringType;
    QString photoName;
    CategorySelectList splitLines;       // the chosen lines of a split, in order

    // Two or more lines that carry money: the parent holds no category, a
    // child per line with an amount holds it.
    bool isSplit() const;
};

// The record written and what the editor shows after a save.
struct SavedTransaction
{
    Transaction* transaction = nullptr;
    Payee* payee = nullptr;
    QString recurringType;
};

// Writes one transaction from an editor into the caller's unit of work: the
// record and its split parts, its payee (found by exact name or created), the
// bill it pays, its recurring copies and the budgets whose rollover it
// changes. Once that unit of work is saved, a transaction dated after today
// is announced when the settings ask for it. Outside any unit of work it is
// refused and writes nothing. A transaction deleted while it was edited stays
// deleted: the store refuses the changes to it, and so the whole unit of work.
class TransactionSaver
{
public:
    TransactionSaver(Context& context, ZVNormalClass& zvnc, ZVDataBaseModifyClass& zvdc);

    static QString noRecurring() { return QStringLiteral("No Recurring"); }
    static QString typeName(int type); // "expense", "income", "transfer"

    // `settings` may be none (no announcement then). Nothing written when refused.
    SavedTransaction save(const TransactionDraft& draft, const Setting* settings);

private:
    Payee* payeeFor(const TransactionDraft& draft) const;
    void rewriteSplitParts(Transaction* parent, const TransactionDraft& draft) const;

    Context& m_context;
    ZVNormalClass& m_zvnc;
    ZVDataBaseModifyClass& m_zvdc;
};
