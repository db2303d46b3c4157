#include "reports/ReportScreensArt.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

namespace {

// Each kind has its colour, on its page icon and its button.
struct Kind
{
    const char* key;
    const char* caption;
    QColor colour;
};

const Kind kKinds[] = {
    {"tran", "Transactions", QColor(72, 196, 140)},
    {"cf", "Cash Flow", QColor(74, 144, 226)},
    {"budget", "Budget", QColor(245, 166, 35)},
    {"bill", "Bill", QColor(208, 92, 92)},
};

// A page of a report: white sheet, a coloured band, grey lines of text, and
// the kind's own glyph (bars, flow arrows, a gauge, a receipt).
void drawReportPage(QPainter& p, const QRectF& page, const Kind& kind)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(page.translated(1.5, 2), 4, 4);
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 4, 4);
    const qreal w = page.width();
    const qreal h = page.height();
    const QRectF band(page.left(), page.top(), w, h * 0.16);
    QPainterPath top;
    top.addRoundedRect(band, 4, 4);
    top.addRect(band.adjusted(0, band.height() / 2, 0, 0));
    p.fillPath(top.simplified(), kind.colour);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(page.left() + w * 0.12, band.center().y() - h * 0.015, w * 0.5, h * 0.03), 1, 1);

    const QRectF glyph(page.left() + w * 0.15, page.top() + h * 0.24, w * 0.7, h * 0.34);
    const QString key = QString::fromLatin1(kind.key);
    p.setPen(QPen(kind.colour, qMax(1.5, w * 0.035), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (key == QLatin1String("tran")) {
        const qreal heights[] = {0.45, 0.8, 0.6, 1.0};
        const qreal bar = glyph.width() / 7;
        p.setPen(Qt::NoPen);
        p.setBrush(kind.colour);
        for (int i = 0; i < 4; ++i) {
            const qreal barHeight = glyph.height() * heights[i];
            p.drawRoundedRect(QRectF(glyph.left() + bar * (2 * i), glyph.bottom() - barHeight, bar, barHeight), 1, 1);
        }
    } else if (key == QLatin1String("cf")) {
        const qreal y1 = glyph.top() + glyph.height() * 0.3;
        const qreal y2 = glyph.top() + glyph.height() * 0.72;
        const qreal tip = glyph.width() * 0.16;
        p.drawLine(QPointF(glyph.left(), y1), QPointF(glyph.right(), y1));
        p.drawLine(QPointF(glyph.right(), y1), QPointF(glyph.right() - tip, y1 - tip));
        p.drawLine(QPointF(glyph.right(), y1), QPointF(glyph.right() - tip, y1 + tip));
        p.drawLine(QPointF(glyph.right(), y2), QPointF(glyph.left(), y2));
        p.drawLine(QPointF(glyph.left(), y2), QPointF(glyph.left() + tip, y2 - tip));
        p.drawLine(QPointF(glyph.left(), y2), QPointF(glyph.left() + tip, y2 + tip));
    } else if (key == QLatin1String("budget")) {
        const qreal side = qMin(glyph.width(), glyph.height() * 2) * 0.9;
        const QRectF arc(glyph.center().x() - side / 2, glyph.bottom() - side / 2, side, side);
        p.setPen(QPen(QColor(225, 225, 225), qMax(2.0, w * 0.07), Qt::SolidLine, Qt::FlatCap));
        p.drawArc(arc, 0, 180 * 16);
        p.setPen(QPen(kind.colour, qMax(2.0, w * 0.07), Qt::SolidLine, Qt::FlatCap));
        p.drawArc(arc, 60 * 16, 120 * 16);
    } else {
        const QRectF slip(glyph.center().x() - glyph.width() * 0.28, glyph.top(), glyph.width() * 0.56, glyph.height());
        p.drawRect(slip);
        for (int i = 1; i <= 3; ++i) {
            const qreal y = slip.top() + slip.height() * i / 4.5;
            p.drawLine(QPointF(slip.left() + slip.width() * 0.2, y), QPointF(slip.right() - slip.width() * 0.2, y));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 218, 222));
    for (int i = 0; i < 4; ++i) {
        const qreal y = page.top() + h * (0.66 + 0.075 * i);
        p.drawRoundedRect(QRectF(page.left() + w * 0.12, y, w * (i % 2 ? 0.56 : 0.76), h * 0.025), 1, 1);
    }
}

Images::Painter kindPage(const Kind& kind)
{
    return [kind](QPainter& p, const QSize& size) { drawReportPage(p, areaOf(size).adjusted(2, 1, -3, -3), kind); };
}

// A kind button of the report home: a card with the kind's page and name.
Images::Painter kindButton(const Kind& kind)
{
    return [kind](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF card = areaOf(size).adjusted(1, 1, -1, -1);
        p.setPen(QPen(kPanelEdge, 1));
        p.setBrush(QColor(44, 54, 66));
        p.drawRoundedRect(card, 8, 8);
        const qreal pageWidth = size.width() * 0.42;
        drawReportPage(p, QRectF((size.width() - pageWidth) / 2, 14, pageWidth, pageWidth * 127 / 90), kind);
        p.setPen(Qt::white);
        p.setFont(Fonts::bold(14));
        p.drawText(QRectF(0, size.height() - 34, size.width(), 22), Qt::AlignCenter, QString::fromLatin1(kind.caption));
    };
}

// One half of the home's two-page switch.
Images::Painter switchHalf(bool left, bool selected)
{
    return [left, selected](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        const QRectF area = areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5);
        shape.addRoundedRect(area, 6, 6);
        QPainterPath inner;
        inner.addRect(left ? area.adjusted(area.width() / 2, 0, 0, 0) : area.adjusted(0, 0, -area.width() / 2, 0));
        shape = shape.united(inner);
        p.setPen(QPen(selected ? kChosen : kPanelEdge, 1));
        p.setBrush(selected ? kChosen : kPanel);
        p.drawPath(shape);
    };
}

