#pragma once

#include <QRect>

#include "kit/TableViewCell.h"

class QLabel;

// A row of quick entry's payee type-ahead (phone): the payee's name and memo
// on the left, its remembered amount and category on the right.
class PayeeSearchCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit PayeeSearchCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* categoryLabel = nullptr;
    QLabel* spentLabel = nullptr;
    QLabel* memoLabel = nullptr;
    QLabel* payeeLabel = nullptr;

public:
    // Where the parts sit; the twins differ only in these.
    struct Frames
    {
        QRect payee, spent, memo, category;
    };

protected:
    PayeeSearchCell(const QString& reuseIdentifier, const Frames& frames, QWidget* parent);
};
