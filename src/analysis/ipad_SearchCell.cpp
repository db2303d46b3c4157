#include "analysis/ipad_SearchCell.h"

#include <QLabel>

#include "kit/FigureRow.h"
#include "kit/Images.h"

ipad_SearchCell::ipad_SearchCell(const QString& reuseIdentifier)
    : SearchCell(reuseIdentifier)
{
    setBackgroundImage(Images::named(QStringLiteral("ipad_search_cell_484_44.png")));
    // The amount and the date are laid out first, at the right; the
    // category and the memo beside them take the room they leave.
    FigureRow::keep(amountLabel, {categoryLabel});
    FigureRow::keep(dateLabel, {noteLabel});
}

void ipad_SearchCell::resizeEvent(QResizeEvent* event)
{
    SearchCell::resizeEvent(event);
    showTexts();
}

void ipad_SearchCell::showTexts()
{
    const int w = width();
    constexpr int kEnd = 14;
    // The category runs to the amount's far end, or up to the recurring
    // mark where it shows.
    const int categoryEnd = cycleImageView->isHidden() ? w - kEnd : w - 206;
    categoryLabel->setGeometry(kEnd, 3, categoryEnd - kEnd, 22);
    cycleImageView->setGeometry(w - 200, 8, 12, 12);
    amountLabel->setGeometry(w - 184, 3, 170, 22);
    accountLabel->setGeometry(kEnd, 22, 140, 18);
    noteLabel->setGeometry(160, 22, w - kEnd - 160, 18);
    dateLabel->setGeometry(w - 134, 22, 120, 18);
    SearchCell::showTexts();
}
