#include "analysis/ipad_SearchCell.h"

#include <QLabel>

#include "kit/Images.h"

ipad_SearchCell::ipad_SearchCell(const QString& reuseIdentifier)
    : SearchCell(reuseIdentifier)
{
    setBackgroundImage(Images::named(QStringLiteral("ipad_search_cell_484_44.png")));
}

void ipad_SearchCell::resizeEvent(QResizeEvent* event)
{
    SearchCell::resizeEvent(event);
    const int w = width();
    categoryLabel->setGeometry(14, 3, w - 220, 22);
    cycleImageView->setGeometry(w - 200, 8, 12, 12);
    amountLabel->setGeometry(w - 184, 3, 170, 22);
    accountLabel->setGeometry(14, 22, 140, 18);
    noteLabel->setGeometry(160, 22, w - 300, 18);
    dateLabel->setGeometry(w - 134, 22, 120, 18);
}
