#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "services/CategoryCount.h"

class Category;
class Context;

// The two-level category tree read from the names: a child is named
// "Parent: Child". This is the one place for the naming rule and for finding
// a parent's children. Children belong to a parent by the exact prefix
// "Parent:" alone, never by where they fall in a list, so "Auto Loan" (which
// sorts between "Auto" and "Auto: Gas") never takes "Auto: Gas" for its own.
namespace CategoryTree {

// --- Building a name from what the user typed.
// The own name: the typed text with every colon removed, blanks as typed.
QString ownName(const QString& typed);
// "Parent: Own" for a child, the own name alone for a top-level category.
QString fullName(const QString& parentName, const QString& ownName);

// --- Reading a stored name.
// The part before the colon: the parent's name for a child, the whole name
// for a top-level category.
QString parentName(const QString& categoryName);
bool isChildName(const QString& categoryName);
// The part after the colon, its leading blank included ("Auto: Gas" -> " Gas").
QString childPart(const QString& categoryName);
// True when the name splits at ":" into exactly two parts: the editors treat
// only such a name as a child.
bool splitsIntoParentAndChild(const QString& categoryName);
// The own name as an editor shows it: for a child its child part less one
// leading blank, otherwise the whole name.
QString shownOwnName(const QString& categoryName);

// The parent record of a child: the last of the categories named as its
// first part, in name order; none for a top-level category or an orphan.
Category* parentOf(const Context& context, const Category* child);
// The children of a top-level category (none for a child), in name order.
QList<Category*> childrenOf(const Context& context, const Category* parent);

// --- Tree rows.
// The categories a predicate selects as rows: each top-level category in name
// order, directly followed by its children in name order (a parent with
// children is a Parent row, one without a TopLevel row). A child whose parent
// is not among them gets that parent's row made before it (a parent of the
// other type); one whose parent does not exist is listed where its parent
// would stand, without a parent row.
QList<CategoryCount> rows(const Context& context, const std::function<bool(const Category*)>& predicate);
// Every category.
QList<CategoryCount> rows(const Context& context);
// The expense list (type "EXPENSE", empty or unset) and the income list.
QList<CategoryCount> expenseRows(const Context& context);
QList<CategoryCount> incomeRows(const Context& context);

// The one rule on removing a category, for every screen and the cascade
// itself: the default category ("Not Sure") stays, since every record made
// without a category of its own falls back on it.
bool canRemove(const Category* category);

// That default category: the first, in name order, of those marked default;
// none when the store has none.
Category* defaultCategory(const Context& context);

// What removing a row takes: a parent row its category and every child of
// it, any other row its own category alone; never the default category.
QList<Category*> categoriesRemovedWith(const Context& context, const CategoryCount& row);

// The confirmation asked before a category goes with everything filed under
// it: the one that also takes sub-categories names them.
QString removalQuestion(const QString& categoryName, bool withChildren);

} // namespace CategoryTree
