#include "settings/ipad_CurrencyCell.h"

#include "kit/Palette.h"

#include <QLabel>

ipad_CurrencyCell::ipad_CurrencyCell(const QString& reuseIdentifier, QWidget* parent)
    : CurrencyCell(reuseIdentifier, Palette::rowTextLight, parent)
{
    setBackgroundColor(Qt::transparent);
    bgImageView = new QLabel(this);
    bgImageView->setGeometry(0, 0, 540, 50);
    bgImageView->lower();
}

// The symbol keeps its frame whatever the row's width; the name takes the
// row's width, as on the phone.
void ipad_CurrencyCell::resizeEvent(QResizeEvent* event)
{
    CurrencyCell::resizeEvent(event);
    symbolLabel->setGeometry(symbolFrame());
    bgImageView->setGeometry(0, 0, 540, 50);
}
