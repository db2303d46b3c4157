/*
 * Paints the pickers' images in code and gives them out under file-like names. pieces() ties each
 * name to a size and a painter; registration and the list of names both read that table, so they
 * agree. Category icons take another path: the named image where there is one, otherwise a badge
 * made from the category's name. Badges and scaled icons go through the pixmap cache.
 */
#include "screens/common/PickerArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <functional>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "model/Category.h"
#include "screens/ShellArt.h"
#include "services/CategoryTree.h"

using namespace ShellArt;

namespace {

const QColor kRow(44, 55, 69);
const QColor kRowEdge(28, 36, 46);
const QColor kChildRow(38, 48, 60);
const QColor kDelete(214, 72, 72);
const QColor kDuplicate = Palette::editAction;

// The painter runs after this call has returned, so it captures its settings by value. The order
// of the fills counts: the two edge lines lie over the fill, and the chosen bar, 5 wide, goes over
// the left end of both.
Images::Painter rowBackground(const QColor& fill, bool chosen = false)
{
    return [fill, chosen](QPainter& p, const QSize& size) {
        p.fillRect(areaOf(size), fill);
        p.fillRect(QRectF(0, 0, size.width(), 1), fill.lighter(118));
        p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), kRowEdge);
        if (chosen)
            p.fillRect(QRectF(0, 0, 5, size.height()), kChosen);
    };
}

Images::Painter coloredPlate(const QString& text, const QColor& color)
{
    return [text, color](QPainter& p, const QSize& size) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        // The pen was off so that the plate has no outline; text is drawn with the pen, so it must
        // be set again.
        p.setPen(Qt::white);
        p.setFont(Fonts::bold(12));
        p.drawText(areaOf(size), Qt::AlignCenter, text);
    };
}

// A plus on a faint plate: the add buttons of the bars.
void paintAddButton(QPainter& p, const QSize& size)
{
    paintTextPlate(p, size, QString(), Plate::Faint);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    p.setPen(line(Qt::white, 2.4));
    p.drawLine(centre + QPointF(-6, 0), centre + QPointF(6, 0));
    p.drawLine(centre + QPointF(0, -6), centre + QPointF(0, 6));
}

void paintDetailButton(QPainter& p, const QSize& size)
{
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(72, 142, 214));
    p.drawEllipse(centre, 10, 10);
    QPainterPath chevron;
    chevron.moveTo(centre + QPointF(-2, -5));
    chevron.lineTo(centre + QPointF(3, 0));
    chevron.lineTo(centre + QPointF(-2, 5));
    p.setPen(line(Qt::white, 2.2));
    // drawPath also fills an open path when a brush is set. Dropping the disc's brush leaves the
    // chevron a plain stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
}

void paintShadowStrip(QPainter& p, const QSize& size)
{
    // The gradient ends at the given height, so the shadow fades out exactly at the bottom edge:
    // in a strip 12 high, alpha falls from 90 through 45 at 6 to 0.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0, 0, 0, 90));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(areaOf(size), gradient);
}

void paintCycleMark(QPainter& p, const QSize& size)
{
    const QRectF ring = areaOf(size).adjusted(4, 4, -4, -4);
    p.setPen(line(Palette::memoText, 1.6));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc runs from 30 to 310 degrees, which leaves a gap of 80 degrees at the right; the arrow
    // tip sits at its upper end, where the arc starts.
    p.drawArc(ring, 30 * 16, 280 * 16);
    const QPointF tip(ring.right() - 0.5, ring.center().y() - 3);
    p.drawLine(tip, tip + QPointF(-3.5, 0.5));
    p.drawLine(tip, tip + QPointF(0.5, 3.5));
}

