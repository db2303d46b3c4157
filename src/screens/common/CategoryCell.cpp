#include "screens/common/CategoryCell.h"

#include <QLabel>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"

CategoryCell::CategoryCell(const QString& reuseIdentifier, QWidget* parent)
    : ImageBackedCell(reuseIdentifier, parent)
{
    headImageView = new QLabel(this);
    headImageView->setScaledContents(true);
    // A name longer than its 200 points shrinks and then ends in "…", at
    // whatever moment the row is drawn: the text is fitted as it is painted,
    // so a row handed to another category, resized or laid out while hidden
    // never shows a name cut mid-letter.
    nameLabel = new FittingLabel(QString(), this);
    nameLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::categoryName)));
    subShadowImageView = new QLabel(this);
    subShadowImageView->setScaledContents(true);
    subShadowImageView->setPixmap(Images::named(QStringLiteral("111.png")));
    subShadowImageView->setGeometry(0, 0, 320, 12);
    subShadowImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    layoutParts();
}

void CategoryCell::setThisCellisEdit(bool edit)
{
    m_edit = edit;
    layoutParts();
}

void CategoryCell::resizeEvent(QResizeEvent* event)
{
    ImageBackedCell::resizeEvent(event);
    layoutParts();
}

void CategoryCell::layoutParts()
{
    const int shift = m_edit ? 30 : 0;
    headImageView->setGeometry(10 + shift, (height() - 32) / 2, 32, 32);
    nameLabel->setGeometry(50 + shift, 0, 200, height());
    subShadowImageView->raise();
}
