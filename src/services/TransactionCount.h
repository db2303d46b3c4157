#pragma once

#include <QtGlobal>

class Accounts;
class Transaction;

// One row of the tablet's register: the transaction and the moment it was
// dated when the row was built, which the rows are sorted by.
struct TransactionCount
{
    Accounts* ac = nullptr; // never set: every row holds a transaction
    Transaction* t = nullptr;
    qint64 dateTime = 0;    // seconds since 1970, as the store keeps them
};
