#pragma once

#include "kit/TableViewCell.h"

class QLabel;

// The phone's payee row: the name and, when known, the phone number.
class PayeesCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit PayeesCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* bgImageView = nullptr;
    QLabel* payeenameLabel = nullptr;
    QLabel* phoneLabel = nullptr;
};
