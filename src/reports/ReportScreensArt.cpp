/*
 * Paints the report screens' flat pictures in code and hands them over as named images. A painter
 * is a function taking a QPainter and a size; where the picture depends on a kind, a side or a
 * state, a helper returns a lambda that holds its own copies of them. pieces() ties file names to
 * sizes and painters, and both registration and the name list read it, so the two agree. The page
 * drawn by drawReportPage serves the previews, the home buttons and the tablet buttons, which is
 * why most of its measures are fractions of the page.
 */
#include "reports/ReportScreensArt.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

namespace {

// Each kind has its colour, on its page icon and its button.
struct Kind
{
    // Picks the glyph in drawReportPage and becomes part of two image names, so changing a key
    // changes both.
    const char* key;
    // Drawn by kindButton only, below its page; the kind's other pictures carry no words.
    const char* caption;
    QColor colour;
};

// The order matters: pieces() picks entries by index for the tablet buttons, 2 being the budget
// and 3 the bill. Moving an entry without changing those numbers would put the wrong glyph and
// colour under a tablet name.
const Kind kKinds[] = {
    {"tran", "Transactions", Palette::chosen},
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
    // The shadow is the sheet's own shape in faint black, shifted right and down. It goes first so
    // that the white sheet covers all but its edge.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(page.translated(1.5, 2), 4, 4);
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 4, 4);
    const qreal w = page.width();
    const qreal h = page.height();
    const QRectF band(page.left(), page.top(), w, h * 0.16);
    // The added rectangle covers the band's lower half, so only the top corners stay round.
    // simplified() merges the two shapes; under a path's default odd-even rule their overlap would
    // otherwise be left unfilled.
    QPainterPath top;
    top.addRoundedRect(band, 4, 4);
    top.addRect(band.adjusted(0, band.height() / 2, 0, 0));
    p.fillPath(top.simplified(), kind.colour);
    p.setBrush(QColor(255, 255, 255, 200));
    // The pale title bar starts half its own height, 0.015 of the page, above the band's middle,
    // which centres it there.
    p.drawRoundedRect(QRectF(page.left() + w * 0.12, band.center().y() - h * 0.015, w * 0.5, h * 0.03), 1, 1);

