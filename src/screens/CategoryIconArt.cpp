/*
 * Paints a set of white pictograms on coloured plates and registers a painter for each under its
 * image name. A table pairs each name with a plate colour and a glyph function; registerImages
 * walks it and has plateWith wrap each row in a closure. That closure draws the plate, moves the
 * origin to its centre, scales, sets the white pen and calls the glyph. Glyphs may leave the pen,
 * brush and font changed, because plateWith saves the painter's state before the call and restores
 * it afterwards.
 */
#include "screens/CategoryIconArt.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

namespace {

// Each glyph is drawn in white in a 24 x 24 box centred at the origin, with
// the pen already set to a 2-point white line and no brush.
using Glyph = void (*)(QPainter&);

// The brush stays set for every later shape, so a glyph calls this after its outlined shapes or
// switches the brush off again. The white pen still draws the edge of a filled shape, which adds
// one unit on each side unless the glyph has set Qt::NoPen.
void fillWith(QPainter& p)
{
    p.setBrush(Qt::white);
}

void question(QPainter& p)
{
    // The hook is an open path and must be drawn before the brush is set: filling an open path
    // joins its ends and would turn the hook into a solid shape.
    QPainterPath hook;
    hook.moveTo(-5, -4);
    hook.cubicTo(-5, -11, 6, -11, 6, -4);
    hook.cubicTo(6, 0, 0, 0, 0, 4);
    p.drawPath(hook);
    fillWith(p);
    p.drawEllipse(QPointF(0, 9), 1.4, 1.4);
}

void airplane(QPainter& p)
{
    // The outline runs down the right side and back up the left with x mirrored. It ends at its
    // starting point, (0, -11), so it needs no closeSubpath.
    QPainterPath plane;
    plane.moveTo(0, -11);
    plane.cubicTo(1.6, -11, 1.6, -8, 1.6, -5);
    plane.lineTo(10, 1);
    plane.lineTo(10, 3);
    plane.lineTo(1.6, 0);
    plane.lineTo(1.4, 6);
    plane.lineTo(4, 9);
    plane.lineTo(4, 10.5);
    plane.lineTo(0, 9);
    plane.lineTo(-4, 10.5);
    plane.lineTo(-4, 9);
    plane.lineTo(-1.4, 6);
    plane.lineTo(-1.6, 0);
    plane.lineTo(-10, 3);
    plane.lineTo(-10, 1);
    plane.lineTo(-1.6, -5);
    plane.cubicTo(-1.6, -8, -1.6, -11, 0, -11);
    // Without a pen the body keeps its drawn width of 3.2 units; the 2-unit line would widen it to
    // 5.2.
    p.setPen(Qt::NoPen);
    fillWith(p);
    p.drawPath(plane);
}

void car(QPainter& p)
{
    QPainterPath body;
    body.moveTo(-10, 5);
    body.lineTo(-10, 0);
    body.lineTo(-7, -6);
    body.lineTo(7, -6);
    body.lineTo(10, 0);
    body.lineTo(10, 5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(QPointF(-10, 0), QPointF(10, 0));
    // Set only now, so that the body above stays an outline and just the wheels are solid.
    fillWith(p);
    p.drawEllipse(QPointF(-6, 7.5), 2.2, 2.2);
    p.drawEllipse(QPointF(6, 7.5), 2.2, 2.2);
}

void fuelPump(QPainter& p)
{
    p.drawRoundedRect(QRectF(-9, -10, 11, 20), 1.5, 1.5);
    p.drawLine(QPointF(-9, -3), QPointF(2, -3));
    QPainterPath hose;
    hose.moveTo(2, -6);
    hose.lineTo(7, -2);
    hose.lineTo(7, 6);
    hose.cubicTo(7, 9, 10, 9, 10, 6);
    hose.lineTo(10, -4);
    p.drawPath(hose);
}

void wrench(QPainter& p)
{
    // The tool is drawn upright and turned by the painter. With y pointing down, 45 degrees is
    // clockwise, so the jaw at (0, -11) lands near (7.8, -7.8), at the upper right. The restore at
    // the end drops both the rotation and the changed pens.
    p.save();
    p.rotate(45);
    p.setPen(line(Qt::white, 3.2));
    p.drawLine(QPointF(0, -3), QPointF(0, 11));
    p.setPen(line(Qt::white, 2.2));
    QPainterPath jaw;
    jaw.moveTo(-3, -11);
    jaw.lineTo(-3, -7);
    // The curve bottoms out at y -4, halfway between its ends, and the 2.2-unit line reaches about
    // -2.9 there, so the jaw meets the handle that starts at -3.
    jaw.cubicTo(-3, -3, 3, -3, 3, -7);
    jaw.lineTo(3, -11);
    p.drawPath(jaw);
    p.restore();
}

void bank(QPainter& p)
{
    QPainterPath roof;
    roof.moveTo(-11, -4);
    roof.lineTo(0, -10);
    roof.lineTo(11, -4);
    roof.closeSubpath();
    p.drawPath(roof);
    for (qreal x : {-7.0, -2.5, 2.5, 7.0})
        p.drawLine(QPointF(x, -1), QPointF(x, 6));
    p.drawLine(QPointF(-11, 9), QPointF(11, 9));
}

void star(QPainter& p)
{
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        // Even points are the five tips at radius 11 and odd points the notches at 4.5, 36 degrees
        // apart from the top.
        const qreal r = i % 2 ? 4.5 : 11;
        const qreal a = (-90 + 36 * i) * M_PI / 180;
        // The added 1 centres the star: its lower tips reach only 8.9 below the middle while the
        // top one reaches 11 above, so the shift makes it run from -10 to 9.9. Point 0 is (0, -10)
        // and point 1 about (2.6, -2.6).
        const QPointF pt(r * std::cos(a), r * std::sin(a) + 1);
        // The first point has to be a moveTo, as a lineTo on an empty path would start from the
        // origin.
        i ? s.lineTo(pt) : s.moveTo(pt);
    }
    s.closeSubpath();
    p.setPen(Qt::NoPen);
    fillWith(p);
    p.drawPath(s);
}

void bus(QPainter& p)
{
    p.drawRoundedRect(QRectF(-8, -10, 16, 18), 3, 3);
    p.drawLine(QPointF(-8, -3), QPointF(8, -3));
    p.drawLine(QPointF(-4, -7), QPointF(4, -7));
    // The brush comes after the body and window lines so that they stay outlines and only the two
    // lamps are filled.
    fillWith(p);
    p.drawEllipse(QPointF(-4, 3), 1.3, 1.3);
    p.drawEllipse(QPointF(4, 3), 1.3, 1.3);
    p.drawLine(QPointF(-5, 8), QPointF(-5, 11));
    p.drawLine(QPointF(5, 8), QPointF(5, 11));
}

void heart(QPainter& p)
{
    QPainterPath h;
    h.moveTo(0, 10);
    // Two mirrored curves meet at the notch (0, -5) and at the point (0, 10). The control points
    // at x 14 lie outside the box, but the curve itself reaches only about 8.4.
    h.cubicTo(-14, 0, -8, -13, 0, -5);
    h.cubicTo(8, -13, 14, 0, 0, 10);
    p.setPen(Qt::NoPen);
    fillWith(p);
    p.drawPath(h);
}

void child(QPainter& p)
{
    fillWith(p);
    // With the pen's extra unit the head ends at y -1 (-6 + 4 + 1), exactly where the body line
    // begins.
    p.drawEllipse(QPointF(0, -6), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, -1), QPointF(0, 5));
    p.drawLine(QPointF(-6, 0), QPointF(6, 0));
    p.drawLine(QPointF(0, 5), QPointF(-4, 11));
    p.drawLine(QPointF(0, 5), QPointF(4, 11));
}

