/*
 * Paints the images of the account screens in code and builds their styled labels. registerImages
 * hands the table from pieces() to the kit once; each entry pairs a name and a size with a
 * painter, which is either a plain function or a lambda from a factory such as bigButton or
 * typeIcon with its text and colours bound in. Painters take the image's size as an argument, so
 * images of different widths can share one factory. The label helpers are separate from the
 * images: figure and titleLabel build on label, which sets its colour through setTextColor.
 */
#include "screens/common/AccountsArt.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

namespace {

Images::Painter plate(const QString& text)
{
    return textPlate(text, Plate::Slate);
}

// A wide rounded button under a list or a form.
Images::Painter bigButton(const QString& text, const QColor& color)
{
    // The text and colour are captured by value because the painter runs after this function has
    // returned, when references to its parameters would dangle.
    return [text, color](QPainter& p, const QSize& size) {
        p.setPen(Qt::NoPen);
        p.setBrush(color.darker(125));
        // The darker shape reaches two points lower than the face drawn over it, which leaves a
        // lip along the foot. On a 44-point button the shade spans y 2 to 44 and the face y 1 to
        // 42.
        p.drawRoundedRect(areaOf(size).adjusted(1, 2, -1, 0), 8, 8);
        p.setBrush(color);
        p.drawRoundedRect(areaOf(size).adjusted(1, 1, -1, -2), 8, 8);
        p.setPen(Qt::white);
        p.setFont(Fonts::bold(15));
        // Taking a point off the bottom centres the text on the face instead of the whole image:
        // at 44 points high both centres fall at y 21.5.
        p.drawText(areaOf(size).adjusted(0, 0, 0, -1), Qt::AlignCenter, text);
    };
}

// A row's background: its colour with a hairline along its foot, which sits
// `overhang` points above the image's own foot when the row is shorter.
Images::Painter rowBackground(const QColor& color, int overhang = 0)
{
    return [color, overhang](QPainter& p, const QSize& size) {
        p.fillRect(areaOf(size), color);
        // With an overhang of 2, the 52-point cell_gray_50.png has its hairline at y 49, the last
        // point of a 50-point row. With 0, a 44-point image has it at y 43.
        p.fillRect(QRectF(0, size.height() - 1 - overhang, size.width(), 1), QColor(222, 224, 228));
    };
}

// Paints a sign button chosen or not. A chosen one is filled with its sign's colour under a white
// glyph; unchosen, plus and minus share the same pale plate and differ by the glyph alone.
Images::Painter signButton(bool plus, bool selected)
{
    return [plus, selected](QPainter& p, const QSize& size) {
        const QColor tone = plus ? AccountsArt::kIncome : AccountsArt::kExpense;
        p.setPen(line(selected ? tone.darker(115) : QColor(200, 204, 210), 1));
        p.setBrush(selected ? tone : QColor(246, 247, 249));
        p.drawRoundedRect(areaOf(size).adjusted(1, 1, -1, -1), 6, 6);
        const QPointF c(size.width() / 2.0, size.height() / 2.0);
        p.setPen(line(selected ? Qt::white : Palette::secondaryText, 2.5));
        p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
        // The minus stroke is already drawn, so a plus needs just the upright one through the same
        // centre.
        if (plus)
            p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
    };
}

// A filter plate of the tablet's register: its state's word on a light
// plate with a small down-pointing triangle, tinted by what it lets through.
Images::Painter filterPlate(const QString& text, const QColor& tint)
{
    return [text, tint](QPainter& p, const QSize& size) {
        p.setPen(QPen(tint.darker(115), 1));
        p.setBrush(tint.lighter(185));
        // The half-point inset keeps the 1-point outline wholly inside the image; drawn on the
        // edge itself, half of it would be cut off.
        p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        p.setPen(tint.darker(140));
        p.setFont(Fonts::bold(11));
        // The word is centred in the width less 10, which moves it 5 points left to make room for
        // the triangle. On an 88-point plate the triangle is centred at x 78 and spans x 75 to 81.
        p.drawText(areaOf(size).adjusted(0, 0, -10, 0), Qt::AlignCenter, text);
        p.setPen(Qt::NoPen);
        p.setBrush(tint.darker(140));
        const qreal x = size.width() - 10;
        const qreal y = size.height() / 2.0;
        p.drawPolygon(QPolygonF({QPointF(x - 3, y - 2), QPointF(x + 3, y - 2), QPointF(x, y + 2)}));
    };
}

// A row of the tablet's dark account list, chosen or not.
Images::Painter leftRow(bool chosen)
{
    return [chosen](QPainter& p, const QSize& size) {
        p.fillRect(areaOf(size), chosen ? Palette::barButton : Palette::darkList);
        if (chosen)
            p.fillRect(QRectF(0, 0, 4, size.height()), kChosen);
        // Drawn last, so the edge line also crosses the foot of the chosen row's 4-point stripe.
        p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), Palette::darkListEdge);
    };
}

