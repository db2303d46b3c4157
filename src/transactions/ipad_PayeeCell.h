#pragma once

#include "transactions/ImageBackedCell.h"

class QLabel;

// The tablet's payee row: name and memo on the left, the remembered amount
// and category on the right.
class ipad_PayeeCell : public ImageBackedCell
{
    Q_OBJECT
public:
    explicit ipad_PayeeCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* categoryLabel = nullptr;
    QLabel* spentLabel = nullptr;
    QLabel* memoLabel = nullptr;
    QLabel* payeeLabel = nullptr;
};
