#include "analysis/ipad_SearchCell.h"

#include <QLabel>

#include "kit/Images.h"

ipad_SearchCell::ipad_SearchCell(const QString& reuseIdentifier)
    : SearchCell(reuseIdentifier)
{
    setBackgroundImage(Images::named(QStringLiteral("ipad_cell_484_44.png")));
    categoryLabel->setGeometry(14, 3, 250, 22);
    cycleImageView->setGeometry(270, 8, 12, 12);
    amountLabel->setGeometry(300, 3, 170, 22);
    accountLabel->setGeometry(14, 22, 140, 18);
    noteLabel->setGeometry(160, 22, 180, 18);
    dateLabel->setGeometry(350, 22, 120, 18);
}
