#pragma once

#include "screens/common/ImageBackedCell.h"

class QLabel;

// A row of the payment history: the account over the date, the amount on the
// right and a chevron.
class PaymentCell : public ImageBackedCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    explicit PaymentCell(const QString& reuseIdentifier);

    QLabel* accountLabel;
    QLabel* amountLabel;
    QLabel* dateLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QLabel* m_accessory;
};
