#pragma once

#include "kit/TableViewCell.h"

class QLabel;

// The tablet's payee row: name and memo on the left, the remembered amount
// and category on the right.
class ipad_PayeeCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit ipad_PayeeCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* bgImageView = nullptr;
    QLabel* categoryLabel = nullptr;
    QLabel* spentLabel = nullptr;
    QLabel* memoLabel = nullptr;
    QLabel* payeeLabel = nullptr;
};
