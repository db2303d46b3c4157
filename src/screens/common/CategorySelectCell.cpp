#include "screens/common/CategorySelectCell.h"

#include <QLabel>

#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"

CategorySelectCell::CategorySelectCell(const QString& reuseIdentifier, QWidget* parent)
    : ImageBackedCell(reuseIdentifier, parent)
{
    headImageView = new QLabel(contentView());
    headImageView->setScaledContents(true);
    headImageView->setGeometry(40, 6, 32, 32);
    nameLabel = new QLabel(contentView());
    nameLabel->setGeometry(90, 0, 220, 44);
    nameLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnDark)));
}

void CategorySelectCell::showChosenBackground(bool chosen)
{
    m_chosen = chosen;
    setBackgroundImage(Images::named(chosen ? QStringLiteral("ipad_cell_sel_484_44.png")
                                            : QStringLiteral("ipad_cell_484_44.png")));
}
