#pragma once

#include <QString>

#include "screens/common/ImageBackedCell.h"

class QLabel;
class Transaction;
class ZVNormalClass;

// A result row of the phone's transaction searches: category and amount on
// the first line; account, date and payee or memo below; the recurring mark.
class SearchCell : public ImageBackedCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    explicit SearchCell(const QString& reuseIdentifier);

    // The result's texts: category slot, account, amount, date, payee or
    // memo, the recurring mark. The owner colours the amount.
    void fill(const Transaction* transaction, const ZVNormalClass& zvnc);

    QLabel* categoryLabel;
    QLabel* accountLabel;
    QLabel* amountLabel;
    QLabel* dateLabel;
    QLabel* noteLabel;
    QLabel* cycleImageView;

protected:
    // Shows the category and the memo ended in "…" at their labels'
    // widths; a row that lays its labels out anew (as it is filled or
    // resized) does so first.
    virtual void showTexts();

private:
    QString m_category;
    QString m_note;
};
