/*
 * Draws the dark section strip as a named image and builds the widgets that lie on it. A caller
 * makes a strip with sectionStrip(), then adds texts with stripLabel() and sums with
 * stripFigure(). Both start from whiteLabel() and differ in how they treat text that is too wide.
 */
#include "analysis/SpendingPopoverArt.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "kit/FigureText.h"
#include "kit/FittedText.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"

namespace {

const QString kSectionHeader = QStringLiteral("category_pop_section_header.png");

void paintSectionHeader(QPainter& p, const QSize& size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(96, 100, 108));
    gradient.setColorAt(1, QColor(66, 69, 76));
    p.fillRect(QRect(QPoint(0, 0), size), gradient);
    // The light top edge and dark bottom edge come after the gradient, which would otherwise cover
    // them.
    p.fillRect(QRect(0, 0, size.width(), 1), QColor(122, 126, 134));
    p.fillRect(QRect(0, size.height() - 1, size.width(), 1), QColor(40, 42, 47));
}

} // namespace

namespace SpendingPopoverArt {

void registerImages()
{
    Images::registerPainter(QStringLiteral("SpendingPopoverArt"), kSectionHeader, QSize(355, 22), paintSectionHeader);
}

QWidget* sectionStrip(int height, int stripHeight)
{
    auto* strip = new QWidget;
    strip->resize(320, height);
    auto* image = new QLabel(strip);
    // The image is 35 wider than the 320 strip, so its right end is cut off unless the strip is
    // widened.
    image->setGeometry(0, 0, 355, stripHeight);
    image->setPixmap(Images::named(kSectionHeader));
    // Stretched only when the height differs from the image's own: at 44 it is drawn twice as
    // high.
    image->setScaledContents(stripHeight != 22);
    return strip;
}

namespace {
QLabel* whiteLabel(QWidget* strip, const QRect& frame, int points, Qt::Alignment alignment)
{
    auto* label = new QLabel(strip);
    label->setGeometry(frame);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(stripFont(points));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    return label;
}
} // namespace

QFont stripFont(int points)
{
    return Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points);
}

QLabel* stripLabel(QWidget* strip, const QRect& frame, const QString& text, int points, Qt::Alignment alignment)
{
    // The limit handed to FittedText is three quarters of the size in whole numbers: 12 gives 9,
    // and so does 13.
    QLabel* label = whiteLabel(strip, frame, points, alignment);
    // A title longer than its column ("Last 3 Month") shrinks to fit it.
    FittedText::show(label, label->font(), text, points * 3 / 4);
    return label;
}

QLabel* stripFigure(QWidget* strip, const QRect& frame, const QString& money, int points, Qt::Alignment alignment)
{
    QLabel* label = FigureText::keepWhole(whiteLabel(strip, frame, points, alignment));
    label->setText(money);
    return label;
}

} // namespace SpendingPopoverArt