// The circle has the same centre and radius in both states, so it does not move when one image
// replaces the other.
Images::Painter clearCheck(bool on)
{
    return [on](QPainter& p, const QSize& size) {
        const QPointF centre(size.width() / 2.0, size.height() / 2.0);
        p.setPen(line(on ? kChosen : QColor(170, 170, 170), 1.6));
        p.setBrush(on ? QBrush(kChosen) : QBrush(Qt::NoBrush));
        p.drawEllipse(centre, 10, 10);
        if (!on)
            return;
        QPainterPath tick;
        tick.moveTo(centre + QPointF(-5, 0));
        tick.lineTo(centre + QPointF(-1.5, 4));
        tick.lineTo(centre + QPointF(5, -4));
        p.setPen(line(Qt::white, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    };
}

QList<Piece> pieces()
{
    // Names must match what the screens ask for: PayeesCell and PickerRowView both fetch
    // cell_320_44.png, and PickerRowView takes ipad_cell_sel_484_44.png when highlighted. That one
    // is the ordinary slate made lighter, with the chosen bar on it.
    return {
        {QStringLiteral("nav_btn_s.png"), QSize(43, 32), textPlate(QString())},
        {QStringLiteral("ipad_btn_edit.png"), QSize(46, 28), textPlate(QStringLiteral("Edit"))},
        {QStringLiteral("ipad_btn_add.png"), QSize(34, 28), paintAddButton},
        {QStringLiteral("cell_320_44.png"), QSize(320, 44), rowBackground(kRow)},
        {QStringLiteral("cell_320_38.png"), QSize(320, 38), rowBackground(kChildRow)},
        {QStringLiteral("cell_460_40.png"), QSize(460, 40), rowBackground(kRow)},
        {QStringLiteral("ipad_cell_484_44.png"), QSize(484, 44), rowBackground(kRow)},
        {QStringLiteral("ipad_cell_sel_484_44.png"), QSize(484, 44), rowBackground(kRow.lighter(125), true)},
        {QStringLiteral("detailDisclosureBtn.png"), QSize(32, 32), paintDetailButton},
        {QStringLiteral("111.png"), QSize(320, 12), paintShadowStrip},
        {QStringLiteral("btn_duplicate.png"), QSize(62, 30), coloredPlate(QStringLiteral("Duplicate"), kDuplicate)},
        {QStringLiteral("btn_delete2.png"), QSize(62, 30), coloredPlate(QStringLiteral("Delete"), kDelete)},
        {QStringLiteral("ipad_icon_cycle.png"), QSize(20, 20), paintCycleMark},
        {QStringLiteral("clear_unselect.png"), QSize(40, 40), clearCheck(false)},
        {QStringLiteral("clear_select.png"), QSize(40, 40), clearCheck(true)},
    };
}

// Every row of a long list asks for its icon again: what is drawn or scaled
// once is kept (in Qt's bounded pixmap cache) under everything it depends on.
QPixmap kept(const QString& key, const std::function<QPixmap()>& make)
{
    QPixmap pixmap;
    // The cache may drop an entry whenever it needs room, so a key seen before can still miss;
    // `make` then runs again.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = make();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// A round badge in the colour of `hue` with `initial` on it.
QPixmap badge(int hue, const QString& initial)
{
    QPixmap badge(64, 64);
    // A new pixmap's content is undefined. Without this the corners outside the circle could show
    // anything.
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(hue, 120, 200));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.setPen(Qt::white);
    p.setFont(Fonts::bold(30));
    p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, initial);
    return badge;
}

} // namespace

namespace PickerArt {

// The category must not be null here; the overload with a size checks that before it calls this
// one.
QPixmap categoryIcon(const Category* category)
{
    const QString icon = category->iconName();
    if (Images::provides(icon))
        return Images::named(icon);
    const QString name = category->categoryName();
    // Categories with the same parent name share a hue. The hash is unsigned, so the remainder
    // stays within 0 to 359, as fromHsv needs: a hash of 725 gives hue 5.
    const int hue = int(qHash(CategoryTree::parentName(name)) % 360);
    const QString initial = name.left(1).toUpper();
    // Hue and initial are all that a badge depends on, so two categories that agree in both share
    // one pixmap. An empty name gives a badge without a letter.
    return kept(QStringLiteral("zv-category-badge/%1/%2").arg(hue).arg(initial), [&] { return badge(hue, initial); });
}

QPixmap categoryIcon(const Category* category, const QSize& size)
{
    if (!category)
        return QPixmap();
    const QPixmap icon = categoryIcon(category);
    // The source's cacheKey() stands for its pixels, so a different icon never gets another's
    // scaled copy. The shape is kept: a badge of 64 by 64 asked for at 30 by 20 comes out 20 by
    // 20.
    return kept(QStringLiteral("zv-category-icon/%1/%2x%3").arg(icon.cacheKey()).arg(size.width()).arg(size.height()),
                [&] { return icon.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation); });
}

void registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPieces(QStringLiteral("PickerArt"), pieces());
}

QStringList imageNames()
{
    return namesOf(pieces());
}

} // namespace PickerArt