void shirt(QPainter& p)
{
    QPainterPath s;
    s.moveTo(-4, -10);
    s.cubicTo(-2, -7, 2, -7, 4, -10);
    s.lineTo(11, -6);
    s.lineTo(8, -1);
    s.lineTo(6, -2);
    s.lineTo(6, 10);
    s.lineTo(-6, 10);
    s.lineTo(-6, -2);
    s.lineTo(-8, -1);
    s.lineTo(-11, -6);
    s.closeSubpath();
    p.drawPath(s);
}

void card(QPainter& p)
{
    p.drawRoundedRect(QRectF(-11, -7, 22, 15), 2, 2);
    // A thicker pen makes the stripe; the next setPen brings back the standard width for the short
    // line below it.
    p.setPen(line(Qt::white, 3));
    p.drawLine(QPointF(-10, -2.5), QPointF(10, -2.5));
    p.setPen(line(Qt::white, 2));
    p.drawLine(QPointF(-7, 4), QPointF(-2, 4));
}

void cutlery(QPainter& p)
{
    p.drawLine(QPointF(-5, -10), QPointF(-5, 10));
    p.drawLine(QPointF(-8, -10), QPointF(-8, -4));
    p.drawLine(QPointF(-2, -10), QPointF(-2, -4));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 180 and sweeping 180 gives the lower half, from (-8, -5) through (-5, -2) to (-2, -5),
    // which joins the outer prongs to the handle.
    p.drawArc(QRectF(-8, -8, 6, 6), 180 * 16, 180 * 16);
    QPainterPath knife;
    knife.moveTo(6, 10);
    knife.lineTo(6, -10);
    knife.cubicTo(10, -6, 10, 0, 6, 1);
    p.drawPath(knife);
}

