#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "services/Money.h"
#include "services/SpendingSlice.h"

class Category;
class Context;
class Transaction;

// One child category of a spending group with a positive sum of the shown kind.
struct ChildCategoryCount
{
    QString categoryName; // the part after the colon, its leading blank included
    QString fullName;
    Money amount;
    bool isNeedShowData = true;
};

// One top-level category of a period: its own transactions and its children's.
struct TranscationCategoryCount
{
    QString categoryName;
    QList<Transaction*> transcationArray; // newest first
    QList<ChildCategoryCount> childCateArray;
    Category* c = nullptr; // none for the transactions without a category
};

// Where the money of a period went, by top-level category: the figures of the
// phone's spending tab, and of every screen that totals a period the same way.
// A split counts once, through its parts (their parent never counts); a part
// whose parent is gone counts under its own category.
class SpendingByCategory
{
public:
    static SpendingByCategory build(const Context& context, const QDateTime& startDate, const QDateTime& endDate,
                                    bool showExpenses);

    // Every transaction of the period of every kind, split parts in place of
    // their parent, newest first: the rows of the list page.
    static QList<Transaction*> periodTransactions(const Context& context, const QDateTime& startDate,
                                                  const QDateTime& endDate);

    // The groups by name (the uncategorised first); a child whose parent is
    // not in the store belongs to none and counts nowhere.
    QList<TranscationCategoryCount> categoryArrayList;
    // One slice per group with a positive sum of the shown kind, largest first.
    QList<SpendingSlice> slices;
    Money expenseTotal;
    Money incomeTotal;
    int expenseCount = 0;
    int incomeCount = 0;
};
