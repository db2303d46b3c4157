/*
 * Passes the split row base class its layout: two 154 by 42 boxes at x 130 and 310, and two 144
 * wide ones inset by 5 on each side.
 */
#include "transactions/ipad_SplitCategoryCell.h"

ipad_SplitCategoryCell::ipad_SplitCategoryCell(const QString& reuseIdentifier, QWidget* parent)
    : SplitCategoryCell(reuseIdentifier,
                        Frames{QRect(10, 0, 110, 44), 14, QStringLiteral("split_category_sub.png"),
                               QStringLiteral("split_category_sub.png"), QRect(130, 1, 154, 42),
                               QRect(310, 1, 154, 42), QRect(135, 1, 144, 42), QRect(315, 1, 144, 42),
                               Qt::AlignRight},
                        parent)
{
}
