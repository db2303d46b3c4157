/*
 * Paints the tablet shell's backgrounds, module buttons and bar buttons, and styles the navigation
 * bar with images. It rests on one list: pieces() joins names, sizes and painters, and both
 * registration and the name list read it. Painters with a colour, a glyph or a state of their own
 * are lambdas that capture it by value, so they do not depend on the table they were made from.
 * registerImages() has to run before the images painted here can be found by name.
 */
#include "screens/TabletArt.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "screens/ShellArt.h"

using namespace ShellArt;

namespace {

// Beside the shared palette: the greys under the module and report pages.
const QColor kPage = Palette::passcodeBackground;
const QColor kReportDesk(208, 213, 219);

constexpr int kBarHeight = 44;
constexpr int kColumnWidth = 50;

// --- Backgrounds

// The top bar, the button column on the left and the page area beside it.
void paintShellBackground(QPainter& p, const QSize& size)
{
    // Later fills cover earlier ones: the page goes down first, then the bar and the column, each
    // followed by its 1-point edge, at y 43 and at x 49.
    p.fillRect(areaOf(size), kPage);
    p.fillRect(QRectF(0, 0, size.width(), kBarHeight), kNavBar);
    p.fillRect(QRectF(0, kBarHeight - 1, size.width(), 1), kNavBarEdge);
    // Starts under the bar: at a height of 748 the column is 704 high.
    p.fillRect(QRectF(0, kBarHeight, kColumnWidth, size.height() - kBarHeight), kPanel);
    p.fillRect(QRectF(kColumnWidth - 1, kBarHeight, 1, size.height() - kBarHeight), kPanelEdge);
}

// A page area with the soft shadow the bar casts on it.
Images::Painter pageBackground(const QColor& color)
{
    return [color](QPainter& p, const QSize& size) {
        p.fillRect(areaOf(size), color);
        // Black at an alpha of 40 fades to none over the top 6 points, so the fill below covers
        // only that strip.
        QLinearGradient shadow(0, 0, 0, 6);
        shadow.setColorAt(0, QColor(0, 0, 0, 40));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, size.width(), 6), shadow);
    };
}

void paintPasscodeBackdrop(QPainter& p, const QSize& size)
{
    // Spans the full height, so the landscape and portrait sizes both run the whole way from one
    // colour to the other.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, kNavBar);
    gradient.setColorAt(1, kPanel);
    p.fillRect(areaOf(size), gradient);
}

// --- Glyphs beside the shared icons, drawn like them in a 24 x 24 box
// centred at the origin.

void drawBudgetGlyph(QPainter& p, const QColor& color)
{
    // A dial, its needle part-way: money set aside and how much is used.
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: 180 * 16 is the upper half circle, starting at
    // three o'clock, with its centre at (0, 4) and its ends at x 11 and -11.
    p.drawArc(QRectF(-11, -7, 22, 22), 0, 180 * 16);
    p.drawLine(QPointF(-11, 4), QPointF(-8, 4));
    p.drawLine(QPointF(8, 4), QPointF(11, 4));
    p.drawLine(QPointF(0, 4), QPointF(-5, -2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(0, 4), 2.4, 2.4);
}

void drawReportsGlyph(QPainter& p, const QColor& color)
{
    // A page with a folded corner and a small bar chart.
    QPainterPath page;
    page.moveTo(-8, -11);
    page.lineTo(3, -11);
    // The edge between (3, -11) and (9, -5) cuts the corner; the two lines drawn after the outline
    // turn the cut into a fold.
    page.lineTo(9, -5);
    page.lineTo(9, 11);
    page.lineTo(-8, 11);
    page.closeSubpath();
    p.setPen(line(color));
    p.setBrush(Qt::NoBrush);
    p.drawPath(page);
    p.drawLine(QPointF(3, -11), QPointF(3, -5));
    p.drawLine(QPointF(3, -5), QPointF(9, -5));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The three bars differ in height but share a foot at y 7.
    p.drawRect(QRectF(-4.5, 2, 3, 5));
    p.drawRect(QRectF(-0.5, -2, 3, 9));
    p.drawRect(QRectF(3.5, 0, 3, 7));
}

void drawSearchGlyph(QPainter& p, const QColor& color)
{
    p.setPen(line(color, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-2, -2), 7, 7);
    p.setPen(line(color, 3));
    // Starts about 7.4 from the lens centre, just outside its radius of 7.
    p.drawLine(QPointF(3.2, 3.2), QPointF(9, 9));
}

void drawSettingsGlyph(QPainter& p, const QColor& color)
{
    // A cog: eight teeth round a ring.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int tooth = 0; tooth < 8; ++tooth) {
        // Without save and restore the turns would add up, putting the third tooth at 135 degrees
        // instead of 90.
        p.save();
        p.rotate(tooth * 45.0);
        p.drawRoundedRect(QRectF(-2.5, -11, 5, 6), 1, 1);
        p.restore();
    }
    QPainterPath ring;
    // The second ellipse becomes a hole under the path's default odd-even fill. The teeth reach in
    // to 5 from the centre, so they overlap the ring but stay out of the 3.5 hole.
    ring.addEllipse(QPointF(0, 0), 8, 8);
    ring.addEllipse(QPointF(0, 0), 3.5, 3.5);
    p.drawPath(ring);
}