void paintMailButton(QPainter& p, const QSize& size)
{
    paintTextPlate(p, size, QString());
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF envelope(size.width() / 2.0 - 10, size.height() / 2.0 - 7, 20, 14);
    p.setPen(line(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(envelope, 1.5, 1.5);
    p.drawLine(envelope.topLeft() + QPointF(1, 1), envelope.center() + QPointF(0, 1));
    p.drawLine(envelope.topRight() + QPointF(-1, 1), envelope.center() + QPointF(0, 1));
}

void paintTileCard(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 204, 210), 1));
    p.setBrush(QColor(236, 238, 241));
    p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void paintDatePlate(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(53, 49, 45, 215));
    p.drawRoundedRect(areaOf(size), size.height() / 2.0, size.height() / 2.0);
}

void paintBlankPage(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(210, 210, 210), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(areaOf(size).adjusted(1, 1, -1, -1), 4, 4);
}

QList<Piece> pieces()
{
    QList<Piece> list{
        {QStringLiteral("btn_mail.png"), QSize(46, 30), paintMailButton},
        {QStringLiteral("btn_report_model.png"), QSize(150, 32), switchHalf(true, false)},
        {QStringLiteral("btn_report_model_sel.png"), QSize(150, 32), switchHalf(true, true)},
        {QStringLiteral("btn_saved_report.png"), QSize(150, 32), switchHalf(false, false)},
        {QStringLiteral("btn_saved_report_sel.png"), QSize(150, 32), switchHalf(false, true)},
        {QStringLiteral("report_preview_bg_120_148.png"), QSize(120, 148), paintTileCard},
        {QStringLiteral("report_preview_bg_186_232.png"), QSize(186, 232), paintBlankPage},
        {QStringLiteral("rep_date_bg_58_18.png"), QSize(58, 18), paintDatePlate},
    };
    for (const Kind& kind : kKinds) {
        list.append({QStringLiteral("report_pdf_90_127_%1.png").arg(QLatin1String(kind.key)), QSize(90, 127),
                     kindPage(kind)});
        list.append({ReportScreensArt::kindButtonImage(QString::fromLatin1(kind.key)), QSize(140, 150),
                     kindButton(kind)});
    }
    return list;
}

} // namespace

namespace ReportScreensArt {

QString kindButtonImage(const QString& kind)
{
    return QStringLiteral("btn_report_kind_%1_140_150.png").arg(kind);
}

void registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPieces(QStringLiteral("ReportScreensArt"), pieces());
}

QStringList imageNames()
{
    return namesOf(pieces());
}

} // namespace ReportScreensArt
