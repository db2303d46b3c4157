/*
 * Draws the bill screens' pictures in code and makes the labels those screens lay out. pieces()
 * pairs each image name with a size and a painter, and registerImages hands that table to the
 * shells' registry, after which the screens can ask for a picture by name. Painters that need a
 * colour, a text or a glyph are lambdas built by small factory functions; the others are plain
 * functions. The label helpers build on one another: figure starts from label, and label takes its
 * colour through setTextColor.
 */
#include "bills/BillsArt.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

namespace {

// A row's background with a hairline along its foot.
Images::Painter rowBackground(const QColor& color)
{
    // The colour is captured by value because the painter outlives this call; a captured reference
    // would dangle by the time it runs.
    return [color](QPainter& p, const QSize& size) {
        p.fillRect(areaOf(size), color);
        p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), QColor(222, 224, 228));
    };
}

// A bar button plate with a glyph drawn around its centre.
Images::Painter glyphPlate(void (*glyph)(QPainter&))
{
    return [glyph](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        paintTextPlate(p, size, QString(), Plate::Slate);
        // With the origin at the plate's centre, the glyph functions can use small offsets around
        // zero and need not know the size.
        p.translate(size.width() / 2.0, size.height() / 2.0);
        p.setPen(line(Qt::white, 1.8));
        p.setBrush(Qt::NoBrush);
        glyph(p);
    };
}

void listGlyph(QPainter& p)
{
    for (int y : {-5, 0, 5}) {
        // The bullet is a single point, so its size comes from the pen's width of 1.8.
        p.drawPoint(QPointF(-7, y));
        p.drawLine(QPointF(-3, y), QPointF(8, y));
    }
}

void plusGlyph(QPainter& p)
{
    p.drawLine(QPointF(-6, 0), QPointF(6, 0));
    p.drawLine(QPointF(0, -6), QPointF(0, 6));
}

void calendarGlyph(QPainter& p)
{
    p.drawRoundedRect(QRectF(-8, -7, 16, 15), 2, 2);
    p.drawLine(QPointF(-8, -2), QPointF(8, -2));
    // The two rings run from -10 to -6 and so cross the page's top edge at -7.
    p.drawLine(QPointF(-4, -10), QPointF(-4, -6));
    p.drawLine(QPointF(4, -10), QPointF(4, -6));
}

void paintSectionHeader(QPainter& p, const QSize& size)
{
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(236, 239, 243));
    fill.setColorAt(1, QColor(222, 227, 233));
    p.fillRect(areaOf(size), fill);
    p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), QColor(205, 211, 218));
}

// The day panel: a dark card with a faint rule under the bill's name.
void paintDayPanel(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The shadow is painted first and the card over it. At 278 by 170 the card ends at 274 and 166
    // and the shadow at 276 and 170, so a strip shows at the right and the foot.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(areaOf(size).adjusted(2, 4, -2, 0), 10, 10);
    p.setBrush(QColor(44, 54, 66));
    p.drawRoundedRect(areaOf(size).adjusted(0, 0, -4, -4), 10, 10);
    // The 32 is 14 points on each side and the 4 that the card leaves free at the right: at 278
    // wide the rule runs from 14 to 260 on a card that ends at 274.
    p.fillRect(QRectF(14, 36, size.width() - 32, 1), Palette::glow);
}

Images::Painter coloredButton(const QString& text, const QColor& color)
{
    return [text, color](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The darker shape reaches 1.5 points lower than the face painted over it, which leaves a
        // lip along the foot.
        p.setBrush(color.darker(130));
        p.drawRoundedRect(areaOf(size).adjusted(0.5, 1.5, -0.5, -0.5), 6, 6);
        p.setBrush(color);
        p.drawRoundedRect(areaOf(size).adjusted(0.5, 0.5, -0.5, -2), 6, 6);
        p.setPen(Qt::white);
        p.setFont(Fonts::bold(14));
        // The text box stops 2 points short, where the face ends, so the text is centred on the
        // face and not on the lip.
        p.drawText(areaOf(size).adjusted(0, 0, 0, -2), Qt::AlignCenter, text);
    };
}

void paintClose(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::glow);
    p.drawEllipse(c, 11, 11);
    p.setPen(line(Palette::textOnDark, 2));
    p.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
    p.drawLine(c + QPointF(-4.5, 4.5), c + QPointF(4.5, -4.5));
}

void paintAccessory(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(line(QColor(170, 174, 180), 2));
    const qreal x = size.width() / 2.0;
    const qreal y = size.height() / 2.0;
    // The tip lies 2.5 right of the centre and the ends 2.5 left of it, so the chevron stays
    // centred at any size.
    p.drawPolyline(QPolygonF({QPointF(x - 2.5, y - 5), QPointF(x + 2.5, y), QPointF(x - 2.5, y + 5)}));
}

