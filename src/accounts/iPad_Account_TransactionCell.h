#pragma once

#include <QRect>

#include "screens/common/ImageBackedCell.h"

class ClearCusBtn;
class QLabel;

// A row of the tablet's register, 44 high: the recurring mark, the cleared
// check mark, then date, payee over memo, category, amount and the running
// balance. Its owner fills every text and colour; Duplicate and Delete are
// the table's swipe buttons.
class iPad_Account_TransactionCell : public ImageBackedCell
{
    Q_OBJECT
public:
    // The space between the end of the date and the payee beside it.
    static constexpr int kDateGap = 4;
    // The category, the amount and the running balance, as every row of
    // the register lays them out (the opening-balance row too).
    static constexpr QRect kCategoryFrame{300, 0, 250, 44};
    static constexpr QRect kAmountFrame{440, 0, 110, 44};
    static constexpr QRect kBalanceFrame{550, 0, 120, 44};
    // Lines the three up: the category in the room the amount leaves it,
    // the balance a gap clear of the amount.
    static void lineUpFigures(QLabel* category, QLabel* amount, QLabel* balance);

    explicit iPad_Account_TransactionCell(const QString& reuseIdentifier);

    QLabel* cycleImageView = nullptr;
    ClearCusBtn* clearedIconBtn = nullptr;
    QLabel* timeLabel = nullptr;
    QLabel* payeeLabel = nullptr;
    QLabel* memoLabel = nullptr;
    QLabel* categoryLabel = nullptr;
    QLabel* spentLabel = nullptr;
    QLabel* runningBalanceLabel = nullptr;

    // The payee alone is centred in the row; with a memo it moves up.
    void setPayeeAndMemo(const QString& payee, const QString& memo);
};
