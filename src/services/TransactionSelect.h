#pragma once

class Transaction;

// A candidate row of a list that acts on the rows the user marks.
struct TransactionSelect
{
    Transaction* transactionItem = nullptr;
    bool isSelect = false;
};
