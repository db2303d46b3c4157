#include "screens/common/CategoryCell.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"

CategoryCell::CategoryCell(const QString& reuseIdentifier, QWidget* parent)
    : ImageBackedCell(reuseIdentifier, parent)
{
    headImageView = new QLabel(this);
    headImageView->setScaledContents(true);
    // A name longer than the row's room shrinks and then ends in "…", at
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
    contentView()->installEventFilter(this);
    layoutParts();
}

bool CategoryCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentView() && event->type() == QEvent::Resize)
        layoutParts();
    return ImageBackedCell::eventFilter(watched, event);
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
    // The name reaches to the content area's end (short of an accessory),
    // with a gap.
    constexpr int kGap = 8;
    const int left = 50 + shift;
    const int end = contentView()->geometry().right() + 1 - kGap;
    nameLabel->setGeometry(left, 0, std::max(0, end - left), height());
    subShadowImageView->raise();
}