void paintDetailButton(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 132, 214));
    p.drawEllipse(c, 11, 11);
    p.setPen(line(Qt::white, 2.2));
    p.drawPolyline(QPolygonF({c + QPointF(-2, -5), c + QPointF(3, 0), c + QPointF(-2, 5)}));
}

QList<Piece> pieces()
{
    // The names must match those the screens pass to Images::named, and some sizes are repeated
    // there: the pay screen gives its "Pay in Full" and "Add Account" buttons frames of 96 by 30
    // and 140 by 30. A change here has to be made there too.
    return {
        {QStringLiteral("btn_list.png"), QSize(34, 30), glyphPlate(listGlyph)},
        {QStringLiteral("btn_calendar2.png"), QSize(34, 30), glyphPlate(calendarGlyph)},
        {QStringLiteral("bill_btn_add.png"), QSize(34, 30), glyphPlate(plusGlyph)},
        // The tablet module's add button sits on a light strip, where the
        // bar's white glyph plate would look disabled.
        {QStringLiteral("ipad_bills_btn_add.png"), QSize(34, 30), coloredButton(QStringLiteral("+"), QColor(74, 144, 226))},
        {QStringLiteral("chart_section_header_320_20.png"), QSize(320, 20), paintSectionHeader},
        {QStringLiteral("cell_white_50.png"), QSize(320, 50), rowBackground(Qt::white)},
        {QStringLiteral("bill_cell_gray_50.png"), QSize(320, 50), rowBackground(Palette::moduleBackground)},
        {QStringLiteral("pop3_bg.png"), QSize(278, 170), paintDayPanel},
        {QStringLiteral("btn_nex_72_31.png"), QSize(72, 31), coloredButton(QStringLiteral("Next"), QColor(92, 110, 132))},
        {QStringLiteral("btn_pay_72_31.png"), QSize(72, 31), coloredButton(QStringLiteral("Pay"), QColor(66, 176, 120))},
        {QStringLiteral("calendar_popup_close.png"), QSize(30, 30), paintClose},
        {QStringLiteral("btn_pay.png"), QSize(46, 30), textPlate(QStringLiteral("Pay"))},
        {QStringLiteral("ipad_btn_pay.png"), QSize(46, 28), textPlate(QStringLiteral("Pay"))},
        {QStringLiteral("payment_row_320_44.png"), QSize(320, 44), rowBackground(Qt::white)},
        {QStringLiteral("access_icon_14_17.png"), QSize(14, 17), paintAccessory},
        {QStringLiteral("bill_detail_button.png"), QSize(32, 32), paintDetailButton},
        {QStringLiteral("btn_pay_full.png"), QSize(96, 30),
         coloredButton(QStringLiteral("Pay in Full"), QColor(64, 132, 214))},
        {QStringLiteral("btn_add_account.png"), QSize(140, 30),
         coloredButton(QStringLiteral("Add Account"), QColor(92, 110, 132))},
    };
}

} // namespace

namespace BillsArt {

void registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPieces(QStringLiteral("BillsArt"), pieces());
}

QStringList imageNames()
{
    // Takes the names from the same table that is registered, so the two cannot drift apart;
    // calling this registers nothing.
    return namesOf(pieces());
}

// With a null parent, as for the pay screen's title, the caller has to pass the label on to
// something that shows it.
QLabel* label(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color, Qt::Alignment alignment)
{
    // A name longer than its box shrinks and then ends in "…", never cut.
    auto* text = new FittingLabel(QString(), parent);
    text->setGeometry(frame);
    text->setFont(font);
    text->setAlignment(alignment);
    setTextColor(text, color);
    return text;
}

QLabel* figure(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color, Qt::Alignment alignment)
{
    // A shortened amount could be read as a different one, so the fitting that label sets up is
    // not left to act on figures.
    return FigureText::keepWhole(label(parent, frame, font, color, alignment));
}

// The roles are fixed, not inherited: inside a table's viewport a widget would
// otherwise take the viewport's roles (Base, Text) and the cell's white Base.
void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    // Building the colour from rgb() drops its alpha: black at an alpha of 50 becomes solid black.
    palette.setColor(QPalette::WindowText, QColor(color.rgb()));
    label->setPalette(palette);
    label->setForegroundRole(QPalette::WindowText);
}

void fillBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);
    // Without this Qt does not fill a child widget, and the parent's background would show through
    // whatever the palette says.
    widget->setAutoFillBackground(true);
}

QFont bold(qreal points)
{
    return Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points);
}

} // namespace BillsArt
