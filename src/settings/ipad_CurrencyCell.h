#pragma once

#include "settings/CurrencyCell.h"

// The tablet's currency row: the phone's in a lighter grey over a clear
// background, with an empty image view behind the row.
class ipad_CurrencyCell : public CurrencyCell
{
    Q_OBJECT
public:
    explicit ipad_CurrencyCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* bgImageView = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
