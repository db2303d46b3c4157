/*
 * Paints the budget screens' images in code and registers them by name. Each entry in the piece
 * lists ties a file name to a size and a painter; small factory functions return those painters
 * with their colour, text or direction captured. registerImages hands over both lists once, while
 * imageNames reports only the budget screens' own list, leaving out the shared row backgrounds.
 */
#include "budgets/BudgetArt.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/Palette.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

// The piece list registers the images under these same constants, so a name changed here changes
// for registration and for code that uses the constant alike.
const char* const BudgetArt::kMonthLeft = "budget_month_left.png";
const char* const BudgetArt::kMonthRight = "budget_month_right.png";
const char* const BudgetArt::kTransferButton = "btn_transfer.png";
const char* const BudgetArt::kHistoryButton = "btn_history.png";

namespace {

const QColor kSpentBlue = Palette::spent;
const QColor kLeftGreen = Palette::chosen;
const QColor kOverRed = Palette::expense;
const QColor kHairline = Palette::hairline;

// The bar pieces are drawn scaled to any width: flat fills with round ends.
Images::Painter barPiece(const QColor& color)
{
    // The colour is captured by value because the painter runs after this function has returned. A
    // radius of half the height makes the ends full half circles: 3.5 for a bar 7 high.
    return [color](QPainter& p, const QSize& size) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(areaOf(size), size.height() / 2.0, size.height() / 2.0);
    };
}

void paintTrack(QPainter& p, const QSize& size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(228, 232, 237));
    // The same rounding as the bar pieces, so the track's ends are round as well: a height of 9
    // gives a radius of 4.5.
    p.drawRoundedRect(areaOf(size), size.height() / 2.0, size.height() / 2.0);
}

Images::Painter rowBackground(const QColor& fill)
{
    return [fill](QPainter& p, const QSize& size) {
        p.fillRect(areaOf(size), fill);
        // Drawn after the fill, which would otherwise cover it. The line takes the bottom pixel
        // row: on a 44 high background it starts at y 43.
        p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), kHairline);
    };
}

Images::Painter phonePlate(const QString& text)
{
    return textPlate(text, Plate::Slate);
}

// A round button with a glyph drawn by `glyph` in a box centred on it.
template <class Glyph>
Images::Painter roundButton(const QColor& fill, Glyph glyph)
{
    return [fill, glyph](QPainter& p, const QSize& size) {
        const QPointF centre(size.width() / 2.0, size.height() / 2.0);
        // The shorter side sets the radius, less 1 to keep the disc off the edge: a 12 by 12 icon
        // gets a radius of 5.
        const qreal radius = std::min(size.width(), size.height()) / 2.0 - 1;
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(centre, radius, radius);
        // Moves the origin to the centre, so glyphs are drawn in coordinates around 0,0; strokes
        // reaching 3 either way stay within a disc of radius 5.
        p.translate(centre);
        glyph(p, radius);
    };
}

// Draws around the origin, so the caller must first translate to the centre. The arrow is `half`
// wide and twice `half` high: with half 6 pointing right, it runs from (-3,-6) through the tip
// (3,0) to (-3,6). Pointing left only mirrors x.
void chevron(QPainter& p, qreal half, bool right, const QColor& color, qreal width)
{
    QPainterPath path;
    const qreal x = right ? -half / 2 : half / 2;
    path.moveTo(x, -half);
    path.lineTo(-x, 0);
    path.lineTo(x, half);
    p.setPen(line(color, width));
    // The month arrow leaves its disc colour set as the brush, which would fill the open path as a
    // triangle.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The arrows of the month bar: a chevron on a faint disc.
Images::Painter monthArrow(bool right)
{
    return [right](QPainter& p, const QSize& size) {
        const QPointF c(size.width() / 2.0, size.height() / 2.0);
        p.setPen(Qt::NoPen);
        // An alpha of 28 out of 255 is about 11 percent, so the row behind shows through the disc.
        p.setBrush(QColor(56, 151, 232, 28));
        // A radius of 13 leaves 2 pixels free on each side of the 30 by 30 image.
        p.drawEllipse(c, 13, 13);
        p.translate(c);
        chevron(p, 6, right, kSpentBlue, 2.4);
    };
}

void paintAmountField(QPainter& p, const QSize& size)
{
    p.setPen(QPen(QColor(200, 207, 216), 1));
    p.setBrush(QColor(250, 251, 252));
    // The half pixel inset centres the 1 pixel outline on the edge pixels; on the bare edge, half
    // the stroke would fall outside the image.
    p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// Images other screens of the phone draw as well: whoever comes first
// draws them.
QList<Piece> sharedPieces()
{
    // Kept apart from pieces() so that imageNames() does not list images that other screens
    // register too.
    const QSize row(320, 44);
    return {
        {QStringLiteral("budget_cell_white_44.png"), row, rowBackground(Qt::white)},
        {QStringLiteral("budget_cell_gray_44.png"), row, rowBackground(QColor(246, 248, 250))},
    };
}

QList<Piece> pieces()
{
    const QSize bar(240, 7);
    return {
        {QStringLiteral("budget_pecbar_pad.png"), QSize(240, 9), paintTrack},
        {QStringLiteral("budget_blue_bar.png"), bar, barPiece(kSpentBlue)},
        {QStringLiteral("budget_green_bar.png"), bar, barPiece(kLeftGreen)},
        {QStringLiteral("budget_red_bar.png"), bar, barPiece(kOverRed)},
        {QStringLiteral("cell_170_38.png"), QSize(170, 38), paintAmountField},
        {QStringLiteral("btn_Setup.png"), QSize(46, 30), phonePlate(QStringLiteral("Setup"))},
        {QString::fromLatin1(BudgetArt::kTransferButton), QSize(96, 30), phonePlate(QStringLiteral("Transfer"))},
        {QString::fromLatin1(BudgetArt::kHistoryButton), QSize(96, 30), phonePlate(QStringLiteral("History"))},
        {QStringLiteral("budget_access_icon_14_17.png"), QSize(14, 17),
         [](QPainter& p, const QSize& size) {
             // The chevron expects its origin at the centre, and no roundButton has moved it here.
             p.translate(size.width() / 2.0, size.height() / 2.0);
             chevron(p, 5, true, QColor(170, 178, 188), 2);
         }},
        {QStringLiteral("icon_expense.png"), QSize(12, 12),
         roundButton(kSpentBlue, [](QPainter& p, qreal) {
             p.setPen(line(Qt::white, 1.6));
             p.drawLine(QPointF(-3, 0), QPointF(3, 0));
         })},
        {QStringLiteral("icon_income.png"), QSize(12, 12),
         roundButton(Palette::incomeOnDark, [](QPainter& p, qreal) {
             // The same horizontal stroke as the expense icon; the vertical one added below turns
             // the minus into a plus.
             p.setPen(line(Qt::white, 1.6));
             p.drawLine(QPointF(-3, 0), QPointF(3, 0));
             p.drawLine(QPointF(0, -3), QPointF(0, 3));
         })},
        {QString::fromLatin1(BudgetArt::kMonthLeft), QSize(30, 30), monthArrow(false)},
        {QString::fromLatin1(BudgetArt::kMonthRight), QSize(30, 30), monthArrow(true)},
    };
}

} // namespace

void BudgetArt::registerImages()
{
    // Static, so the flag holds for the whole run and repeated calls from several screens register
    // the images once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPieces(QStringLiteral("BudgetArt"), pieces() + sharedPieces());
}

QStringList BudgetArt::imageNames()
{
    return namesOf(pieces());
}
