/*
 * Paints the widgets' small images in code instead of loading them from files. Each image is a
 * name, a size and a painter function; registerPieces() passes these to Images under the group
 * name "WidgetArtwork". Callers either run registerImages() up front or go through named(), which
 * registers the pieces itself before its first lookup.
 */
#include "widgets/WidgetArtwork.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/Images.h"
#include "kit/KitArtwork.h"
#include "kit/Palette.h"

namespace {

const QColor green = Palette::incomeDeep;
const QColor red = Palette::expenseDeep;
const QColor blue(52, 120, 200);

QRectF areaOf(const QSize& size)
{
    return QRectF(0, 0, size.width(), size.height());
}

Images::Painter solid(const QColor& color)
{
    // The colour is captured by value because the painter outlives this call.
    return [color](QPainter& p, const QSize& size) { p.fillRect(areaOf(size), color); };
}

Images::Painter roundedPlate(const QColor& fill, const QColor& edge)
{
    return [fill, edge](QPainter& p, const QSize& size) {
        // An invalid edge colour, such as a default QColor(), means a plate without an outline.
        p.setPen(edge.isValid() ? QPen(edge, 1) : Qt::NoPen);
        p.setBrush(fill);
        // A pen 1 wide is centred on its path, so the half-unit inset keeps the whole outline
        // inside the image.
        p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    };
}

void paintThumb(QPainter& p, const QSize& size)
{
    // The inset leaves room for the shadow: at 27 high the knob spans 1 to 26, and its shadow, one
    // lower, ends exactly at 27.
    const QRectF knob = areaOf(size).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(knob.translated(0, 1), 5, 5);
    p.setPen(QPen(QColor(178, 178, 178), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(knob.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void paintTick(QPainter& p, const QSize& size, const QColor& color)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath tick;
    // The points are fractions of the size, so the tick scales with it: at 30 by 30 it runs (9,
    // 15.6), (13.2, 19.8), (21.3, 11.1).
    tick.moveTo(w * 0.30, h * 0.52);
    tick.lineTo(w * 0.44, h * 0.66);
    tick.lineTo(w * 0.71, h * 0.37);
    p.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void paintCheckMarkOn(QPainter& p, const QSize& size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawEllipse(areaOf(size).adjusted(4, 4, -4, -4));
    paintTick(p, size, Qt::white);
}

void paintCheckMarkOff(QPainter& p, const QSize& size)
{
    const QColor pale(198, 198, 198);
    p.setPen(QPen(pale, 1.5));
    p.setBrush(Qt::NoBrush);
    // Half the 1.5 pen lies outside the path, so an inset of 4.75 puts the ring's outer edge at 4,
    // level with the filled disc of the "on" mark.
    p.drawEllipse(areaOf(size).adjusted(4.75, 4.75, -4.75, -4.75));
    paintTick(p, size, pale);
}

// A thin rounded frame that softens the square colour swatch beneath it.
void paintColorCover(QPainter& p, const QSize& size)
{
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(areaOf(size).adjusted(2, 2, -2, -2), 2, 2);
    // Drawn second, the grey line covers 1 to 2 from the edge and leaves the white one visible
    // only from 2 to 2.75.
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawRoundedRect(areaOf(size).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
}

void registerPieces()
{
    const QList<KitArtwork::Piece> pieces = {
        {QStringLiteral("chart-green-line.png"), QSize(4, 10), solid(green)},
        {QStringLiteral("chart-red-line.png"), QSize(4, 10), solid(red)},
        {QStringLiteral("chart_blue.png"), QSize(4, 10), solid(blue)},
        {QStringLiteral("btn_default.png"), QSize(62, 24), roundedPlate(QColor(128, 136, 146), QColor())},
        {QStringLiteral("btn_selected.png"), QSize(62, 24), roundedPlate(blue, QColor())},
        {QStringLiteral("switchThumb.png"), QSize(39, 27), paintThumb},
        {QStringLiteral("switchBlueBg.png"), QSize(90, 27), roundedPlate(QColor(40, 124, 222), QColor(30, 100, 190))},
        {QStringLiteral("switchOffPlain.png"), QSize(90, 27), roundedPlate(QColor(244, 244, 244), QColor(190, 190, 190))},
        {QStringLiteral("ipad_check_mark_30_30.png"), QSize(30, 30), paintCheckMarkOn},
        {QStringLiteral("ipad_check_mark2_30_30.png"), QSize(30, 30), paintCheckMarkOff},
        {QStringLiteral("color_cover.png"), QSize(18, 18), paintColorCover},
    };
    for (const KitArtwork::Piece& piece : pieces) {
        Images::registerPainter(QStringLiteral("WidgetArtwork"), piece.name, piece.size, piece.painter);
    }
}

} // namespace

// Registers on every call; the once-only guard belongs to named() and takes no note of calls made
// here.
void WidgetArtwork::registerImages()
{
    registerPieces();
}

QPixmap WidgetArtwork::named(const QString& name)
{
    // The widgets also stand alone, without the program's catalogue.
    static const bool registered = (registerPieces(), true);
    // The static exists only for its initialiser, which runs once; this keeps the compiler from
    // warning that it is unused.
    Q_UNUSED(registered);
    return Images::named(name);
}