void paintAddTransaction(QPainter& p, const QSize& size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kChosen.darker(120));
    // Shade and face have the same height and lie one point apart, so the lip is thinner than
    // bigButton's. At 36 points high the shade spans y 3 to 34 and the face y 2 to 33.
    p.drawRoundedRect(areaOf(size).adjusted(1, 3, -1, -2), 6, 6);
    p.setBrush(kChosen);
    p.drawRoundedRect(areaOf(size).adjusted(1, 2, -1, -3), 6, 6);
    p.setPen(Qt::white);
    p.setFont(Fonts::bold(13));
    p.drawText(areaOf(size).adjusted(0, 0, 0, -2), Qt::AlignCenter, QStringLiteral("+ New"));
}

void paintDeleteIcon(QPainter& p, const QSize& size)
{
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(AccountsArt::kExpense);
    // A radius of 11 on the 30 x 30 image leaves a clear margin of 4 points around the disc.
    p.drawEllipse(c, 11, 11);
    p.setPen(line(Qt::white, 2.5));
    p.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0));
}

void paintGrip(QPainter& p, const QSize& size)
{
    p.setPen(line(QColor(170, 174, 180), 2));
    const qreal x = size.width() / 2.0;
    const qreal y = size.height() / 2.0;
    // The three bars lie 5 points apart around the centre: at y 10, 15 and 20 on a 30 x 30 image,
    // each from x 7 to 23.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(x - 8, y + 5 * i), QPointF(x + 8, y + 5 * i));
}

void paintRecurring(QPainter& p, const QSize& size)
{
    const QRectF ring = areaOf(size).adjusted(2, 2, -2, -2);
    p.setPen(line(QColor(120, 150, 190), 1.5));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 60 degrees and sweeps 300, leaving a gap at the upper right for the arrow head.
    p.drawArc(ring, 60 * 16, 300 * 16);
    // The arc's starting point, where the arrow head sits. The cosine of 60 degrees is 0.5, so on
    // the 12 x 12 image, with a radius of 4, x is 8. The 0.8 below the ring's top approximates the
    // exact 0.54 at that size and would not suit a much larger ring.
    const QPointF end(ring.center().x() + ring.width() / 2 * 0.5, ring.top() + 0.8);
    p.drawLine(end, end + QPointF(-2.5, -1.5));
    p.drawLine(end, end + QPointF(-1.5, 2.5));
}

void paintPencil(QPainter& p, const QSize& size)
{
    paintTextPlate(p, size, QString(), Plate::Slate);
    // The origin moves to the centre before the turn, so the pencil rotates about the middle of
    // the plate. Turned by -45 degrees, its tip at (8, 0) points to the upper right, about 5.7
    // points across and up from the centre. The transform stays on the painter, so anything drawn
    // afterwards is moved and turned too.
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(-45);
    p.setPen(line(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-7, -2.5, 11, 5));
    QPainterPath tip;
    tip.moveTo(4, -2.5);
    tip.lineTo(8, 0);
    tip.lineTo(4, 2.5);
    // The path is left open because the right side of the body, at x 4, already closes the tip.
    p.drawPath(tip);
}