    // The glyph area ends at 0.24 + 0.34 = 0.58 of the page height, clear of the band above it
    // (0.16) and of the text lines, which begin at 0.66.
    const QRectF glyph(page.left() + w * 0.15, page.top() + h * 0.24, w * 0.7, h * 0.34);
    const QString key = QString::fromLatin1(kind.key);
    // The floor of 1.5 keeps strokes visible on small pages: a tablet page about 23 wide would
    // otherwise give 23 * 0.035 = 0.8. The bars and the gauge below set pens of their own.
    p.setPen(QPen(kind.colour, qMax(1.5, w * 0.035), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (key == QLatin1String("tran")) {
        const qreal heights[] = {0.45, 0.8, 0.6, 1.0};
        // Four bars and three gaps of equal width make seven parts. Bar i starts at part 2 * i, so
        // the last one ends exactly at the right edge.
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
        // Used both across and up and down, so the arrowheads open at 45 degrees whatever the
        // glyph's proportions. The upper arrow points right, the lower one left.
        const qreal tip = glyph.width() * 0.16;
        p.drawLine(QPointF(glyph.left(), y1), QPointF(glyph.right(), y1));
        p.drawLine(QPointF(glyph.right(), y1), QPointF(glyph.right() - tip, y1 - tip));
        p.drawLine(QPointF(glyph.right(), y1), QPointF(glyph.right() - tip, y1 + tip));
        p.drawLine(QPointF(glyph.right(), y2), QPointF(glyph.left(), y2));
        p.drawLine(QPointF(glyph.left(), y2), QPointF(glyph.left() + tip, y2 - tip));
        p.drawLine(QPointF(glyph.left(), y2), QPointF(glyph.left() + tip, y2 + tip));
    } else if (key == QLatin1String("budget")) {
        // Only the upper half of the circle is drawn, so the height counts twice. The square's
        // centre lies on the glyph's bottom edge, which makes the half circle stand on it.
        const qreal side = qMin(glyph.width(), glyph.height() * 2) * 0.9;
        const QRectF arc(glyph.center().x() - side / 2, glyph.bottom() - side / 2, side, side);
        p.setPen(QPen(QColor(225, 225, 225), qMax(2.0, w * 0.07), Qt::SolidLine, Qt::FlatCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so this is
        // the whole upper half as a grey track.
        p.drawArc(arc, 0, 180 * 16);
        p.setPen(QPen(kind.colour, qMax(2.0, w * 0.07), Qt::SolidLine, Qt::FlatCap));
        // From 60 to 180 degrees: the colour covers the left two thirds of the track and must be
        // drawn after it.
        p.drawArc(arc, 60 * 16, 120 * 16);
    } else {
        // A key matched by no branch above ends here too, so a new kind shows the receipt until it
        // gets its own branch.
        const QRectF slip(glyph.center().x() - glyph.width() * 0.28, glyph.top(), glyph.width() * 0.56, glyph.height());
        p.drawRect(slip);
        for (int i = 1; i <= 3; ++i) {
            // Dividing by 4.5 puts the lines at about 0.22, 0.44 and 0.67 of the slip, leaving its
            // bottom third empty.
            const qreal y = slip.top() + slip.height() * i / 4.5;
            p.drawLine(QPointF(slip.left() + slip.width() * 0.2, y), QPointF(slip.right() - slip.width() * 0.2, y));
        }
    }
    // The glyph branches leave different pens and brushes behind, so both are set again here.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 218, 222));
    for (int i = 0; i < 4; ++i) {
        const qreal y = page.top() + h * (0.66 + 0.075 * i);
        // Long and short lines alternate. The last one starts at 0.66 + 0.225 = 0.885 of the page
        // height and ends at 0.91, still on the sheet.
        p.drawRoundedRect(QRectF(page.left() + w * 0.12, y, w * (i % 2 ? 0.56 : 0.76), h * 0.025), 1, 1);
    }
}

Images::Painter kindPage(const Kind& kind)
{
    // The wider margin at the right and bottom makes room for the shadow, which reaches 1.5 and 2
    // beyond the sheet.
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
        // At 140 by 150 the page is 58.8 wide and about 83 high, running from 14 to 97, so it ends
        // above the caption, whose box starts at 150 - 34 = 116.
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
        // The rectangle covers the half that faces the other button and squares its corners, so
        // the left and right images can meet in a straight seam.
        inner.addRect(left ? area.adjusted(area.width() / 2, 0, 0, 0) : area.adjusted(0, 0, -area.width() / 2, 0));
        // Uniting the shapes leaves a single outline, so the border does not run through the
        // middle of the plate.
        shape = shape.united(inner);
        p.setPen(QPen(selected ? kChosen : kPanelEdge, 1));
        p.setBrush(selected ? kChosen : kPanel);
        p.drawPath(shape);
    };
}

void paintMailButton(QPainter& p, const QSize& size)
{
    paintTextPlate(p, size, QString(), Plate::Slate);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF envelope(size.width() / 2.0 - 10, size.height() / 2.0 - 7, 20, 14);
    p.setPen(line(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(envelope, 1.5, 1.5);
    // The two flap lines start just inside the top corners and meet one unit below the envelope's
    // centre.
    p.drawLine(envelope.topLeft() + QPointF(1, 1), envelope.center() + QPointF(0, 1));
    p.drawLine(envelope.topRight() + QPointF(-1, 1), envelope.center() + QPointF(0, 1));
}

void paintTileCard(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 204, 210), 1));
    p.setBrush(Palette::listBackground);
    // The half-unit inset keeps the outer half of the one-wide border inside the image.
    p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void paintDatePlate(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(53, 49, 45, 215));
    // A radius of half the height turns both ends into half circles at whatever width.
    p.drawRoundedRect(areaOf(size), size.height() / 2.0, size.height() / 2.0);
}

void paintBlankPage(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(210, 210, 210), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(areaOf(size).adjusted(1, 1, -1, -1), 4, 4);
}

// A kind button of the tablet's column: the kind's page on a slate plate,
// the plate lit in the program's green while the kind is chosen.
Images::Painter tabletKindButton(const Kind& kind, bool selected)
{
    return [kind, selected](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF plate = areaOf(size).adjusted(1, 1, -1, -1);
        p.setPen(QPen(selected ? kChosen : kPanelEdge, 1.5));
        p.setBrush(selected ? kChosen.darker(160) : kPanel);
        p.drawRoundedRect(plate, 7, 7);
        const qreal pageHeight = size.height() - 10;
        // At a height of 42 the page is 32 high and 32 * 0.72 = 23.04 wide, centred across, with 5
        // free above and below.
        drawReportPage(p, QRectF((size.width() - pageHeight * 0.72) / 2, 5, pageHeight * 0.72, pageHeight), kind);
    };
}

// A radio button: a ring, with a dot when chosen; `light` for a light page.
Images::Painter radio(bool chosen, bool light)
{
    return [chosen, light](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the outer half of the two-wide pen. At 22 by 22 the ring is 18
        // across and the dot 18 - 9 = 9.
        const QRectF ring = areaOf(size).adjusted(2, 2, -2, -2);
        const QColor idle = light ? QColor(160, 164, 170) : kIdle;
        p.setPen(QPen(chosen ? kChosen : idle, 2));
        p.setBrush(light ? QColor(Qt::white) : kPanel.darker(115));
        p.drawEllipse(ring);
        if (chosen) {
            p.setPen(Qt::NoPen);
            p.setBrush(kChosen);
            p.drawEllipse(ring.adjusted(4.5, 4.5, -4.5, -4.5));
        }
    };
}

// An include switch that is off: an empty ring, nothing in it that could
// pass for a tick.
void paintToggleOff(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 164, 170), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(areaOf(size).adjusted(5, 5, -5, -5));
}

Images::Painter fill(const QColor& color)
{
    // The colour is captured by value because callers pass temporaries such as kPanel.darker(125),
    // which are gone by the time the painter runs.
    return [color](QPainter& p, const QSize& size) { p.fillRect(areaOf(size), color); };
}

// The plate behind the report pages: a soft grey well.
void paintPageWell(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palette::panelBorder, 1));
    p.setBrush(QColor(226, 229, 234));
    p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// The portrait panel button: a green plate with a slider glyph and its word.
