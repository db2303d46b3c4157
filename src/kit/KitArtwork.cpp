/*
 * Paints the kit's default bars and back button, and lists them with their names and sizes for the
 * registry in Images.cpp. The paint functions take any size and draw in points from the top left
 * corner, so one function can serve several names.
 */
#include "kit/KitArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

const QColor barTop(70, 96, 130);
const QColor barBottom(38, 58, 86);

void paintBar(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), KitArtwork::barColour());
    // The edge is the last row: y = 43 in a bar 44 high.
    p.fillRect(QRect(0, size.height() - 1, size.width(), 1), KitArtwork::barEdgeColour());
}

void paintTabBar(QPainter& p, const QSize& size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(52, 52, 56));
    gradient.setColorAt(1, QColor(20, 20, 22));
    p.fillRect(QRect(QPoint(0, 0), size), gradient);
    p.fillRect(QRect(0, 0, size.width(), 1), QColor(90, 90, 96));
}

// A rounded button with a left-pointing side and the word "Back".
void paintBackButton(QPainter& p, const QSize& size)
{
    // The inset leaves room for the outline, which is centred on the path and would otherwise be
    // cut at the image's border. For 50 x 30 the area is 48 x 28, and the tip is 28 / 2.5 = 11.2
    // wide.
    const QRectF area = QRectF(0, 0, size.width(), size.height()).adjusted(1, 1, -1, -1);
    const qreal tip = area.height() / 2.5;
    QPainterPath shape;
    shape.moveTo(area.left(), area.center().y());
    shape.lineTo(area.left() + tip, area.top());
    shape.lineTo(area.right() - 4, area.top());
    // The true corner serves as the control point, which rounds it over 4 points.
    shape.quadTo(area.topRight(), QPointF(area.right(), area.top() + 4));
    shape.lineTo(area.right(), area.bottom() - 4);
    shape.quadTo(area.bottomRight(), QPointF(area.right() - 4, area.bottom()));
    shape.lineTo(area.left() + tip, area.bottom());
    shape.closeSubpath();

    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, barTop.lighter(120));
    gradient.setColorAt(1, barBottom.darker(110));
    p.setPen(QPen(Palette::barButtonText, 1));
    p.setBrush(gradient);
    p.drawPath(shape);

    p.setPen(Qt::white);
    p.setFont(Fonts::bold(12));
    // Moving the left side in by most of the tip (8.96 of 11.2) centres the word on the button's
    // body, not on its whole width.
    p.drawText(area.adjusted(tip * 0.8, 0, 0, 0), Qt::AlignCenter, QStringLiteral("Back"));
}

} // namespace

QList<KitArtwork::Piece> KitArtwork::pieces()
{
    return {
        {QStringLiteral("nav_bar.png"), QSize(320, 44), paintBar},
        {QStringLiteral("ipad_nav_502_44.png"), QSize(502, 44), paintBar},
        {QStringLiteral("tabbar.png"), QSize(320, 49), paintTabBar},
        {QStringLiteral("btn_back.png"), QSize(50, 30), paintBackButton},
        {QStringLiteral("ipad_btn_back.png"), QSize(50, 28), paintBackButton},
    };
}