void cap(QPainter& p)
{
    QPainterPath board;
    board.moveTo(0, -9);
    board.lineTo(12, -3);
    board.lineTo(0, 3);
    board.lineTo(-12, -3);
    board.closeSubpath();
    fillWith(p);
    p.drawPath(board);
    // The crown is an open path, so the brush used for the board must be off or the crown would be
    // filled as well.
    p.setBrush(Qt::NoBrush);
    QPainterPath crown;
    crown.moveTo(-7, 0);
    crown.lineTo(-7, 6);
    crown.cubicTo(-3, 9, 3, 9, 7, 6);
    crown.lineTo(7, 0);
    p.drawPath(crown);
    p.drawLine(QPointF(10, -2), QPointF(10, 6));
}

void note(QPainter& p)
{
    p.drawLine(QPointF(-3, 6), QPointF(-3, -9));
    p.drawLine(QPointF(-3, -9), QPointF(8, -11));
    p.drawLine(QPointF(8, -11), QPointF(8, 4));
    fillWith(p);
    // Each head reaches half a unit past its stem so that the two join: -6 + 3.5 is -2.5 against
    // the stem at -3, and 5 + 3.5 is 8.5 against 8.
    p.drawEllipse(QPointF(-6, 7), 3.5, 2.8);
    p.drawEllipse(QPointF(5, 5), 3.5, 2.8);
}

void gift(QPainter& p)
{
    p.drawRect(QRectF(-9, -3, 18, 13));
    p.drawRect(QRectF(-10, -7, 20, 4));
    p.drawLine(QPointF(0, -7), QPointF(0, 10));
    // Both loops are three-quarter arcs that meet at (0, -9) above the ribbon. The left one starts
    // there and ends at its lowest point; the right one starts at its lowest point and ends there,
    // which makes them mirror images.
    p.drawArc(QRectF(-7, -12, 7, 6), 0, 270 * 16);
    p.drawArc(QRectF(0, -12, 7, 6), -90 * 16, 270 * 16);
}

void cart(QPainter& p)
{
    QPainterPath c;
    c.moveTo(-11, -9);
    c.lineTo(-7, -9);
    c.lineTo(-4, 4);
    c.lineTo(8, 4);
    c.lineTo(10, -5);
    c.lineTo(-6, -5);
    // The basket and handle are one open line, so they are drawn before the brush is set for the
    // wheels.
    p.drawPath(c);
    fillWith(p);
    p.drawEllipse(QPointF(-3, 8.5), 1.8, 1.8);
    p.drawEllipse(QPointF(7, 8.5), 1.8, 1.8);
}

void dumbbell(QPainter& p)
{
    p.drawLine(QPointF(-6, 0), QPointF(6, 0));
    fillWith(p);
    p.drawRoundedRect(QRectF(-10, -6, 4, 12), 1, 1);
    p.drawRoundedRect(QRectF(6, -6, 4, 12), 1, 1);
    p.drawLine(QPointF(-12, -3), QPointF(-12, 3));
    p.drawLine(QPointF(12, -3), QPointF(12, 3));
}

