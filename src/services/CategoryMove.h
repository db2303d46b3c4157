#pragma once

#include <QList>

#include "services/TransactionSelect.h"

class Category;

// Files the marked transactions under another category and recounts the
// budgets that this changes: the budget of every category a moved transaction
// leaves and of that category's parent, then the target's and its parent's.
// A split parent is never moved (its parts carry the categories); a part moves
// when it is marked itself. A transaction already in the target stays, and
// counts for nothing. Changes records only: the caller's unit of work saves.
namespace CategoryMove {

// Answers how many transactions changed category.
int moveSelected(const QList<TransactionSelect>& rows, Category* target);

} // namespace CategoryMove
