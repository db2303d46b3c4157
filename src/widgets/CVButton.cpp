/*
 * Draws a chart's section button from the image that customState picks, with its title in white on
 * top. Press and release change the state and repaint, while the base class still turns them into
 * a click.
 */
#include "widgets/CVButton.h"

#include <QPainter>

#include "widgets/ChartView.h"
#include "widgets/WidgetArtwork.h"

CVButton::CVButton(const QPointF& point, const QString& withTitle, QWidget* parent)
    : QAbstractButton(parent)
    , title(withTitle)
    , imgNormal(WidgetArtwork::named(QStringLiteral("btn_default.png")))
    , imgHighlighted(WidgetArtwork::named(QStringLiteral("btn_selected.png")))
    , imgSelected(imgHighlighted)
{
    setGeometry(QRectF(point, QSizeF(60, 24)).toRect());
}

void CVButton::setCustomState(int state)
{
    customState = state;
    update();
}

void CVButton::mousePressEvent(QMouseEvent* event)
{
    setCustomState(Pressed);
    QAbstractButton::mousePressEvent(event);
}

void CVButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Reset before the base handler, since that may emit clicked, on which ChartView replaces its
    // buttons.
    setCustomState(Normal);
    QAbstractButton::mouseReleaseEvent(event);
}

void CVButton::paintEvent(QPaintEvent*)
{
    const QPixmap* image = nullptr;
    switch (customState) {
    case Normal: image = &imgNormal; break;
    case Pressed: image = &imgHighlighted; break;
    case Selected: image = &imgSelected; break;
    default: return;
    }
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, 62, 24), *image);
    // In ChartView's 64 wide buttons x is 31, the middle of the 62 wide image.
    ChartView::drawText(painter, title, (width() - 2) / 2.0, 4, 1, 1, 1, 1, true, 8);
}
