/*
 * Builds the calendar's pictures as painting closures and registers them by name. The helpers in
 * the unnamed namespace return a painter that draws at whatever size it is given; pieces() ties
 * those painters to image names and sizes, and both registerImages() and imageNames() walk that
 * one table. phoneMonthTitle() goes the other way: it asks for images by name and assembles a
 * small widget from them. A name is therefore the link between this table and the widgets that
 * draw it.
 */
#include "widgets/MoxArt.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/Palette.h"

namespace {

const QColor kGrid(214, 219, 225);
const QColor kSelect(72, 142, 214);
const QColor kToday = Palette::income;

// One row of the table. The name points at a string literal, so it needs no owner and outlives the
// list.
struct Piece
{
    const char* name;
    QSize size;
    Images::Painter painter;
};

// A day cell: a fill with the grid's lines on its right and bottom edges.
Images::Painter cell(const QColor& fill)
{
    // The colour is captured by value, because the painter is run after cell() has returned.
    return [fill](QPainter& p, const QSize& s) {
        p.fillRect(QRect(QPoint(0, 0), s), fill);
        // Having lines on two edges only means that tiles laid side by side are parted by one
        // line, not by a double one.
        p.fillRect(QRect(s.width() - 1, 0, 1, s.height()), kGrid);
        p.fillRect(QRect(0, s.height() - 1, s.width(), 1), kGrid);
    };
}

Images::Painter todayCell()
{
    return [](QPainter& p, const QSize& s) {
        // cell() returns a painter, which is run on the spot; the band is then laid over its fill.
        // The band stops one short of the width so that the grid line on the right stays visible.
        cell(QColor(236, 249, 242))(p, s);
        p.fillRect(QRect(0, 0, s.width() - 1, 3), kToday);
    };
}

Images::Painter selectedCell()
{
    return [](QPainter& p, const QSize& s) {
        cell(QColor(226, 238, 251))(p, s);
        p.setPen(QPen(kSelect, 2));
        p.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on the rectangle's edge. At a width of 46 the right edge
        // lies at 44 and the stroke spans 43 to 45, which leaves the last column, the grid line,
        // uncovered; the bottom edge works the same way.
        p.drawRect(QRectF(1, 1, s.width() - 3, s.height() - 3));
    };
}

Images::Painter weekBar()
{
    return [](QPainter& p, const QSize& s) {
        QLinearGradient g(0, 0, 0, s.height());
        g.setColorAt(0, QColor(248, 250, 252));
        g.setColorAt(1, QColor(230, 235, 241));
        p.fillRect(QRect(QPoint(0, 0), s), g);
        p.fillRect(QRect(0, s.height() - 1, s.width(), 1), kGrid);
    };
}

// A bill state: a round badge with a glyph.
Images::Painter badge(const QColor& color, char glyph)
{
    return [color, glyph](QPainter& p, const QSize& s) {
        p.setRenderHint(QPainter::Antialiasing);
        // The half-point inset keeps the 1-wide outline of the half badge, which is centred on
        // this edge, inside the image.
        const QRectF r(0.5, 0.5, s.width() - 1, s.height() - 1);
        p.setPen(Qt::NoPen);
        // The half badge starts as a white disc, and its colour then goes on one side only.
        p.setBrush(glyph == 'h' ? Qt::white : color);
        p.drawEllipse(r);
        if (glyph == 'h') {
            QPainterPath half;
            half.moveTo(r.center());
            // Qt counts angles anticlockwise from three o'clock, so this runs from the top through
            // the left to the bottom and colours the left half. Filling closes the path back to
            // the centre.
            half.arcTo(r, 90, 180);
            p.setBrush(color);
            p.drawPath(half);
            // The outline marks the edge of the white half, which would be lost on a white cell.
            p.setPen(QPen(color, 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r);
            return;
        }
        // Pen and glyph scale with the width, so one drawing serves both badge sizes: the stroke
        // is 1.5 at 12 and 2.5 at 20.
        p.setPen(QPen(Qt::white, s.width() / 8.0, Qt::SolidLine, Qt::RoundCap));
        const qreal w = s.width();
        if (glyph == 'v') {
            p.drawLine(QPointF(w * 0.28, w * 0.52), QPointF(w * 0.45, w * 0.7));
            p.drawLine(QPointF(w * 0.45, w * 0.7), QPointF(w * 0.74, w * 0.32));
        } else if (glyph == '!') {
            p.drawLine(QPointF(w / 2, w * 0.25), QPointF(w / 2, w * 0.55));
            // With the round cap a single point becomes a dot as wide as the pen.
            p.drawPoint(QPointF(w / 2, w * 0.74));
        } else {
            // Any other glyph ends up here, as the table's 'c' does: two strokes from the middle,
            // like the hands of a clock.
            p.drawLine(QPointF(w / 2, w * 0.25), QPointF(w / 2, w * 0.52));
            p.drawLine(QPointF(w / 2, w * 0.52), QPointF(w * 0.68, w * 0.64));
        }
    };
}

Images::Painter chevron(bool left)
{
    return [left](QPainter& p, const QSize& s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal c = s.width() / 2.0;
        // The sign of d turns the arrow. At a width of 20 the left one runs (13, 4), (7, 10), (13,
        // 16), with its tip on the left; a negative d mirrors it.
        const qreal d = left ? 3 : -3;
        p.drawPolyline(QPolygonF({QPointF(c + d, c - 6), QPointF(c - d, c), QPointF(c + d, c + 6)}));
    };
}

Images::Painter titlePlate()
{
    return [](QPainter& p, const QSize& s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        // A radius of half the height makes the two ends full semicircles.
        p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), s.height() / 2.0, s.height() / 2.0);
    };
}

