#include "widgets/SubCateRect.h"

#include <QLabel>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "widgets/WidgetArtwork.h"

namespace {

QLabel* textLabel(const QRect& frame, Qt::Alignment alignment, const QColor& color, QWidget* parent)
{
    // A name or a share longer than its box shrinks and then ends in "…".
    auto* label = new FittingLabel(QString(), parent);
    label->setGeometry(frame);
    label->setFont(Fonts::bold(12));
    label->setAlignment(alignment | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

SubCateRect::SubCateRect(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);

    // The swatch shows only its background (the palette's Window colour, set
    // by the owner); its text is clear.
    // The swatch and its frame sit on the middle line of the texts beside them.
    colorLabel = textLabel(QRect(2, 3, 12, 12), Qt::AlignRight, Qt::transparent, this);
    colorLabel->setAutoFillBackground(true);
    QPalette swatch = colorLabel->palette();
    swatch.setColor(QPalette::Window, Qt::transparent);
    colorLabel->setPalette(swatch);

    auto* cover = new QLabel(this);
    cover->setGeometry(0, 1, 18, 18);
    cover->setPixmap(WidgetArtwork::named(QStringLiteral("color_cover.png")));

    nameLabel = textLabel(QRect(20, 0, 60, 20), Qt::AlignLeft, Palette::subCategoryName, this);
    perLabel = textLabel(QRect(80, 0, 60, 20), Qt::AlignRight, Palette::subCategoryShare, this);
}