void hammer(QPainter& p)
{
    p.save();
    // A negative angle turns anticlockwise, so the head leans to the upper left. The handle starts
    // at y -4, the head's lower edge, and both turn together because they share the rotation.
    p.rotate(-40);
    p.setPen(line(Qt::white, 3));
    p.drawLine(QPointF(0, -4), QPointF(0, 12));
    p.setPen(Qt::NoPen);
    fillWith(p);
    QPainterPath head;
    head.moveTo(-8, -10);
    head.lineTo(6, -10);
    head.lineTo(9, -7);
    head.lineTo(6, -4);
    head.lineTo(-8, -4);
    head.closeSubpath();
    p.drawPath(head);
    p.restore();
}

// Roof and walls are separate strokes: the second moveTo lifts the pen between them. The walls
// start at y -3, just under the roof line, which is at -3.7 there. Both are open, so callers draw
// the path while no brush is set.
QPainterPath houseOutline()
{
    QPainterPath h;
    h.moveTo(-10, -1);
    h.lineTo(0, -10);
    h.lineTo(10, -1);
    h.moveTo(-7, -3);
    h.lineTo(-7, 10);
    h.lineTo(7, 10);
    h.lineTo(7, -3);
    return h;
}

void sofa(QPainter& p)
{
    p.drawRoundedRect(QRectF(-8, -7, 16, 9), 2, 2);
    p.drawRoundedRect(QRectF(-12, -2, 5, 9), 2, 2);
    p.drawRoundedRect(QRectF(7, -2, 5, 9), 2, 2);
    p.drawLine(QPointF(-7, 5), QPointF(7, 5));
    p.drawLine(QPointF(-10, 7), QPointF(-10, 10));
    p.drawLine(QPointF(10, 7), QPointF(10, 10));
}

void shield(QPainter& p)
{
    QPainterPath s;
    s.moveTo(0, -11);
    s.lineTo(9, -7);
    s.cubicTo(9, 2, 5, 8, 0, 11);
    s.cubicTo(-5, 8, -9, 2, -9, -7);
    s.closeSubpath();
    p.drawPath(s);
    QPainterPath tick;
    tick.moveTo(-4, 0);
    tick.lineTo(-1, 3);
    tick.lineTo(5, -4);
    p.drawPath(tick);
}

void globe(QPainter& p)
{
    p.drawEllipse(QPointF(0, 0), 10, 10);
    p.drawEllipse(QPointF(0, 0), 4.5, 10);
    p.drawLine(QPointF(-10, 0), QPointF(10, 0));
    // At y 5 the circle of radius 10 is about 8.66 wide on each side, so lines of 8.5 end just
    // inside it.
    p.drawLine(QPointF(-8.5, -5), QPointF(8.5, -5));
    p.drawLine(QPointF(-8.5, 5), QPointF(8.5, 5));
}

void coins(QPainter& p)
{
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(-9 + 2 * (i % 2), 4 - 6 * i, 14, 5), 2.5, 2.5);
    p.drawEllipse(QPointF(7, -6), 4, 4);
}

void cross(QPainter& p)
{
    // With no pen the two bars keep their width of 7 and merge into one shape where they overlap.
    p.setPen(Qt::NoPen);
    fillWith(p);
    p.drawRoundedRect(QRectF(-3.5, -10, 7, 20), 1.5, 1.5);
    p.drawRoundedRect(QRectF(-10, -3.5, 20, 7), 1.5, 1.5);
}

void dots(QPainter& p)
{
    p.setPen(Qt::NoPen);
    fillWith(p);
    for (qreal x : {-7.0, 0.0, 7.0})
        p.drawEllipse(QPointF(x, 0), 2.5, 2.5);
}

// Text takes its colour from the pen, so this must be called while the white pen is still set, not
// after Qt::NoPen. The painter's scale applies to the letters too, so `size` is relative to the
// glyph's box.
void text(QPainter& p, const QRectF& box, const QString& s, int size)
{
    p.setFont(Fonts::bold(size));
    p.drawText(box, Qt::AlignCenter, s);
}

void mortgage(QPainter& p)
{
    p.drawPath(houseOutline());
    // The box is the space between the walls, x -7 to 7, from their top at -3 to the floor at 10,
    // so the sign is centred in the house and not on the origin.
    text(p, QRectF(-7, -3, 14, 13), QStringLiteral("$"), 10);
}

