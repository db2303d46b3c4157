/*
 * Lays out the icon and name at fixed offsets and stretches the name with the row. The cell
 * watches its own content view for resizes, and the list switches the background through
 * showChosenBackground().
 */
#include "screens/common/CategorySelectCell.h"

#include <QEvent>

#include <algorithm>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"

CategorySelectCell::CategorySelectCell(const QString& reuseIdentifier, QWidget* parent)
    : ImageBackedCell(reuseIdentifier, parent)
{
    headImageView = new QLabel(contentView());
    headImageView->setScaledContents(true);
    headImageView->setGeometry(40, 6, 32, 32);
    // The name takes the row up to its arrow, and a longer one shrinks and
    // then ends in "…".
    nameLabel = new FittingLabel(QString(), contentView());
    nameLabel->setGeometry(90, 0, 220, 44);
    // The filter writes to nameLabel, so it is installed once the label exists.
    contentView()->installEventFilter(this);
    nameLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnDark)));
}

bool CategorySelectCell::eventFilter(QObject* watched, QEvent* event)
{
    constexpr int kEndGap = 8;
    // A content view 400 wide gives the name 400 - 90 - 8 = 302; below 98 the width stops at 0
    // instead of turning negative. The event is passed on, not consumed.
    if (watched == contentView() && event->type() == QEvent::Resize)
        nameLabel->setGeometry(90, 0, std::max(0, contentView()->width() - 90 - kEndGap), 44);
    return ImageBackedCell::eventFilter(watched, event);
}

void CategorySelectCell::showChosenBackground(bool chosen)
{
    m_chosen = chosen;
    setBackgroundImage(Images::named(chosen ? QStringLiteral("ipad_cell_sel_484_44.png")
                                            : QStringLiteral("ipad_cell_484_44.png")));
}
