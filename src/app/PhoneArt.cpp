/*
 * Draws the phone shell's bars, buttons and tab icons in code and registers each drawing under an
 * image file name. The pieces() list ties a name, a size and a painter together, and both
 * registration and imageNames() read it, so the two can't disagree. Painters work from the size
 * they are given; the tab icons are the exception, drawn around the origin and moved into place by
 * tabButton.
 */
#include "app/PhoneArt.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "kit/Images.h"

namespace {

// One palette for the whole shell: a deep slate for the bars, a muted grey
// for what is not chosen and the program's green for what is.
const QColor kNavBar(40, 56, 74);
const QColor kNavBarEdge(26, 38, 52);
const QColor kTabBar(31, 38, 47);
const QColor kTabBarEdge(55, 66, 79);
const QColor kIdle(138, 151, 166);
const QColor kChosen(72, 196, 140);

QRectF areaOf(const QSize& size)
{
    return QRectF(0, 0, size.width(), size.height());
}

QPen line(const QColor& color, qreal width = 2)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintNavBar(QPainter& p, const QSize& size)
{
    p.fillRect(areaOf(size), kNavBar);
    p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), kNavBarEdge);
}

void paintTabBar(QPainter& p, const QSize& size)
{
    p.fillRect(areaOf(size), kTabBar);
    p.fillRect(QRectF(0, 0, size.width(), 1), kTabBarEdge);
}

void paintBackButton(QPainter& p, const QSize& size)
{
    // At the registered height of 30 the middle is 15, so the chevron runs from (10, 8) through
    // (3, 15) to (10, 22). The text starts at 14, just clear of it.
    const qreal midY = size.height() / 2.0;
    QPainterPath chevron;
    chevron.moveTo(10, midY - 7);
    chevron.lineTo(3, midY);
    chevron.lineTo(10, midY + 7);
    p.setPen(line(Qt::white, 2.2));
    p.drawPath(chevron);
    p.setFont(Fonts::bold(13));
    p.drawText(areaOf(size).adjusted(14, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Back"));
}

// Like the kit's text buttons, so that image and text buttons on a bar match.
void paintTextPlate(QPainter& p, const QSize& size, const QString& text)
{
    p.setPen(QPen(QColor(20, 30, 46), 1));
    p.setBrush(QColor(54, 78, 110));
    // The half-pixel inset centres the 1-wide outline on whole pixels, which keeps it sharp and
    // inside the image.
    p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setPen(Qt::white);
    p.setFont(Fonts::bold(12));
    p.drawText(areaOf(size), Qt::AlignCenter, text);
}

// --- Tab icons, each drawn in a 24 x 24 box centred at the origin.

void drawOverviewIcon(QPainter& p, const QColor& color)
{
    // A calendar page with today marked: the overview of one day.
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-10, -8, 20, 18), 3, 3);
    p.drawLine(QPointF(-10, -3), QPointF(10, -3));
    p.drawLine(QPointF(-5, -11), QPointF(-5, -6));
    p.drawLine(QPointF(5, -11), QPointF(5, -6));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(1, 1.5, 6, 5), 1, 1);
}

void drawAccountIcon(QPainter& p, const QColor& color)
{
    // A wallet with its clasp.
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-11, -8, 22, 17), 3, 3);
    p.drawRoundedRect(QRectF(2, -3, 9, 7), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(6, 0.5), 1.6, 1.6);
}

void drawSpendingIcon(QPainter& p, const QColor& color)
{
    // A pie with one slice drawn out: spending by category.
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    QPainterPath rest;
    rest.moveTo(-1, 1);
    // Qt measures angles counterclockwise from three o'clock. This arc starts at the top and
    // sweeps 270 degrees to the right-hand side, which leaves the upper right quarter open. The
    // slice below fills that quarter, its circle shifted by 2.5 to the right and 2.5 up to leave a
    // gap.
    rest.arcTo(QRectF(-11, -9, 20, 20), 90, 270);
    rest.closeSubpath();
    p.drawPath(rest);
    QPainterPath slice;
    slice.moveTo(1.5, -1.5);
    slice.arcTo(QRectF(-8.5, -11.5, 20, 20), 0, 90);
    slice.closeSubpath();
    p.setBrush(color);
    p.drawPath(slice);
}