void kids(QPainter& p)
{
    fillWith(p);
    p.drawEllipse(QPointF(-5, -6), 3, 3);
    p.drawEllipse(QPointF(6, -3), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-5, -2), QPointF(-5, 10));
    p.drawLine(QPointF(-9, 2), QPointF(-1, 2));
    p.drawLine(QPointF(6, 1), QPointF(6, 10));
    p.drawLine(QPointF(3, 4), QPointF(9, 4));
}

void paw(QPainter& p)
{
    p.setPen(Qt::NoPen);
    fillWith(p);
    p.drawEllipse(QPointF(0, 5), 6, 5);
    p.drawEllipse(QPointF(-8, -1), 2.4, 3);
    p.drawEllipse(QPointF(-3.5, -7), 2.4, 3);
    p.drawEllipse(QPointF(3.5, -7), 2.4, 3);
    p.drawEllipse(QPointF(8, -1), 2.4, 3);
}

void key(QPainter& p)
{
    p.drawEllipse(QPointF(-5, -5), 5, 5);
    // The ring's edge crosses the diagonal at about -1.46, so a shaft starting at -1.5 touches it
    // without running into the ring.
    p.drawLine(QPointF(-1.5, -1.5), QPointF(10, 10));
    p.drawLine(QPointF(5, 5), QPointF(8, 2));
    p.drawLine(QPointF(8, 8), QPointF(10.5, 5.5));
}

void banknote(QPainter& p)
{
    p.drawRoundedRect(QRectF(-11, -7, 22, 14), 2, 2);
    p.drawEllipse(QPointF(0, 0), 3.5, 3.5);
    p.drawLine(QPointF(-8, -4), QPointF(-8, 4));
    p.drawLine(QPointF(8, -4), QPointF(8, 4));
}

// A page with a folded corner; its letters name the tax.
void page(QPainter& p, const QString& letters)
{
    QPainterPath s;
    s.moveTo(-8, -11);
    s.lineTo(4, -11);
    s.lineTo(8, -7);
    s.lineTo(8, 11);
    s.lineTo(-8, 11);
    s.closeSubpath();
    p.drawPath(s);
    // More than one letter needs the smaller size to fit the 16-unit page: "%" is set at 10, "ST"
    // at 7.
    text(p, QRectF(-8, -6, 16, 14), letters, letters.size() > 1 ? 7 : 10);
}

// A Glyph is a plain function pointer that takes only the painter, so each set of letters needs a
// function of its own.
void taxFed(QPainter& p) { page(p, QStringLiteral("%")); }
void taxOther(QPainter& p) { page(p, QStringLiteral("+")); }
void taxState(QPainter& p) { page(p, QStringLiteral("ST")); }
void taxSdi(QPainter& p) { page(p, QStringLiteral("DI")); }
void taxSocial(QPainter& p) { page(p, QStringLiteral("SS")); }
void registration(QPainter& p) { page(p, QStringLiteral("ID")); }

void taxProperty(QPainter& p)
{
    p.drawPath(houseOutline());
    text(p, QRectF(-7, -3, 14, 13), QStringLiteral("%"), 9);
}

void suitcase(QPainter& p)
{
    p.drawRoundedRect(QRectF(-10, -5, 20, 14), 2, 2);
    p.drawRoundedRect(QRectF(-4, -10, 8, 5), 1.5, 1.5);
    p.drawLine(QPointF(-5, -5), QPointF(-5, 9));
    p.drawLine(QPointF(5, -5), QPointF(5, 9));
}

void bulb(QPainter& p)
{
    QPainterPath b;
    b.moveTo(-3.5, 5);
    b.cubicTo(-3.5, 1, -8, -1, -8, -5);
    b.cubicTo(-8, -14, 8, -14, 8, -5);
    b.cubicTo(8, -1, 3.5, 1, 3.5, 5);
    b.closeSubpath();
    p.drawPath(b);
    p.drawLine(QPointF(-3, 8), QPointF(3, 8));
    p.drawLine(QPointF(-2, 11), QPointF(2, 11));
}

void television(QPainter& p)
{
    p.drawRoundedRect(QRectF(-11, -6, 22, 15), 2, 2);
    p.drawLine(QPointF(-5, -12), QPointF(0, -6));
    p.drawLine(QPointF(5, -12), QPointF(0, -6));
}

