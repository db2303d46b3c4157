#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/Money.h"
#include "services/SpendingSlice.h"

class Category;
class Context;
class Payee;
class Transaction;

// One category inside a top-level category's total.
struct CategoryItem
{
    Category* c = nullptr;
    QList<Transaction*> transArray; // of the total's kind, newest first
    Money categoryAmount;
};

// One top-level category of a period: its own item first, then one per child
// with transactions of the kind, in name order.
struct CategoryTotal
{
    QString cateName;
    Money totalAmount;
    QList<CategoryItem> categoryArray;
};

// One payee of a period; no payee stands for the "No Payee" row.
struct PayeeTotal
{
    Payee* payee = nullptr;
    QList<Transaction*> transArray; // newest first
    Money totalAmount;
};

// What a period of the tablet's spending module spent and received, by
// top-level category and by payee. A split counts once, through its parts; a
// child whose parent category is gone counts nowhere; transfers never count.
class TabletSpendingTotals
{
public:
    static TabletSpendingTotals build(const Context& context, const QDateTime& startDate, const QDateTime& endDate);

    // The pie of one kind: one slice per row with a positive total, largest
    // first, `indexOfMemArr` the row's index in its list. `total` gets the sum
    // of all rows.
    QList<SpendingSlice> slices(bool expenses, bool byPayee, Money* total) const;

    QList<CategoryTotal> categoryExpArrayList;
    QList<CategoryTotal> categoryIncArrayList;
    QList<PayeeTotal> payeeExpArrayList;
    QList<PayeeTotal> payeeIncArrayList;
};
