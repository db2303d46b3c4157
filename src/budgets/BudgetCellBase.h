#pragma once

#include "kit/TableViewCell.h"

class BudgetBarView;
class BudgetCountClass;
class ImageButton;
class QLabel;
class ZVNormalClass;

// What both rows of the phone's budget list show: the striped background, the
// category's icon and name, one amount at the top right, the progress bar and
// the round edit button (its row in the "row" property). 50 points high.
class BudgetCellBase : public TableViewCell
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 50;

    // Fills the row `index` shows with its figures.
    virtual void fill(const BudgetCountClass& row, int index, const ZVNormalClass& zvnc) = 0;

    QLabel* bgImageView;
    QLabel* headImageViewb;
    QLabel* nameLabel;
    QLabel* avaLabel;
    BudgetBarView* bar;
    ImageButton* editBudgetBtn;

signals:
    void editRequested(int row);

protected:
    // The bar's track `width` points wide at (40, `barY`).
    BudgetCellBase(int barY, int barWidth);
    void fillCommon(const BudgetCountClass& row, int index);
    // Makes the bar's track `width` points wide, from its left end; the next
    // fillCommon draws its pieces in it.
    void setBarWidth(int width);

private:
    int m_barWidth;
};
