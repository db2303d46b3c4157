#pragma once

#include "transactions/PayeeSearchCell.h"

// The tablet's type-ahead row: wider labels on a clear background.
class ipad_PayeeSearchCell : public PayeeSearchCell
{
    Q_OBJECT
public:
    explicit ipad_PayeeSearchCell(const QString& reuseIdentifier, QWidget* parent = nullptr);
};