void paintPanelButton(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kChosen);
    p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setPen(line(Qt::white, 2));
    for (int i = 0; i < 3; ++i) {
        const qreal y = size.height() / 2.0 - 7 + 7 * i;
        p.drawLine(QPointF(14, y), QPointF(34, y));
        // The remainder puts the knobs at 18, 30 and 24 from top to bottom, so they do not line
        // up.
        const qreal knob = 18 + 6 * ((i * 2) % 3);
        // Filled with the plate's own colour, the knob hides the slider line behind it and reads
        // as a ring.
        p.setBrush(kChosen);
        p.drawEllipse(QPointF(knob, y), 2.5, 2.5);
    }
    p.setPen(Qt::white);
    p.setFont(Fonts::bold(15));
    // The word's box starts at 40, past the sliders that end at 34, and stops 6 short of the right
    // edge.
    p.drawText(QRectF(40, 0, size.width() - 46, size.height()), Qt::AlignCenter, QStringLiteral("Settings"));
}

// The tablet's mail button: the envelope on a green plate.
void paintTabletMailButton(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kChosen);
    p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const QRectF envelope(size.width() / 2.0 - 12, size.height() / 2.0 - 8, 24, 16);
    p.setPen(line(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(envelope, 2, 2);
    p.drawLine(envelope.topLeft() + QPointF(1, 1), envelope.center() + QPointF(0, 1.5));
    p.drawLine(envelope.topRight() + QPointF(-1, 1), envelope.center() + QPointF(0, 1.5));
}

// Builds the full list of names, sizes and painters without painting anything itself. The fixed
// images come first, then the tablet's kind buttons, then the previews and home buttons made from
// kKinds. A picture added here is registered and listed with no further step.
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
        {QStringLiteral("radio_btn.png"), QSize(22, 22), radio(false, false)},
        {QStringLiteral("radio_btn_sel.png"), QSize(22, 22), radio(true, false)},
        {QStringLiteral("radio_btn_v.png"), QSize(22, 22), radio(false, true)},
        {QStringLiteral("radio_btn_sel_v.png"), QSize(22, 22), radio(true, true)},
        {QStringLiteral("ipad_report_toggle_off.png"), QSize(30, 30), paintToggleOff},
        {QStringLiteral("ipad_btn_new_report.png"), QSize(144, 40), paintPanelButton},
        {QStringLiteral("ipad_btn_mail_50_35.png"), QSize(50, 35), paintTabletMailButton},
        {QStringLiteral("ipad_report_left_bg.png"), QSize(84, 704), fill(kPanel.darker(125))},
        {QStringLiteral("ipad_report_panel_bg.png"), QSize(280, 704), fill(kPanel)},
        {QStringLiteral("ipad_report_line.png"), QSize(1, 704), fill(kPanelEdge)},
        {QStringLiteral("ipad_report_pdf_bg.png"), QSize(513, 704), paintPageWell},
    };
    // The tablet's names differ from the keys in kKinds ("trans" for "tran", "flow" for "cf"), so
    // each entry gives its index there. The width goes into both the size and the name: the first
    // entry yields ipad_btn_trans_64_42.png and ipad_btn_trans_sel_64_42.png.
    const struct
    {
        const char* name;
        int width;
        int kind;
    } tabletKinds[] = {{"trans", 64, 0}, {"flow", 63, 1}, {"bill", 63, 3}, {"budget", 63, 2}};
    for (const auto& button : tabletKinds) {
        const QString stem = QStringLiteral("ipad_btn_%1").arg(QLatin1String(button.name));
        list.append({QStringLiteral("%1_%2_42.png").arg(stem).arg(button.width), QSize(button.width, 42),
                     tabletKindButton(kKinds[button.kind], false)});
        list.append({QStringLiteral("%1_sel_%2_42.png").arg(stem).arg(button.width), QSize(button.width, 42),
                     tabletKindButton(kKinds[button.kind], true)});
    }
    for (const Kind& kind : kKinds) {
        list.append({QStringLiteral("report_pdf_90_127_%1.png").arg(QLatin1String(kind.key)), QSize(90, 127),
                     kindPage(kind)});
        // Taking the name from kindButtonImage keeps the registered name equal to the one callers
        // ask for.
        list.append({ReportScreensArt::kindButtonImage(QString::fromLatin1(kind.key)), QSize(140, 150),
                     kindButton(kind)});
    }
    return list;
}

} // namespace

namespace ReportScreensArt {

// Puts the kind into the name unchecked: "bill" gives btn_report_kind_bill_140_150.png, while a
// text that is no key in kKinds gives a name pieces() does not hold.
QString kindButtonImage(const QString& kind)
{
    return QStringLiteral("btn_report_kind_%1_140_150.png").arg(kind);
}

void registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work starts, so the list is handed over a single time in the life of the
    // program.
    registered = true;
    registerPieces(QStringLiteral("ReportScreensArt"), pieces());
}

QStringList imageNames()
{
    // Builds the list afresh, so the names can be had before registerImages() has run.
    return namesOf(pieces());
}

} // namespace ReportScreensArt
