#pragma once

#include "transactions/ImageBackedCell.h"

class BillCusBtn;
class QLabel;

// A row of the phone's bill list: the category icon, the bill's name over its
// due date, the amount, the state icon and the detail button.
class BillsCell : public ImageBackedCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 50;
    explicit BillsCell(const QString& reuseIdentifier);

    QLabel* categoryIconImage;
    QLabel* payIconImage;
    QLabel* nameLabel;
    QLabel* amountLabel;
    QLabel* dateLabel;
    BillCusBtn* detailButton;

    void setColors(const QColor& name, const QColor& amount);
    // The name, shortened with an ellipsis when it does not fit.
    void setName(const QString& name);
};
