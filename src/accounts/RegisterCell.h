#pragma once

#include "kit/TableViewCell.h"

class ClearCusBtn;
class QLabel;

// A row of the phone's register: the category (or the two accounts of a
// transfer) with the payee or memo and the date below it, the amount on the
// right, the recurring mark, and the cleared toggle in front when the
// account reconciles.
class RegisterCell : public TableViewCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    explicit RegisterCell(const QString& reuseIdentifier);

    QLabel* bgImageView;
    QLabel* nameLabel;
    QLabel* spentLabel;
    QLabel* memoLabel;
    QLabel* timeLabel;
    QLabel* cycleImageView;
    ClearCusBtn* clearBtn;

    // With the toggle shown the texts start after it.
    void setStringPostionByStatus(bool reconciles);
};
