/*
 * Draws the tablet budget module's pictures in code and registers them under file names. Small
 * factories return a painter, a function that draws at whatever size it is given, and pieces()
 * joins each name to a size and a painter. registerImages() hands that list over once, and
 * imageNames() reads the names from the same list, so the two cannot drift apart. The factories
 * capture their colours by value because many arguments are temporaries, gone by the time a
 * painter runs.
 */
#include "budgets/ipad_BudgetArt.h"

#include <QPainter>
#include <QPainterPath>

#include "budgets/BudgetArt.h"
#include "kit/Palette.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

namespace {

const QColor kRowSlate(44, 58, 76);
const QColor kRowChosen(36, 92, 140);
const QColor kRowEdge(30, 41, 54);
const QColor kSpentBlue = Palette::spent;
const QColor kLeftGreen = Palette::chosen;
const QColor kOverRed = Palette::expense;

// The dividing line is part of the picture: on a 270 by 80 row the last point, y 79, is painted
// over in the edge colour. The ground must be filled first or it would cover the line.
Images::Painter darkRow(const QColor& fill)
{
    return [fill](QPainter& p, const QSize& size) {
        p.fillRect(areaOf(size), fill);
        p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), kRowEdge);
    };
}

// Built as darkRow() is, but with the pale rule; a change to the line's height or place belongs in
// both.
Images::Painter lightRow(const QColor& fill)
{
    return [fill](QPainter& p, const QSize& size) {
        p.fillRect(areaOf(size), fill);
        p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), Palette::lightRule);
    };
}

// A radius of half the height gives round ends: 20 makes a disc of the 40 by 40 icon ground, and
// 8.5 a pill of the 17 high bar track. The default of 0 keeps the corners square, so that the
// segmented bar's middle pieces meet their caps without a notch.
Images::Painter flat(const QColor& fill, qreal radius = 0)
{
    return [fill, radius](QPainter& p, const QSize& size) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(areaOf(size), radius, radius);
    };
}

// The caps round off the bar's ends; the pieces between them are square.
Images::Painter cap(const QColor& fill, bool left)
{
    return [fill, left](QPainter& p, const QSize& size) {
        const qreal h = size.height();
        QPainterPath path;
        // The box is twice as wide as the piece, so one rounded end falls outside it. For a 10 by
        // 16 left cap it spans 0 to 20 with radius 8: the left curve covers x 0 to 8, and the
        // right one starts at 12, past the edge. The right cap's box spans -10 to 10 and shows its
        // other half.
        const QRectF box = left ? QRectF(0, 0, size.width() * 2.0, h) : QRectF(-size.width(), 0, size.width() * 2.0, h);
        path.addRoundedRect(box, h / 2.0, h / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        // Holds the double-width box to the piece's own area, whatever surface the painter draws
        // on.
        p.setClipRect(areaOf(size));
        p.drawPath(path);
    };
}

// Drawn one point in from every side, so a 178 by 148 piece holds a panel of 176 by 146 with an
// unpainted margin.
Images::Painter panel(const QColor& fill)
{
    return [fill](QPainter& p, const QSize& size) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(areaOf(size).adjusted(1, 1, -1, -1), 8, 8);
    };
}

Images::Painter pagingArrow(bool forward, const QColor& disc)
{
    return [forward, disc](QPainter& p, const QSize& size) {
        const QPointF c(size.width() / 2.0, size.height() / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        // The radius comes from the width alone, 14 on a 30 wide piece, so the piece has to be
        // square for the disc to fit.
        p.drawEllipse(c, size.width() / 2.0 - 1, size.width() / 2.0 - 1);
        QPainterPath path;
        // The sign turns the arrow round. On a 30 by 30 piece the forward line runs (12, 8), (18,
        // 15), (12, 22), and the backward one (18, 8), (12, 15), (18, 22).
        const qreal x = forward ? -3 : 3;
        path.moveTo(c.x() + x, c.y() - 7);
        path.lineTo(c.x() - x, c.y());
        path.lineTo(c.x() + x, c.y() + 7);
        p.setPen(line(Qt::white, 2.4));
        // Without this the disc's brush would still be set, and the open path would be filled as a
        // triangle.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
}

// The glyph is called after the fill, with the middle of the piece. It has to set a pen itself,
// since none is in force at that point.
Images::Painter glyphButton(const QColor& fill, void (*glyph)(QPainter&, const QPointF&))
{
    return [fill, glyph](QPainter& p, const QSize& size) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        glyph(p, QPointF(size.width() / 2.0, size.height() / 2.0));
    };
}

// The arms are fixed offsets of 6 points from the centre, so the plus does not grow with its
// button.
void plusGlyph(QPainter& p, const QPointF& c)
{
    p.setPen(line(Qt::white, 2.4));
    p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
    p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
}

void detailGlyph(QPainter& p, const QPointF& c)
{
    p.setPen(line(Qt::white, 2.2));
    p.drawLine(c + QPointF(-2, -5), c + QPointF(3, 0));
    p.drawLine(c + QPointF(3, 0), c + QPointF(-2, 5));
}

Images::Painter roundDetail()
{
    return [](QPainter& p, const QSize& size) {
        const QPointF c(size.width() / 2.0, size.height() / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kSpentBlue);
        // The disc has a fixed radius: on the 32 by 32 piece it spans 5 to 27.
        p.drawEllipse(c, 11, 11);
        detailGlyph(p, c);
    };
}

// Fills the top left half of the piece: at 20 by 20 the triangle's corners are (0, 0), (20, 0) and
// (0, 20).
void paintRecycle(QPainter& p, const QSize& size)
{
    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(size.width(), 0);
    corner.lineTo(0, size.height());
    corner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::budgetCycle);
    p.drawPath(corner);
}

