/*
 * Describes the pieces in one list, each with a name, a size and a painter, and hands them to the
 * kit's image registry. Registering and listing the names both walk pieces(), so an entry added
 * there reaches both. The bar pieces get their names from barImage(), which derives them from the
 * names BudgetProgressBar uses.
 */
#include "analysis/OverviewArt.h"

#include <QPainter>

#include "kit/Images.h"
#include "kit/Palette.h"
#include "services/BudgetProgressBar.h"

namespace {

struct Piece
{
    QString name;
    QSize size;
    Images::Painter painter;
};

Images::Painter bar(const QColor& color)
{
    // The colour is captured by value because the painter runs after bar() has returned.
    return [color](QPainter& p, const QSize& s) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, s.height());
        g.setColorAt(0, color.lighter(112));
        g.setColorAt(1, color.darker(106));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // A radius of half the height makes the ends full half circles: 7.5 for the 15 high track.
        p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), s.height() / 2.0, s.height() / 2.0);
    };
}

Images::Painter arrow(bool left)
{
    return [left](QPainter& p, const QSize& s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c(s.width() / 2.0, s.height() / 2.0);
        // The sign of d turns the arrow. In a 44 x 36 image the centre is (22, 18), so left runs
        // (25.5, 11), (18.5, 18), (25.5, 25), with its tip on the left.
        const qreal d = left ? 3.5 : -3.5;
        p.drawPolyline(QPolygonF({c + QPointF(d, -7), c + QPointF(-d, 0), c + QPointF(d, 7)}));
    };
}

void paintCalendar(QPainter& p, const QSize& s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(s.width() / 2.0 - 10, s.height() / 2.0 - 9, 20, 19);
    p.setPen(QPen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(page, 3, 3);
    p.fillRect(QRectF(page.left(), page.top(), page.width(), 5), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The squares start below the 5 high band, at 8 and 13 down and 4, 9 and 14 across, so the
    // last ends at 16.5 of the page's 20.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(page.left() + 4 + column * 5, page.top() + 8 + row * 5, 2.5, 2.5));
}

QList<Piece> pieces()
{
    const QSize track(280, 15);
    return {
        {OverviewArt::barImage(QString::fromLatin1(BudgetProgressBar::kSpentImage)), track, bar(QColor(72, 142, 214))},
        {OverviewArt::barImage(QString::fromLatin1(BudgetProgressBar::kLeftImage)), track, bar(Palette::income)},
        {OverviewArt::barImage(QString::fromLatin1(BudgetProgressBar::kOverspentImage)), track, bar(Palette::expense)},
        {QStringLiteral("btn_overview_left.png"), QSize(44, 36), arrow(true)},
        {QStringLiteral("btn_overview_right.png"), QSize(44, 36), arrow(false)},
        {QStringLiteral("btn_overview_calendar.png"), QSize(44, 36), paintCalendar},
    };
}

} // namespace

namespace OverviewArt {

void registerImages()
{
    for (const Piece& piece : pieces())
        Images::registerPainter(QStringLiteral("OverviewArt"), piece.name, piece.size, piece.painter);
}

QString barImage(const QString& budgetBarImage)
{
    return QStringLiteral("overview_") + budgetBarImage;
}

QStringList imageNames()
{
    QStringList names;
    for (const Piece& piece : pieces())
        names.append(piece.name);
    return names;
}

} // namespace OverviewArt