void bin(QPainter& p)
{
    p.drawLine(QPointF(-10, -7), QPointF(10, -7));
    p.drawLine(QPointF(-3, -10), QPointF(3, -10));
    QPainterPath can;
    can.moveTo(-8, -7);
    can.lineTo(-6, 11);
    // The can is left open at the top because the lid line above already runs through both of its
    // upper corners at y -7.
    can.lineTo(6, 11);
    can.lineTo(8, -7);
    p.drawPath(can);
    p.drawLine(QPointF(-2.5, -3), QPointF(-2, 8));
    p.drawLine(QPointF(2.5, -3), QPointF(2, 8));
}

void flame(QPainter& p)
{
    QPainterPath f;
    f.moveTo(0, 11);
    f.cubicTo(-9, 11, -10, 2, -4, -4);
    f.cubicTo(-3, -1, -1, 0, 0, -2);
    f.cubicTo(0, -6, 1, -9, 3, -11);
    f.cubicTo(4, -5, 10, -2, 8, 5);
    f.cubicTo(7, 9, 4, 11, 0, 11);
    p.setPen(Qt::NoPen);
    fillWith(p);
    p.drawPath(f);
}

void phone(QPainter& p)
{
    p.drawRoundedRect(QRectF(-6.5, -11, 13, 22), 2.5, 2.5);
    p.drawLine(QPointF(-2, -8), QPointF(2, -8));
    fillWith(p);
    p.drawEllipse(QPointF(0, 7.5), 1.3, 1.3);
}

void drop(QPainter& p)
{
    QPainterPath d;
    d.moveTo(0, -11);
    d.cubicTo(4, -5, 8, -1, 8, 3);
    d.cubicTo(8, 8, 4, 11, 0, 11);
    d.cubicTo(-4, 11, -8, 8, -8, 3);
    d.cubicTo(-8, -1, -4, -5, 0, -11);
    p.setPen(Qt::NoPen);
    fillWith(p);
    p.drawPath(d);
}

void dollar(QPainter& p)
{
    p.drawEllipse(QPointF(0, 0), 10, 10);
    text(p, QRectF(-10, -10, 20, 20), QStringLiteral("$"), 13);
}

void handCoin(QPainter& p)
{
    p.drawEllipse(QPointF(2, -5), 5.5, 5.5);
    // The box is centred on the coin, not the origin: -3.5 + 5.5 is 2 and -10.5 + 5.5 is -5.
    text(p, QRectF(-3.5, -10.5, 11, 11), QStringLiteral("$"), 8);
    QPainterPath hand;
    hand.moveTo(-11, 4);
    hand.lineTo(-5, 4);
    hand.cubicTo(-2, 4, 0, 6, 3, 6);
    hand.lineTo(9, 4);
    // Starts a second stroke, so that the hand's upper and lower edges are not joined.
    hand.moveTo(-11, 10);
    hand.lineTo(4, 10);
    hand.lineTo(11, 6);
    p.drawPath(hand);
}

// One row of the table. The glyph is called without a check, so it must not be null.
struct Icon
{
    const char* name;
    QColor plate;
    Glyph glyph;
};