void paintAdd(QPainter& p, const QSize& size)
{
    paintTextPlate(p, size, QString(), Plate::Slate);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(line(Qt::white, 2.2));
    p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
    p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
}

// --- The account type icons: a glyph on a coloured disc, 32 x 32.

using Glyph = void (*)(QPainter&);

void glyphAsset(QPainter& p) // a house
{
    QPainterPath roof;
    roof.moveTo(-8, -1);
    roof.lineTo(0, -8);
    roof.lineTo(8, -1);
    p.drawPath(roof);
    // The wall's corners at y -2 lie just under the roof's slope, which is at about -3.2 there, so
    // typeIcon's 1.8-point strokes meet without a gap.
    p.drawRect(QRectF(-5.5, -2, 11, 9));
}

void glyphCash(QPainter& p) // a note
{
    p.drawRoundedRect(QRectF(-9, -5.5, 18, 11), 2, 2);
    p.drawEllipse(QPointF(0, 0), 2.8, 2.8);
}

void glyphChecking(QPainter& p) // a cheque with its line
{
    p.drawRoundedRect(QRectF(-9, -6, 18, 12), 2, 2);
    p.drawLine(QPointF(-6, 2), QPointF(2, 2));
    p.drawLine(QPointF(4, -2), QPointF(6, -2));
}

void glyphCard(QPainter& p) // a card with its stripe
{
    p.drawRoundedRect(QRectF(-9, -6, 18, 12), 2, 2);
    p.drawLine(QPointF(-9, -2), QPointF(9, -2));
    p.drawLine(QPointF(-6, 3), QPointF(-1, 3));
}

void glyphDebt(QPainter& p) // an arrow going down
{
    p.drawLine(QPointF(0, -8), QPointF(0, 7));
    p.drawLine(QPointF(-5, 2), QPointF(0, 7));
    p.drawLine(QPointF(5, 2), QPointF(0, 7));
}

void glyphInvesting(QPainter& p) // a rising line
{
    QPainterPath rise;
    rise.moveTo(-9, 6);
    rise.lineTo(-3, 0);
    rise.lineTo(1, 3);
    rise.lineTo(8, -6);
    p.drawPath(rise);
    // The arrow head is two 5-point strokes, one back and one down from the line's end at (8, -6);
    // moving that end means moving both.
    p.drawLine(QPointF(8, -6), QPointF(3, -6));
    p.drawLine(QPointF(8, -6), QPointF(8, -1));
}

void glyphLoan(QPainter& p) // a percent sign
{
    p.drawEllipse(QPointF(-4.5, -4.5), 2.5, 2.5);
    p.drawEllipse(QPointF(4.5, 4.5), 2.5, 2.5);
    p.drawLine(QPointF(6, -7), QPointF(-6, 7));
}

void glyphSaving(QPainter& p) // a coin jar
{
    p.drawRoundedRect(QRectF(-7, -4, 14, 12), 3, 3);
    p.drawLine(QPointF(-4, -7), QPointF(4, -7));
    p.drawLine(QPointF(-2, 1), QPointF(2, 1));
}

// Draws the disc, then prepares the painter for the glyph. The glyph functions set no pen, brush
// or origin themselves: they rely on the white pen, the empty brush and an origin at the disc's
// centre. Their points must stay inside the disc, whose radius is 15 at 32 x 32; the card's
// corners, at (9, 6), are about 10.8 out.
Images::Painter typeIcon(const QColor& disc, Glyph glyph)
{
    return [disc, glyph](QPainter& p, const QSize& size) {
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(areaOf(size).adjusted(1, 1, -1, -1));
        p.translate(size.width() / 2.0, size.height() / 2.0);
        p.setPen(line(Qt::white, 1.8));
        // The disc's brush would otherwise fill the glyph's shapes as well, and the fill of the
        // house's walls would cover part of its roof strokes.
        p.setBrush(Qt::NoBrush);
        glyph(p);
    };
}

