/*
 * Describes a set of images as name, size and painter, and hands them to ShellArt to be
 * registered. Each helper returns a painter that draws into whatever size it is given, and
 * pieces() pairs those painters with names and sizes. Both public functions work from pieces(), so
 * an image added there is registered and listed together.
 */
#include "bills/RemindArt.h"

#include <QPainter>

#include "kit/Palette.h"
#include "screens/ShellArt.h"

namespace {

using ShellArt::Piece;

Images::Painter rowBackground(const QColor& color)
{
    // The colour is captured by value because the painter runs after this function has returned.
    return [color](QPainter& p, const QSize& size) {
        p.fillRect(ShellArt::areaOf(size), color);
        p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), QColor(222, 224, 228));
    };
}

// The tablet rows' state icons are the tablet calendar's marks.
Images::Painter calendarMark(const QString& name)
{
    // The mark is looked up by name when the painter runs, not when the list is built, and is
    // scaled to fill the size asked for.
    return [name](QPainter& p, const QSize& size) { p.drawPixmap(QRect(QPoint(), size), Images::named(name)); };
}

// The tablet bills module's totals panel: a white card with a rule under
// the column captions and one between the lines.
Images::Painter totalsCard(int lines)
{
    return [lines](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Palette::divider);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
        // With three lines the rules fall at y 37 and 74 of the 114-high card; with two there is
        // one, at 37 of 78.
        for (int line = 1; line < lines; ++line)
            p.drawLine(QPointF(16, 37 * line), QPointF(size.width() - 16, 37 * line));
    };
}

// A section tag of the tablet bills list.
Images::Painter sectionTag(const QColor& color)
{
    return [color](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // In a 96 x 22 tag the body is 88 x 19 and starts at y 1, which leaves a clear strip on
        // the right.
        p.drawRoundedRect(QRectF(0, 1, size.width() - 8, size.height() - 3), 4, 4);
    };
}

QList<Piece> pieces()
{
    return {
        {QStringLiteral("bill_bottom_3line.png"), QSize(630, 114), totalsCard(3)},
        {QStringLiteral("bill_bottom_2line.png"), QSize(630, 78), totalsCard(2)},
        {QStringLiteral("ipad_tag_red_96_22.png"), QSize(96, 22), sectionTag(Palette::expense)},
        {QStringLiteral("ipad_tag_green_96_22.png"), QSize(96, 22), sectionTag(QColor(66, 176, 120))},
        {QStringLiteral("due_unpaid_pad.png"), QSize(12, 12), calendarMark(QStringLiteral("due_unpaid_pad_mox.png"))},
        {QStringLiteral("overdue_unpaid_pad.png"), QSize(12, 12),
         calendarMark(QStringLiteral("overdue_unpaid_pad_mox.png"))},
        {QStringLiteral("due_halfpaid_pad.png"), QSize(12, 12),
         calendarMark(QStringLiteral("due_halfpaid_pad_mox.png"))},
        {QStringLiteral("due_paid_pad.png"), QSize(12, 12), calendarMark(QStringLiteral("due_paid_pad_mox.png"))},
        {QStringLiteral("cell_482_44.png"), QSize(482, 44), rowBackground(Qt::white)},
    };
}

} // namespace

namespace RemindArt {

void registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    ShellArt::registerPieces(QStringLiteral("RemindArt"), pieces());
}

QStringList imageNames()
{
    return ShellArt::namesOf(pieces());
}

} // namespace RemindArt
