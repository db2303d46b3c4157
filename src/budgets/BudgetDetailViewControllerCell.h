#pragma once

#include "kit/TableViewCell.h"

class QLabel;
struct BudgetDetailClassType;
class ZVNormalClass;

// One row of a budget period: what it was (payee, notes or the other budget
// of a transfer), its amount, its category and its date.
class BudgetDetailViewControllerCell : public TableViewCell
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;

    BudgetDetailViewControllerCell();

    void fill(const BudgetDetailClassType& row, int index, const ZVNormalClass& zvnc);

    QLabel* bgImageView;
    QLabel* memoLabel;
    QLabel* spentLabel;
    QLabel* nameLabel;
    QLabel* timeLabel;
};