QList<Piece> pieces()
{
    // The glyphs use fixed coordinates and do not scale, so another size here would change the
    // disc but not the drawing on it.
    const QSize icon(32, 32);
    return {
        {QStringLiteral("btn_edit.png"), QSize(46, 30), plate(QStringLiteral("Edit"))},
        {QStringLiteral("btn_done.png"), QSize(46, 30), plate(QStringLiteral("Done"))},
        {QStringLiteral("btn_add.png"), QSize(34, 30), paintAdd},
        {QStringLiteral("btn_edit2.png"), QSize(34, 30), paintPencil},
        {QStringLiteral("btn_Create_New_Account.png"), QSize(200, 44),
         bigButton(QStringLiteral("Create New Account"), kChosen)},
        {QStringLiteral("btn_delete_account.png"), QSize(248, 40),
         bigButton(QStringLiteral("Delete Account"), AccountsArt::kExpense)},
        {QStringLiteral("cell_gray_50.png"), QSize(320, 52), rowBackground(QColor(250, 250, 251), 2)},
        {QStringLiteral("cell_white_44.png"), QSize(320, 44), rowBackground(Qt::white)},
        {QStringLiteral("cell_gray_44.png"), QSize(320, 44), rowBackground(QColor(246, 247, 249))},
        {QStringLiteral("cell_dark_44.png"), QSize(320, 44), rowBackground(AccountsArt::kSearchRow)},
        {QStringLiteral("ipad_search_cell_484_44.png"), QSize(484, 44), rowBackground(QColor(52, 62, 74))},
        {QStringLiteral("icon_recurring_12_12.png"), QSize(12, 12), paintRecurring},
        {QStringLiteral("ipad_left_cell_270_54.png"), QSize(270, 54), leftRow(false)},
        {QStringLiteral("ipad_left_cell_sel_270_54.png"), QSize(270, 54), leftRow(true)},
        {QStringLiteral("cell_690_white.png"), QSize(690, 44), rowBackground(Qt::white)},
        {QStringLiteral("cell_690_yellow.png"), QSize(690, 44), rowBackground(QColor(250, 249, 242))},
        {QStringLiteral("ipad_btn_All_type.png"), QSize(88, 27), filterPlate(QStringLiteral("All Types"), QColor(110, 124, 140))},
        {QStringLiteral("ipad_btn_expense.png"), QSize(88, 27), filterPlate(QStringLiteral("Expenses"), AccountsArt::kExpense)},
        {QStringLiteral("ipad_btn_income.png"), QSize(88, 27), filterPlate(QStringLiteral("Incomes"), AccountsArt::kIncome)},
        {QStringLiteral("ipad_btn_All_status.png"), QSize(80, 27), filterPlate(QStringLiteral("All"), QColor(110, 124, 140))},
        {QStringLiteral("ipad_btn_cleared.png"), QSize(80, 27), filterPlate(QStringLiteral("Cleared"), AccountsArt::kIncome)},
        {QStringLiteral("ipad_btn_Uncleared.png"), QSize(80, 27), filterPlate(QStringLiteral("Uncleared"), QColor(214, 150, 60))},
        {QStringLiteral("ipad_icon_edit_52_30.png"), QSize(52, 30), plate(QStringLiteral("Edit"))},
        {QStringLiteral("ipad_btn_done_sel_52_30.png"), QSize(52, 30), bigButton(QStringLiteral("Done"), kChosen)},
        {QStringLiteral("ipad_btn_add_transaction_80_36.png"), QSize(80, 36), paintAddTransaction},
        {QStringLiteral("section_bg.png"), QSize(320, 20), rowBackground(QColor(238, 240, 243))},
        {QStringLiteral("bg_320_460.png"), QSize(320, 460),
         [](QPainter& p, const QSize& size) { p.fillRect(areaOf(size), Palette::paper); }},
        {QStringLiteral("icon_delete_30_30.png"), QSize(30, 30), paintDeleteIcon},
        {QStringLiteral("btn_view_list.png"), QSize(30, 30), paintGrip},
        {QStringLiteral("1111.png"), QSize(43, 43), [](QPainter&, const QSize&) {}},
        {QStringLiteral("positive.png"), QSize(44, 30), signButton(true, false)},
        {QStringLiteral("positive_sel.png"), QSize(44, 30), signButton(true, true)},
        {QStringLiteral("negative.png"), QSize(44, 30), signButton(false, false)},
        {QStringLiteral("negative_sel.png"), QSize(44, 30), signButton(false, true)},
        {QStringLiteral("asset.png"), icon, typeIcon(QColor(93, 124, 168), glyphAsset)},
        {QStringLiteral("cash.png"), icon, typeIcon(QColor(72, 176, 120), glyphCash)},
        {QStringLiteral("checking.png"), icon, typeIcon(QColor(64, 140, 200), glyphChecking)},
        {QStringLiteral("credit-card.png"), icon, typeIcon(QColor(226, 146, 62), glyphCard)},
        {QStringLiteral("Debt.png"), icon, typeIcon(QColor(212, 88, 88), glyphDebt)},
        {QStringLiteral("investing.png"), icon, typeIcon(QColor(132, 100, 190), glyphInvesting)},
        {QStringLiteral("loan.png"), icon, typeIcon(QColor(190, 110, 70), glyphLoan)},
        {QStringLiteral("Saving.png"), icon, typeIcon(QColor(46, 160, 160), glyphSaving)},
    };
}

} // namespace

