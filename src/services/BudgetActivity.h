#pragma once

#include <QList>
#include <QtGlobal>

#include "services/Money.h"

class BudgetItem;
class Category;
class Transaction;

// What a budget's category spent and took in: its "expense" and "income"
// transactions (other types count for neither), and for a top-level category
// ("Auto") those of its children ("Auto: Gas") as well. A child category, or
// one without a name, counts only its own.
namespace BudgetActivity {

struct Flow
{
    Money spent;
    Money income;

    Flow& operator+=(const Flow& other)
    {
        spent += other.spent;
        income += other.income;
        return *this;
    }
};

// The category itself first, then its children when it is a top-level one.
QList<const Category*> countedCategories(const Category* category);

// What one transaction adds; nothing for another type.
Flow flowOf(const Transaction* transaction);

// The flow of the counted categories' transactions dated from `startSeconds`
// to `endSeconds`, both included; a transaction without a date counts nowhere.
Flow over(const Category* category, qint64 startSeconds, qint64 endSeconds);

// A period's budget transfers: money moved out counts as spent, money moved
// in as income. The second form counts only the transfers dated from
// `startSeconds` to `endSeconds`, both included.
Flow transfersOf(const BudgetItem* period);
Flow transfersOf(const BudgetItem* period, qint64 startSeconds, qint64 endSeconds);

} // namespace BudgetActivity