// A button of the module column, 54 x 34; its glyph sits over the middle of
// the 50-point column. The chosen one is lit with a plate and a green edge.
Images::Painter columnButton(IconDrawer glyph, bool chosen)
{
    return [glyph, chosen](QPainter& p, const QSize& size) {
        // 25, not the 27 of a 54-wide image, whose last 4 points reach past the column.
        const qreal middle = kColumnWidth / 2.0;
        if (chosen) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 22));
            p.drawRoundedRect(QRectF(5, 1, kColumnWidth - 10, size.height() - 2), 5, 5);
            p.setBrush(kChosen);
            p.drawRect(QRectF(0, 6, 3, size.height() - 12));
        }
        p.save();
        p.translate(middle, size.height() / 2.0);
        glyph(p, chosen ? kChosen : kIdle);
        p.restore();
    };
}

Images::Painter barGlyph(IconDrawer glyph, const QColor& color)
{
    return [glyph, color](QPainter& p, const QSize& size) {
        // At 0.9 the 24-point glyph box takes 21.6 of a 30-point image, leaving 4.2 on each side.
        p.translate(size.width() / 2.0, size.height() / 2.0);
        p.scale(0.9, 0.9);
        glyph(p, color);
    };
}

QList<Piece> pieces()
{
    const QSize columnSize(54, 34);
    struct Module
    {
        const char* normal;
        const char* chosen;
        IconDrawer glyph;
    };
    // Both names are written out because they follow no one pattern: the chosen account image has
    // "btn" where the others have "icon".
    const Module modules[] = {
        {"ipad_icon_account_54_34.png", "ipad_btn_account_sel_54_34.png", drawWalletIcon},
        {"ipad_icon_category_54_34.png", "ipad_icon_category_sel_54_34.png", drawPieIcon},
        {"ipad_icon_budget_54_34.png", "ipad_icon_budget_sel_54_34.png", drawBudgetGlyph},
        {"ipad_icon_bills_54_34.png", "ipad_icon_bills_sel_54_34.png", drawReceiptIcon},
        {"ipad_icon_reports_54_34.png", "ipad_icon_reports_sel_54_34.png", drawReportsGlyph},
        {"ipad_icon_setting_54_34.png", "ipad_icon_setting_sel_54_34.png", drawSettingsGlyph},
    };
    QList<Piece> list{
        {QStringLiteral("nav_bar_768.png"), QSize(768, 1004), paintShellBackground},
        {QStringLiteral("ipad_bg_1024_748.png"), QSize(1024, 748), paintShellBackground},
        {TabletArt::portraitModuleBackground(), QSize(718, 960), pageBackground(kPage)},
        {TabletArt::portraitReportBackground(), QSize(718, 960), pageBackground(kReportDesk)},
        {TabletArt::passcodeLandscapeBackground(), QSize(1024, 748), paintPasscodeBackdrop},
        {TabletArt::passcodePortraitBackground(), QSize(768, 1004), paintPasscodeBackdrop},
        {QStringLiteral("502_1.png"), QSize(502, 1),
         [](QPainter& p, const QSize& size) { p.fillRect(areaOf(size), kNavBarEdge); }},
        {QStringLiteral("ipad_btn_back.png"), QSize(50, 28), paintBackButton},
        {QStringLiteral("ipad_btn_done.png"), QSize(46, 28), textPlate(QStringLiteral("Done"))},
        {QStringLiteral("ipad_btn_skip.png"), QSize(46, 28), textPlate(QStringLiteral("Skip"))},
        {QStringLiteral("ipad_btn_cancel.png"), QSize(52, 28), textPlate(QStringLiteral("Cancel"))},
        {QStringLiteral("ipad_btn_save.png"), QSize(46, 28), textPlate(QStringLiteral("Save"))},
        {QStringLiteral("ipad_icon_search_30_30.png"), QSize(30, 30), barGlyph(drawSearchGlyph, Qt::white)},
        {QStringLiteral("nav_btn_search_sel.png"), QSize(30, 30), barGlyph(drawSearchGlyph, kChosen)},
    };
    for (const Module& m : modules) {
        list.append({QString::fromLatin1(m.normal), columnSize, columnButton(m.glyph, false)});
        list.append({QString::fromLatin1(m.chosen), columnSize, columnButton(m.glyph, true)});
    }
    return list;
}

} // namespace

void TabletArt::registerImages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPieces(QStringLiteral("TabletArt"), pieces());
}

QStringList TabletArt::imageNames()
{
    return namesOf(pieces());
}

QLabel* TabletArt::barTitle(const QString& text, int width)
{
    // Made without a parent, so the caller has to give it one or delete it.
    auto* title = new QLabel(text);
    title->resize(width, 44);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    title->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    return title;
}

void TabletArt::showTabletBar(ViewController* screen)
{
    // A screen without a navigation controller is left as it is, so call this once it has one.
    if (NavigationController* navigation = screen->navigationController())
        styleTabletBar(navigation);
}

void TabletArt::styleTabletBar(NavigationController* navigation)
{
    NavigationBar* bar = navigation->navigationBar();
    bar->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
    // The 1-high strip in the bar's edge colour from the list above.
    bar->setShadowImage(Images::named(QStringLiteral("502_1.png")));
}
