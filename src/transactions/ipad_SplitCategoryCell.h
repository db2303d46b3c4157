#pragma once

#include "transactions/SplitCategoryCell.h"

// The tablet's split row: name, memo and amount on one line.
class ipad_SplitCategoryCell : public SplitCategoryCell
{
    Q_OBJECT
public:
    explicit ipad_SplitCategoryCell(const QString& reuseIdentifier, QWidget* parent = nullptr);
};
