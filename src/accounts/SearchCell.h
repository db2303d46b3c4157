#pragma once

#include "transactions/ImageBackedCell.h"

class QLabel;

// A result row of the phone's transaction searches: category and amount on
// the first line; account, date and payee or memo below; the recurring mark.
class SearchCell : public ImageBackedCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    explicit SearchCell(const QString& reuseIdentifier);

    QLabel* categoryLabel;
    QLabel* accountLabel;
    QLabel* amountLabel;
    QLabel* dateLabel;
    QLabel* noteLabel;
    QLabel* cycleImageView;
};
