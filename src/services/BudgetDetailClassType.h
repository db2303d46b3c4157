#pragma once

#include <QDateTime>

class BudgetTransfer;
class Transaction;

// One row of a budget period's list: a transaction of the budget's category,
// or a budget transfer out of or into the period. Budget reports build the
// same rows.
struct BudgetDetailClassType
{
    enum Kind : int { TransactionRow = 0, TransferOut = 1, TransferIn = 2 };

    QDateTime date; // the transaction's or the transfer's; rows sort on it
    int dct = TransactionRow;
    BudgetTransfer* budgetTransfer = nullptr; // transfer rows
    Transaction* transaction = nullptr;       // transaction rows
};