void AccountsArt::registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    // Raised before the registration, so a call made from within it would return at once.
    registered = true;
    registerPieces(QStringLiteral("AccountsArt"), pieces());
}


QFont AccountsArt::bold(qreal points)
{
    return Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points);
}

QFont AccountsArt::regular(qreal points)
{
    return Fonts::named(QStringLiteral("HelveticaNeue"), points);
}

QLabel* AccountsArt::label(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color,
                           Qt::Alignment alignment)
{
    // A name longer than its box shrinks and then ends in "…", never cut.
    auto* l = new FittingLabel(QString(), parent);
    // A default QRect is not valid, which lets titleLabel pass one and set the size itself. A
    // frame with no width or no height is skipped in the same way.
    if (frame.isValid())
        l->setGeometry(frame);
    l->setFont(font);
    // Vertical centring is added here, so callers pass the horizontal part alone.
    l->setAlignment(alignment | Qt::AlignVCenter);
    setTextColor(l, color);
    return l;
}

QLabel* AccountsArt::figure(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color,
                            Qt::Alignment alignment)
{
    return FigureText::keepWhole(label(parent, frame, font, color, alignment));
}

void AccountsArt::setTextColor(QLabel* label, const QColor& color)
{
    // This replaces the label's whole style sheet, so the clear background has to be stated again
    // with each colour and any other rule set earlier is lost. name() writes #rrggbb without
    // alpha: QColor(212, 88, 88, 128) becomes #d45858, fully opaque.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
}

void AccountsArt::setElidedText(QLabel* label, const QString& text)
{
    RowText::setElidedText(label, text);
}

QLabel* AccountsArt::titleLabel(const QString& text, int width)
{
    // Made without a parent, so it belongs to the caller until it is placed in a bar or another
    // widget.
    QLabel* title = label(nullptr, QRect(), bold(16), Qt::white, Qt::AlignHCenter);
    title->setText(text);
    title->setFixedSize(width, 44);
    return title;
}

void AccountsArt::fillBackground(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    // Changing a copy of the current palette keeps its other colours. The Window colour is painted
    // because autoFillBackground is on; child widgets can inherit the colour but do not fill
    // themselves with it unless they have that set too.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}
