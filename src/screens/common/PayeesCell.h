#pragma once

#include "screens/common/ImageBackedCell.h"

class QLabel;

// The phone's payee row: the name and, when known, the phone number.
class PayeesCell : public ImageBackedCell
{
    Q_OBJECT
public:
    explicit PayeesCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* payeenameLabel = nullptr;
    QLabel* phoneLabel = nullptr;

    // The name takes the row's room that a phone number leaves it: the whole
    // row without one.
    void setNameAndPhone(const QString& name, const QString& phone);
};
