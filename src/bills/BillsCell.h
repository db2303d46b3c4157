#pragma once

#include <QColor>

#include "kit/Palette.h"
#include "screens/common/ImageBackedCell.h"

class BillCusBtn;
class BillItemClass;
class QLabel;
class ZVNormalClass;

// A row of a bill list: the category icon, the bill's name over its due date,
// the amount, the state icon and the detail button.
class BillsCell : public ImageBackedCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    // How each device draws an occurrence's row.
    struct Look
    {
        QColor expenseAmount;
        QColor incomeAmount;
        int categoryIconSize;
        bool tabletStateIcons;
    };
    static Look phone() { return {Palette::billExpense, Palette::income, 40, false}; }
    static Look tablet() { return {Palette::billExpense, Palette::income, 32, true}; }

    // `paper` is the colour of the list the row sits on; it covers the row.
    BillsCell(const QString& reuseIdentifier, const QColor& paper);

    QLabel* categoryIconImage;
    QLabel* payIconImage;
    QLabel* nameLabel;
    QLabel* amountLabel;
    QLabel* dateLabel;
    BillCusBtn* detailButton;

    void setColors(const QColor& name, const QColor& amount);
    // The name, shortened with an ellipsis when it does not fit.
    void setName(const QString& name);
    // A transfer as "from -> to", a bill or income by its name with its state icon.
    void showOccurrence(const BillItemClass& occurrence, const ZVNormalClass& zvnc, const Look& look);
};
