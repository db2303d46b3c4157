#pragma once

#include "kit/TableViewCell.h"

class QLabel;

// A row of the period comparison: the category, its two amounts and their
// difference, small grey bold text on a clear row without a separator.
class ipad_CategoryCmpCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit ipad_CategoryCmpCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* nameLabel = nullptr;
    QLabel* amount1Label = nullptr;
    QLabel* amount2Label = nullptr;
    QLabel* diffAmountLabel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};
