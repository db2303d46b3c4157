#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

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
    // The same test for a whole list: the names of the store's accounts,
    // categories and payees are matched once, as they stand now, so it holds
    // until one of them is added or renamed.
    static std::function<bool(const Transaction*)> matcher(const Context& context, const QString& text,
                                                           Fields fields = Fields::WithAmount);
    // The results' section of a transaction: its month ("" without a date).
    // Fastest over rows that come month by month.
    static std::function<QString(const Transaction*)> monthKey();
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
