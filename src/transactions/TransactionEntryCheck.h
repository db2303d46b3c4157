#pragma once

#include <QString>

// What Save checks of a transaction being entered (the editor's or quick
// entry's), the accounts and category as their captions show them. One rule
// for both, so their "Note" alerts come in the same order with the same texts.
struct TransactionEntryCheck
{
    bool transfer = false;
    bool hasAmount = false;
    bool amountTooLarge = false; // a keypad's result past what an amount holds
    QString account;     // of an expense or an income
    QString fromAccount; // of a transfer
    QString toAccount;
    bool sameAccounts = false;
    QString category;    // of an expense or an income

    // The first problem, as the alert says it; empty when there is none.
    QString problem() const;
};
