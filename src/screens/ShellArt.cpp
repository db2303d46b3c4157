/*
 * Draws the shapes both shells share and passes lists of named pieces to the image registry. The
 * bar painters place their parts by the image's size, while the icon painters draw round the
 * origin and leave it to the caller to move it first. They change the painter's pen, brush or font
 * without putting the old ones back.
 */
#include "screens/ShellArt.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace ShellArt {

QRectF areaOf(const QSize& size)
{
    return QRectF(0, 0, size.width(), size.height());
}

QPen line(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintBackButton(QPainter& p, const QSize& size)
{
    const qreal midY = size.height() / 2.0;
    QPainterPath chevron;
    chevron.moveTo(10, midY - 7);
    chevron.lineTo(3, midY);
    chevron.lineTo(10, midY + 7);
    p.setPen(line(Qt::white, 2.2));
    p.drawPath(chevron);
    p.setFont(Fonts::bold(13));
    // The label starts at x 14, clear of the chevron, which ends at 10.
    p.drawText(areaOf(size).adjusted(14, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Back"));
}

void paintTextPlate(QPainter& p, const QSize& size, const QString& text, Plate plate)
{
    if (plate == Plate::Faint) {
        p.setPen(line(QColor(255, 255, 255, 150), 1));
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawRoundedRect(areaOf(size).adjusted(1, 1, -1, -1), 6, 6);
    } else {
        p.setPen(QPen(Palette::barButtonText, 1));
        p.setBrush(Palette::barButton);
        // Half a point of inset keeps the 1-wide outline inside the image instead of cut at its
        // edge.
        p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }
    p.setPen(Qt::white);
    p.setFont(Fonts::bold(12));
    p.drawText(areaOf(size), Qt::AlignCenter, text);
}

Images::Painter textPlate(const QString& text, Plate plate)
{
    return [text, plate](QPainter& p, const QSize& size) { paintTextPlate(p, size, text, plate); };
}

void drawWalletIcon(QPainter& p, const QColor& color)
{
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-11, -8, 22, 17), 3, 3);
    p.drawRoundedRect(QRectF(2, -3, 9, 7), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(6, 0.5), 1.6, 1.6);
}

void drawPieIcon(QPainter& p, const QColor& color)
{
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    QPainterPath rest;
    rest.moveTo(-1, 1);
    // Angles run counter-clockwise from three o'clock, so 270 degrees from the top leave the upper
    // right quarter open.
    rest.arcTo(QRectF(-11, -9, 20, 20), 90, 270);
    rest.closeSubpath();
    p.drawPath(rest);
    QPainterPath slice;
    slice.moveTo(1.5, -1.5);
    // The missing quarter, its centre 2.5 right and 2.5 up from the pie's, which opens the gap.
    slice.arcTo(QRectF(-8.5, -11.5, 20, 20), 0, 90);
    slice.closeSubpath();
    p.setBrush(color);
    p.drawPath(slice);
}

void drawReceiptIcon(QPainter& p, const QColor& color)
{
    QPainterPath receipt;
    receipt.moveTo(-8, -11);
    receipt.lineTo(8, -11);
    receipt.lineTo(8, 10);
    // Teeth 4 wide run from right to left: the first goes by (6, 8) to (4, 10), the fourth ends at
    // (-8, 10), the lower left corner.
    for (int i = 0; i < 4; ++i) {
        receipt.lineTo(6 - 4 * i, 8);
        receipt.lineTo(4 - 4 * i, 10);
    }
    receipt.lineTo(-8, 10);
    receipt.closeSubpath();
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    p.drawPath(receipt);
    for (qreal y : {-6.0, -1.5, 3.0})
        p.drawLine(QPointF(-4, y), QPointF(y > 0 ? 1 : 4, y));
}

void registerPieces(const QString& owner, const QList<Piece>& pieces)
{
    for (const Piece& piece : pieces)
        Images::registerPainter(owner, piece.name, piece.size, piece.painter);
}

QStringList namesOf(const QList<Piece>& pieces)
{
    QStringList names;
    for (const Piece& piece : pieces)
        names.append(piece.name);
    return names;
}

} // namespace ShellArt