void paintCleared(QPainter& p, const QSize& size)
{
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(line(Palette::captionOnDark, 1.6));
    // Keeps the ring hollow, whatever brush the painter arrived with.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 9, 9);
    p.setPen(line(Palette::captionOnDark, 2));
    // On the 26 by 26 piece the tick runs (9, 13), (12, 16), (17, 10), inside a ring that spans 4
    // to 22.
    p.drawLine(c + QPointF(-4, 0), c + QPointF(-1, 3));
    p.drawLine(c + QPointF(-1, 3), c + QPointF(4, -3));
}

QList<Piece> pieces()
{
    QList<Piece> list = {
        {QStringLiteral("cell_270_80.png"), QSize(270, 80), darkRow(kRowSlate)},
        {QStringLiteral("cell_270_80_sel.png"), QSize(270, 80), darkRow(kRowChosen)},
        {QStringLiteral("budget_cell_713_60.png"), QSize(713, 60), darkRow(kRowSlate)},
        {QStringLiteral("budget_cell_sel_713_60.png"), QSize(713, 60), darkRow(kRowChosen)},
        {QStringLiteral("ipad_cell_left_650_60.png"), QSize(650, 60), darkRow(kRowSlate)},
        {QStringLiteral("ipad_cell_left_sel_650_60.png"), QSize(650, 60), darkRow(kRowChosen)},
        {QStringLiteral("icon_bg_40.png"), QSize(40, 40), flat(Palette::formBackground, 20)},
        {QStringLiteral("budget_bar_bg_385_17.png"), QSize(385, 17), flat(QColor(30, 41, 54), 8.5)},
        {QStringLiteral("detailDisclosureBtn_pad.png"), QSize(32, 32), roundDetail()},
        {QStringLiteral("budget_cell_690_white.png"), QSize(690, 44), lightRow(Qt::white)},
        {QStringLiteral("budget_cell_690_yellow.png"), QSize(690, 44), lightRow(QColor(252, 250, 241))},
        {QStringLiteral("recycle_mark_filp.png"), QSize(20, 20), paintRecycle},
        {QStringLiteral("cell_cleared.png"), QSize(26, 26), paintCleared},
        {QStringLiteral("ipad_btn_green_178_148.png"), QSize(178, 148), panel(QColor(32, 130, 90))},
        // Dark enough that white figures on it keep 4.5:1, as on the green.
        {QStringLiteral("ipad_btn_gray_178_148.png"), QSize(178, 148), panel(QColor(104, 116, 130))},
        {QStringLiteral("ipad_btn_gray2_178_148.png"), QSize(178, 148), panel(QColor(84, 96, 110))},
        {QStringLiteral("ipad_calendar_back_30_30.png"), QSize(30, 30), pagingArrow(false, QColor(120, 130, 142))},
        {QStringLiteral("ipad_calendar_back_sel_30_30.png"), QSize(30, 30), pagingArrow(false, kSpentBlue)},
        {QStringLiteral("ipad_calendar_go_30_30.png"), QSize(30, 30), pagingArrow(true, QColor(120, 130, 142))},
        {QStringLiteral("ipad_calendar_go_sel_30_30.png"), QSize(30, 30), pagingArrow(true, kSpentBlue)},
        {QStringLiteral("ipad_btn_add_budget.png"), QSize(36, 36), glyphButton(kLeftGreen, plusGlyph)},
    };
    const QList<std::pair<const char*, QColor>> colours = {
        {"green", kLeftGreen}, {"blue", kSpentBlue}, {"red", kOverRed}};
    // Adds a left cap, a middle and a right cap for each colour, such as newbar_s_green_left.png,
    // newbar_s_green.png and newbar_s_green_right.png. They share a height of 16 so that they join
    // flush.
    for (const auto& [name, colour] : colours) {
        list.append({QStringLiteral("newbar_s_%1_left.png").arg(QLatin1String(name)), QSize(10, 16), cap(colour, true)});
        list.append({QStringLiteral("newbar_s_%1.png").arg(QLatin1String(name)), QSize(100, 16), flat(colour)});
        list.append({QStringLiteral("newbar_s_%1_right.png").arg(QLatin1String(name)), QSize(10, 16), cap(colour, false)});
    }
    return list;
}

} // namespace

void ipad_BudgetArt::registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the pieces go in, so that even a nested call would return at once.
    registered = true;
    registerPieces(QStringLiteral("ipad_BudgetArt"), pieces());
}

// Builds the list afresh on each call and registers nothing, so it does not depend on
// registerImages() having run.
QStringList ipad_BudgetArt::imageNames()
{
    return namesOf(pieces());
}
