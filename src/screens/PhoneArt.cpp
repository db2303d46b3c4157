/*
 * Paints the phone shell's tab bar, its buttons and the small bar buttons, and gives them to the
 * image registry by name. One list, built by pieces(), joins each name to a size and a painter;
 * registration and the list of names both start from it, so they cannot drift apart.
 */
#include "screens/PhoneArt.h"

#include <QPainter>

#include "kit/Fonts.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

namespace {

void paintTabBar(QPainter& p, const QSize& size)
{
    p.fillRect(areaOf(size), kPanel);
    p.fillRect(QRectF(0, 0, size.width(), 1), kPanelEdge);
}

// A calendar page with today marked: the overview of one day. Like the shared
// icons, drawn in a 24 x 24 box centred at the origin.
void drawOverviewIcon(QPainter& p, const QColor& color)
{
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-10, -8, 20, 18), 3, 3);
    p.drawLine(QPointF(-10, -3), QPointF(10, -3));
    // The two binder rings cross the page's top edge at y -8, running from -11 to -6.
    p.drawLine(QPointF(-5, -11), QPointF(-5, -6));
    p.drawLine(QPointF(5, -11), QPointF(5, -6));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(1, 1.5, 6, 5), 1, 1);
}

Images::Painter tabButton(IconDrawer icon, const QString& caption, bool selected)
{
    // Everything is captured by value, since the painter outlives the table of tabs that pieces()
    // makes it from.
    return [icon, caption, selected](QPainter& p, const QSize& size) {
        const QColor color = selected ? kChosen : kIdle;
        if (selected) {
            p.fillRect(areaOf(size), QColor(255, 255, 255, 14));
            p.fillRect(QRectF(14, 0, size.width() - 28, 2), kChosen);
        }
        // The icon is drawn round the origin, so the origin moves to its centre: in a 64-wide tab
        // to (32, 19), which puts the 24-high box at y 7 to 31. The restore brings the caption's
        // rectangle back to the image's own corner.
        p.save();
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
    p.setPen(Qt::NoPen);
    // The shadow comes first and 1.5 lower, so the disc covers all of it but a rim below.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(centre + QPointF(0, 1.5), 19, 19);
    p.setBrush(kChosen);
    p.drawEllipse(centre, 19, 19);
    p.setPen(line(Qt::white, 3));
    p.drawLine(centre + QPointF(-8, 0), centre + QPointF(8, 0));
    p.drawLine(centre + QPointF(0, -8), centre + QPointF(0, 8));
}

QList<Piece> pieces()
{
    const QSize tab(64, 49);
    struct Tab
    {
        const char* file;
        const char* caption;
        IconDrawer icon;
    };
    const Tab tabs[] = {
        {"Overview", "Overview", drawOverviewIcon},
        {"account", "Accounts", drawWalletIcon},
        {"transaction", "Spending", drawPieIcon},
        {"bills", "Bills", drawReceiptIcon},
    };
    QList<Piece> list{
        {QStringLiteral("tabbar.png"), QSize(320, 49), paintTabBar},
        {QStringLiteral("btn_back.png"), QSize(50, 30), paintBackButton},
        {QStringLiteral("btn_skip.png"), QSize(46, 30),
         [](QPainter& p, const QSize& size) { paintTextPlate(p, size, QStringLiteral("Skip")); }},
        {QStringLiteral("btn_Cancel.png"), QSize(52, 30),
         [](QPainter& p, const QSize& size) { paintTextPlate(p, size, QStringLiteral("Cancel")); }},
        {QStringLiteral("btn_save.png"), QSize(46, 30),
         [](QPainter& p, const QSize& size) { paintTextPlate(p, size, QStringLiteral("Save")); }},
        {PhoneArt::addButtonImage(), tab, paintAddButton},
    };
    // Two images for each tab: "account" gives btn_account_64_49.png and
    // btn_account_sel_64_49.png. The caption is separate, as the "transaction" images read
    // "Spending".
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
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPieces(QStringLiteral("PhoneArt"), pieces());
}

QStringList PhoneArt::imageNames()
{
    // Built afresh, so the names can be asked for before anything is registered.
    return namesOf(pieces());
}