void drawBillsIcon(QPainter& p, const QColor& color)
{
    // A receipt with a torn lower edge.
    QPainterPath receipt;
    receipt.moveTo(-8, -11);
    receipt.lineTo(8, -11);
    receipt.lineTo(8, 10);
    // Each pass adds one tooth, 4 wide and 2 high, going left. From (8, 10) the first goes through
    // (6, 8) to (4, 10), and the fourth ends at (-8, 10), the left edge.
    for (int i = 0; i < 4; ++i) {
        receipt.lineTo(6 - 4 * i, 8);
        receipt.lineTo(4 - 4 * i, 10);
    }
    receipt.lineTo(-8, 10);
    receipt.closeSubpath();
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    p.drawPath(receipt);
    // The third line stops at x = 1, not 4, so it looks like the short last line of a text.
    for (qreal y : {-6.0, -1.5, 3.0})
        p.drawLine(QPointF(-4, y), QPointF(y > 0 ? 1 : 4, y));
}

using IconDrawer = void (*)(QPainter&, const QColor&);

// Returns a painter that keeps its own copies of the icon, caption and state, because it can run
// long after the table in pieces() is gone.
Images::Painter tabButton(IconDrawer icon, const QString& caption, bool selected)
{
    return [icon, caption, selected](QPainter& p, const QSize& size) {
        const QColor color = selected ? kChosen : kIdle;
        if (selected) {
            p.fillRect(areaOf(size), QColor(255, 255, 255, 14));
            p.fillRect(QRectF(14, 0, size.width() - 28, 2), kChosen);
        }
        p.save();
        // Moves the origin to the icon's centre: in a 64 x 49 button that is (32, 19), so the
        // 24-high icon box covers 7 to 31 and the caption starts below it at 33. The restore
        // matters, since the caption is placed in button coordinates.
        p.translate(size.width() / 2.0, 19);
        icon(p, color);
        p.restore();
        p.setPen(selected ? Qt::white : kIdle);
        p.setFont(Fonts::bold(10));
        p.drawText(QRectF(0, 33, size.width(), 14), Qt::AlignCenter, caption);
    };
}

void paintAddButton(QPainter& p, const QSize& size)
{
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // The shadow is drawn first so that the disc covers all but its lower rim. In a 64 x 49 image
    // the centre is at 24.5, so the shadow reaches down to 45 and still fits.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(centre + QPointF(0, 1.5), 19, 19);
    p.setBrush(kChosen);
    p.drawEllipse(centre, 19, 19);
    p.setPen(line(Qt::white, 3));
    p.drawLine(centre + QPointF(-8, 0), centre + QPointF(8, 0));
    p.drawLine(centre + QPointF(0, -8), centre + QPointF(0, 8));
}

struct Piece
{
    QString name;
    QSize size;
    Images::Painter painter;
};

QList<Piece> pieces()
{
    const QSize tab(64, 49);
    struct Tab
    {
        const char* file;
        const char* caption;
        IconDrawer icon;
    };
    // The first text becomes part of the file name, the second is what the user reads. "account"
    // yields btn_account_64_49.png and btn_account_sel_64_49.png, both captioned "Accounts".
    const Tab tabs[] = {
        {"Overview", "Overview", drawOverviewIcon},
        {"account", "Accounts", drawAccountIcon},
        {"transaction", "Spending", drawSpendingIcon},
        {"bills", "Bills", drawBillsIcon},
    };
    QList<Piece> list{
        {QStringLiteral("nav_bar.png"), QSize(320, 44), paintNavBar},
        {QStringLiteral("tabbar.png"), QSize(320, 49), paintTabBar},
        {QStringLiteral("btn_back.png"), QSize(50, 30), paintBackButton},
        {QStringLiteral("btn_skip.png"), QSize(46, 30),
         [](QPainter& p, const QSize& size) { paintTextPlate(p, size, QStringLiteral("Skip")); }},
        {PhoneArt::addButtonImage(), tab, paintAddButton},
    };
    for (const Tab& t : tabs) {
        const QString caption = QString::fromLatin1(t.caption);
        list.append({QStringLiteral("btn_%1_64_49.png").arg(QLatin1String(t.file)), tab, tabButton(t.icon, caption, false)});
        list.append({QStringLiteral("btn_%1_sel_64_49.png").arg(QLatin1String(t.file)), tab, tabButton(t.icon, caption, true)});
    }
    return list;
}

} // namespace

void PhoneArt::registerImages()
{
    // Later calls return at once, so the names are not registered a second time.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const Piece& piece : pieces())
        Images::registerPainter(piece.name, piece.size, piece.painter);
}

// Builds the list afresh and registers nothing, so it can be called before or after
// registerImages().
QStringList PhoneArt::imageNames()
{
    QStringList names;
    for (const Piece& piece : pieces())
        names.append(piece.name);
    return names;
}