// The colours keep related icons apart: transport in blues, home in browns,
// money in greens, taxes in slate.
const QList<Icon>& icons()
{
    // Built on the first call and shared by reference afterwards. The names are the keys the
    // images are registered under, so each must be unique and a changed spelling is a different
    // image. Rows may share a glyph and differ by plate alone, as the two using coins do.
    static const QList<Icon> list{
        {"uncategorized.png", QColor(150, 160, 172), question},
        {"airplane.png", QColor(74, 144, 226), airplane},
        {"auto.png", QColor(52, 116, 196), car},
        {"auto_gas.png", QColor(232, 120, 60), fuelPump},
        {"auto_service.png", QColor(96, 125, 160), wrench},
        {"auto_resiger.png", QColor(64, 140, 180), registration},
        {"bank_charge.png", QColor(90, 110, 130), bank},
        {"bonus.png", QColor(240, 180, 40), star},
        {"bus.png", QColor(40, 160, 200), bus},
        {"charity.png", QColor(226, 84, 110), heart},
        {"childcare.png", QColor(250, 150, 120), child},
        {"clothing.png", QColor(160, 100, 200), shirt},
        {"credit_card-payment.png", QColor(60, 90, 150), card},
        {"dinning.png", QColor(230, 100, 70), cutlery},
        {"education.png", QColor(70, 90, 170), cap},
        {"entertainment.png", QColor(200, 80, 170), note},
        {"gifts.png", QColor(220, 70, 90), gift},
        {"groceries.png", QColor(86, 170, 80), cart},
        {"health_fitness.png", QColor(40, 180, 160), dumbbell},
        {"homerepair.png", QColor(170, 110, 60), hammer},
        {"house_hold.png", QColor(190, 140, 90), sofa},
        {"insurance.png", QColor(60, 150, 120), shield},
        {"interent.png", QColor(50, 140, 210), globe},
        {"IRA-trib.png", QColor(72, 170, 120), coins},
        {"medical.png", QColor(220, 70, 70), cross},
        {"misc.png", QColor(130, 140, 150), dots},
        {"mortgage.png", QColor(150, 100, 60), mortgage},
        {"my_kids.png", QColor(250, 170, 60), kids},
        {"my_pets.png", QColor(160, 120, 90), paw},
        {"rent.png", QColor(200, 150, 50), key},
        {"salary.png", QColor(66, 194, 135), banknote},
        {"savings-deposit.png", QColor(56, 170, 110), coins},
        {"tax-fed.png", QColor(100, 110, 130), taxFed},
        {"tax-other.png", QColor(110, 120, 140), taxOther},
        {"tax-property.png", QColor(120, 110, 100), taxProperty},
        {"tax-state.png", QColor(90, 110, 140), taxState},
        {"SDI.png", QColor(100, 120, 150), taxSdi},
        {"soc-sec.png", QColor(80, 110, 150), taxSocial},
        {"medicare.png", QColor(200, 80, 90), cross},
        {"travel.png", QColor(30, 150, 180), suitcase},
        {"utilities.png", QColor(240, 190, 50), bulb},
        {"cable-TV.png", QColor(120, 90, 180), television},
        {"Garbage-&-Recycling.png", QColor(90, 150, 90), bin},
        {"utility_gas.png", QColor(240, 110, 40), flame},
        {"telephone.png", QColor(70, 120, 190), phone},
        {"water.png", QColor(60, 160, 230), drop},
        {"category_cash.png", QColor(72, 180, 110), dollar},
        {"category_loan.png", QColor(170, 120, 70), handCoin},
    };
    return list;
}

// The closure keeps its own copies of the colour and the function pointer, so it does not depend
// on the table row it was made from.
Images::Painter plateWith(const QColor& plate, Glyph glyph)
{
    return [plate, glyph](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        // The inset leaves a unit of room on each side for the smoothed edge and for the rim that
        // is drawn 0.8 lower.
        const QRectF area = areaOf(size).adjusted(1, 1, -1, -1);
        p.setPen(Qt::NoPen);
        // The darker disc goes first and slightly lower; the plate then covers all but a thin rim
        // at the bottom.
        p.setBrush(plate.darker(115));
        p.drawEllipse(area.translated(0, 0.8));
        p.setBrush(plate);
        p.drawEllipse(area.adjusted(0, 0, 0, -0.8));
        p.save();
        p.translate(area.center());
        // The plate's width counts as 36 units, so a glyph's 24-unit box fills two thirds of it. A
        // plate 38 wide gives a scale of about 1.06 and a box of about 25.
        const qreal scale = area.width() / 36.0;
        p.scale(scale, scale);
        // The plate left no pen and a coloured brush, so both are set anew to give every glyph the
        // same starting state.
        p.setPen(line(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        glyph(p);
        p.restore();
    };
}

} // namespace

namespace CategoryIconArt {

void registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the loop, so a call made while the images are being registered returns at once.
    registered = true;
    for (const Icon& icon : icons())
        Images::registerPainter(QStringLiteral("CategoryIconArt"), QString::fromLatin1(icon.name), QSize(40, 40), plateWith(icon.plate, icon.glyph));
}

// Reads the table directly, so it answers in table order whether or not the images have been
// registered.
QStringList imageNames()
{
    QStringList names;
    for (const Icon& icon : icons())
        names.append(QString::fromLatin1(icon.name));
    return names;
}

} // namespace CategoryIconArt
