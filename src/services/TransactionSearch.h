#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Accounts;
class Context;
class Transaction;

// One month of search results, newest first.
struct SearchSection
{
    QDate month; // the 1st of the month; invalid for the rows without a date
    QList<Transaction*> rows;
};

// The transaction searches: every transaction whose notes, either account's
// name, category's full name or payee's name holds the typed text, in any
// letter case (of any alphabet); the account list's search also looks in the
// amount's number text ("112.5"). The text is taken as it is: "%" and "_"
// match themselves. An empty text finds every transaction.
class TransactionSearch
{
public:
    enum class Fields { WithAmount, TextOnly };

    static bool matches(const Transaction* transaction, const QString& text, Fields fields = Fields::WithAmount);
    // The results by month, newest month and newest row first.
    static QList<SearchSection> search(const Context& context, const QString& text,
                                       Fields fields = Fields::WithAmount);

    // The amount as a plain number, as short as it reads back: "112.5", "30".
    static QString amountText(double amount);

    // A result row's category slot: "XFER From Checking" for a transfer,
    // "- Split -" for a split, else the category's name or "Not Sure".
    static QString categoryText(const Transaction* transaction);
    // The account a result row names: the expense's or the income's; for a
    // transfer the account it goes to.
    static const Accounts* accountOf(const Transaction* transaction);
};
