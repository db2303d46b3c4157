#pragma once

#include <QList>
#include <QString>

#include "services/CategoryCount.h"

class Category;
class Context;

// The two-level category tree read from the names: a child is named
// "Parent: Child". Children belong to a parent by that name prefix alone,
// never by where they fall in a list, so "Auto Loan" (which sorts between
// "Auto" and "Auto: Gas") never takes "Auto: Gas" for its own.
namespace CategoryTree {

// The part before the colon: the parent's name for a child, the whole name
// for a top-level category.
QString parentName(const QString& categoryName);
bool isChildName(const QString& categoryName);

// Every category as rows: each top-level category in name order, directly
// followed by its children in name order (a parent with children is a Parent
// row, one without a TopLevel row). A child whose parent does not exist is
// listed where its parent would stand, without a parent row.
QList<CategoryCount> rows(const QList<Category*>& categories);
QList<CategoryCount> rows(const Context& context);

// The children of a top-level category (none for a child), in name order.
QList<Category*> childrenOf(const Context& context, const Category* parent);

} // namespace CategoryTree
