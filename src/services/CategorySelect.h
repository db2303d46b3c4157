#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "services/Money.h"

class Category;

// One category choice with an amount and a memo: a line of a split, a
// category offered to a budget, a report filter. Lists share their entries:
// a split row and the editor's list hold the same object.
struct CategorySelect
{
    Category* category = nullptr;
    bool isSelect = false;
    Money amount;
    QString memo;
};

using CategorySelectList = QList<std::shared_ptr<CategorySelect>>;
