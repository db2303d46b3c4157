#pragma once

#include <QString>

class Category;

// One row of the flattened two-level category tree.
struct CategoryCount
{
    enum Kind : int { Building = 0, Parent = 1, Child = 2, TopLevel = 3 };

    Category* categoryItem = nullptr;
    double cellHeight = 44; // 44 for parent and top-level rows, 38 for child rows
    int pcType = Building;
    QString cateName; // the full name; a child row shows "-" and the part after the colon
};
