/*
 * Draws one of two check-mark images, chosen by the selected flag that setSelected() stores; each
 * setter asks for a repaint, since paintEvent() reads the flag and images afresh.
 */
#include "widgets/ClearCusBtn.h"

#include <QPainter>

#include "widgets/WidgetArtwork.h"

ClearCusBtn::ClearCusBtn(QWidget* parent)
    : QAbstractButton(parent)
    , normalImage(WidgetArtwork::named(QStringLiteral("ipad_check_mark2_30_30.png")))
    , selectedImage(WidgetArtwork::named(QStringLiteral("ipad_check_mark_30_30.png")))
{
    setAutoFillBackground(false);
}

void ClearCusBtn::setSelected(bool selected)
{
    this->selected = selected;
    update();
}

void ClearCusBtn::setImage(const QPixmap& image, State forState)
{
    (forState == Selected ? selectedImage : normalImage) = image;
    update();
}

void ClearCusBtn::paintEvent(QPaintEvent*)
{
    // The image keeps its own size, centred in the button.
    const QPixmap& image = selected ? selectedImage : normalImage;
    // The device-independent size divides the pixels by the image's pixel ratio, so a high-density
    // image isn't drawn too large.
    QRectF frame(QPointF(0, 0), image.deviceIndependentSize());
    frame.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.drawPixmap(frame, image, image.rect());
}
