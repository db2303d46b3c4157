#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <vector>

#include "services/Money.h"
#include "store/Context.h"

class Accounts;
class Transaction;

// The cleared and outstanding totals over a register's rows. The opening
// amount takes no part: the balance is the sum of the listed rows only.
struct RegisterPanel
{
    Money cleared;
    Money outstanding;
    Money balance() const { return cleared + outstanding; }
};

// How a row's amount reads in a register: spent (red, negated), received
// (green) or, for a transfer in the register of every account, neither.
struct RegisterAmount
{
    enum class Tone { Spent, Received, Neutral };
    Money shown; // the amount as the row shows it, sign included
    Tone tone = Tone::Neutral;
};

// The register of one account, or of every account (no account): its rows,
// their texts and the totals over them. The phone's register and the tablet's
// account module read them from here.
class AccountRegister
{
public:
    // The account's transactions (every transaction without an account),
    // split parts left out, newest first.
    static QList<Transaction*> transactionsOf(const Context& context, const Accounts* account);
    // The same rows as a predicate and an order, for a list that follows the
    // store, and where to look for them: the account's own lists (none for
    // every account), so a big register is no scan of every transaction.
    static Predicate<Transaction> rowsOf(const Accounts* account);
    static SortKey<Transaction> byNewestFirst();
    static std::function<std::vector<Transaction*>()> candidatesOf(const Accounts* account);

    // An account reconciles unless its flag says no; so does the register of
    // every account.
    static bool isReconciled(const Accounts* account);

    // What a transaction adds to the account: an expense takes its amount
    // away, an income adds it, a transfer does either by the side the account
    // is on. Nothing for a transfer that the account is on neither side of,
    // hence nothing for a transfer in the register of every account.
    static Money effectOn(const Transaction* transaction, const Accounts* account);
    static RegisterPanel panelOf(const QList<Transaction*>& transactions, const Accounts* account);

    static RegisterAmount amountOf(const Transaction* transaction, const Accounts* account);
    // "Checking > Savings" for a transfer; "- Split -" for a split; else the
    // category's name, "Not Sure" without one.
    static QString nameOf(const Transaction* transaction);
    // The payee's name, else the notes, else "-".
    static QString memoOf(const Transaction* transaction);

    static bool isExpense(const Transaction* transaction);
    static bool isIncome(const Transaction* transaction);
    // Anything neither an expense nor an income moves money between accounts.
    static bool isTransfer(const Transaction* transaction) { return !isExpense(transaction) && !isIncome(transaction); }
};