// The names must match the strings that MoxTileView, MoxMonthView and phoneMonthTitle() ask for,
// so rename an entry in both places. Several names share a painter and differ in size or colour:
// an overdue half-paid bill, for example, is the half badge in the overdue colour.
QList<Piece> pieces()
{
    const QColor unpaid(240, 168, 48), overdue(214, 72, 72), paid(66, 194, 135);
    return {
        {"mox_tile.png", QSize(46, 72), cell(Palette::paper)},
        {"mox_cell_46_59.png", QSize(46, 59), cell(Qt::white)},
        {"mox_tile_today.png", QSize(46, 72), todayCell()},
        {"btn_calendar_today.png", QSize(46, 72), selectedCell()},
        {"week_bg_320_22.png", QSize(320, 22), weekBar()},
        {"ipad_week_601_22.png", QSize(601, 22), weekBar()},
        {"ipad_date2_86_72.png", QSize(86, 72), cell(Qt::white)},
        {"ipad_date2_sel_86_72.png", QSize(86, 72), selectedCell()},
        {"ipad_today2_86_72.png", QSize(86, 72), todayCell()},
        {"due_unpaid_s.png", QSize(12, 12), badge(unpaid, 'c')},
        {"overdue_unpaid_s.png", QSize(12, 12), badge(overdue, '!')},
        {"due_paid_s.png", QSize(12, 12), badge(paid, 'v')},
        {"due_halfpaid_s.png", QSize(12, 12), badge(paid, 'h')},
        {"due_unpaid_pad_mox.png", QSize(12, 12), badge(unpaid, 'c')},
        {"overdue_unpaid_pad_mox.png", QSize(12, 12), badge(overdue, '!')},
        {"due_paid_pad_mox.png", QSize(12, 12), badge(paid, 'v')},
        {"due_halfpaid_pad_mox.png", QSize(12, 12), badge(paid, 'h')},
        // The phone's bill rows.
        {"due_unpaid.png", QSize(20, 20), badge(unpaid, 'c')},
        {"overdue_unpaid.png", QSize(20, 20), badge(overdue, '!')},
        {"due_halfpaid.png", QSize(20, 20), badge(paid, 'h')},
        {"overdue_halfpaid.png", QSize(20, 20), badge(overdue, 'h')},
        {"due_paid.png", QSize(20, 20), badge(paid, 'v')},
        {"overdue_paid.png", QSize(20, 20), badge(overdue, 'v')},
        {"mox_bg_320_460.png", QSize(320, 460), cell(Palette::paper)},
        {"title_bg.png", QSize(194, 29), titlePlate()},
        {"bill_nav_date_left_20_20.png", QSize(20, 20), chevron(true)},
        {"bill_nav_date_right_20_20.png", QSize(20, 20), chevron(false)},
    };
}

} // namespace

namespace MoxArt {

// Hands over the painter itself with its nominal size, not a finished pixmap.
void registerImages()
{
    for (const Piece& piece : pieces())
        Images::registerPainter(QStringLiteral("MoxArt"), QString::fromLatin1(piece.name), piece.size, piece.painter);
}

// Reads the same table as registerImages(), so the two cannot drift apart when an entry is added.
QStringList imageNames()
{
    QStringList names;
    for (const Piece& piece : pieces())
        names.append(QString::fromLatin1(piece.name));
    return names;
}

} // namespace MoxArt

// The returned view has no parent, so the caller must give it one or delete it. The label and both
// buttons are its children and go with it; the pointers in the result must not be used after that.
MoxArt::MonthTitle MoxArt::phoneMonthTitle(const QString& month)
{
    MonthTitle title;
    title.view = new QWidget;
    title.view->setFixedSize(220, 44);
    auto* plate = new QLabel(title.view);
    plate->setScaledContents(true);
    plate->setPixmap(Images::named(QStringLiteral("title_bg.png")));
    plate->setGeometry(5, 7, 194, 29);
    // Made after the plate, so it is stacked above it, and its transparent background lets the
    // plate show through.
    title.label = new QLabel(month, title.view);
    title.label->setGeometry(0, 2, 210, 40);
    title.label->setAlignment(Qt::AlignCenter);
    title.label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    title.label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    // The label's rectangle also covers the places of both arrows. The buttons are created after
    // it and so lie on top, where they receive the clicks.
    title.previous = new ImageButton(title.view);
    title.previous->setImage(QStringLiteral("bill_nav_date_left_20_20.png"));
    title.previous->setGeometry(0, 2, 40, 40);
    title.next = new ImageButton(title.view);
    title.next->setImage(QStringLiteral("bill_nav_date_right_20_20.png"));
    title.next->setGeometry(165, 2, 40, 40);
    return title;
}
