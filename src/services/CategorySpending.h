#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/Money.h"
#include "services/SpendingByCategory.h"

class Category;
class Context;
class Transaction;

// One category's spending in a period: a slice for its own transactions and
// one per child, and the transactions of the shown kind behind them. Split
// parts count under their categories; their parents never count.
class CategorySpending
{
public:
    static CategorySpending build(const Context& context, const Category* category, const QDateTime& startDate,
                                  const QDateTime& endDate, bool showExpenses);

    // "1 Transaction", "No Transactions" or "%d Transactions".
    static QString caption(int count);

    QList<Transaction*> transactionArray; // the category's own first, then each child's, each newest first
    QList<ChildCategoryCount> childCateArray;
    QList<SpendingSlice> slices; // largest first; colours start at the number of slices
    Money expenseTotal;
    Money incomeTotal;
};
