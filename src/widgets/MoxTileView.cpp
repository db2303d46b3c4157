/*
 * Paints one day of the calendar from fields that the month view fills in. paintEvent() works in
 * layers: background, then either the sums or the bill icons depending on isTran, then the day
 * number, and last the highlight. The setters for selection and highlight ask for a repaint
 * themselves, but the public fields are plain data, so code that writes them must call update().
 */
#include "widgets/MoxTileView.h"

#include <QFontMetricsF>
#include <QPainter>

#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "services/MoneyFormatter.h"
#include "services/ZVNormalClass.h"

namespace {

const QColor kExpense = Palette::expense;
const QColor kIncome = Palette::income;
constexpr qreal kSumPoints = 10;
// The least size a sum is made smaller to: a sum that is not whole at it is
// shortened instead.
constexpr int kLegibleSumPoints = 9;

} // namespace

MoxTileView::MoxTileView(bool isIpadShow, const ZVNormalClass* zvnc, QWidget* parent)
    : QWidget(parent)
    , isIpadShow(isIpadShow)
    , m_zvnc(zvnc)
{
    // Mouse events pass through to the widgets behind, which lets the grid follow a press across
    // tiles and find the day by position.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MoxTileView::setSelected(bool selected)
{
    if (m_selected != selected) {
        m_selected = selected;
        update();
    }
}

void MoxTileView::setHighlighted(bool highlighted)
{
    if (m_highlighted != highlighted) {
        m_highlighted = highlighted;
        update();
    }
}

// Does not change isTran or showOutDate: the display mode survives a change of month, and
// showDates() sets the other flag itself.
void MoxTileView::reset()
{
    date = MoxDate();
    type = MonthDay;
    sums = {};
    states = {};
    m_selected = false;
    m_highlighted = false;
    update();
}

QStringList MoxTileView::billIcons() const
{
    const char* const phone[] = {"due_unpaid_s.png", "overdue_unpaid_s.png", "due_paid_s.png", "due_halfpaid_s.png"};
    const char* const pad[] = {"due_unpaid_pad_mox.png", "overdue_unpaid_pad_mox.png", "due_paid_pad_mox.png",
                               "due_halfpaid_pad_mox.png"};
    // Shares its order with the two name lists above, so the three must change together. A day can
    // have several states at once and then gets several icons, in this order.
    const bool set[] = {states.unpaid, states.overDue, states.paid, states.paidHalf};
    QStringList icons;
    for (int i = 0; i < 4; ++i)
        if (set[i])
            icons.append(QString::fromLatin1(isIpadShow ? pad[i] : phone[i]));
    return icons;
}

QString MoxTileView::backgroundImage() const
{
    const bool today = type == Today;
    if (isIpadShow) {
        // On the tablet the selection hides today's look; on the phone, below, today comes first
        // and a selected today keeps its own tile.
        if (m_selected)
            return QStringLiteral("ipad_date2_sel_86_72.png");
        return today ? QStringLiteral("ipad_today2_86_72.png") : QStringLiteral("ipad_date2_86_72.png");
    }
    if (today)
        return QStringLiteral("mox_tile_today.png");
    if (m_selected)
        return isTran ? QStringLiteral("btn_calendar_today.png") : QStringLiteral("mox_cell_46_59.png");
    if (isAdjacent() || !showOutDate || !date.isValid())
        return QStringLiteral("mox_tile.png");
    return QStringLiteral("mox_cell_46_59.png");
}

FittedText MoxTileView::fittedSum(const MoneyFormatter& money, Money sum, qreal width)
{
    const QFont font = Fonts::named(QStringLiteral("HelveticaNeue-Bold"), kSumPoints);
    QFont legible = font;
    legible.setPixelSize(kLegibleSumPoints);
    const QFontMetricsF legibleMetrics(legible);
    // The whole text, else three significant digits in the unit of the sum's
    // size; where the currency symbol leaves no room for those, the symbol
    // goes rather than a digit.
    const QString texts[] = {money.format(sum), money.formatInUnits(sum),
                             money.formatInUnits(sum, MoneyFormatter::Symbol::Omitted)};
    // The texts run from fullest to shortest, and the first that fits at the smallest size wins.
    // It is passed on with the normal font, the width and that smallest size. If none fits, the
    // shortest is used all the same.
    for (const QString& text : texts)
        if (legibleMetrics.horizontalAdvance(text) <= width)
            return FittedText::figure(font, text, int(width), kLegibleSumPoints);
    return FittedText::figure(font, texts[2], int(width), kLegibleSumPoints);
}

void MoxTileView::drawSums(QPainter& p) const
{
    const Money e = sums.expense;
    const Money i = sums.income;
    const int a = width();
    const int b = height();
    auto bar = [&](const QRectF& area, const QColor& color, Money amount) {
        p.fillRect(area, color);
        p.setPen(Palette::textOnColour);
        const QRectF text = area.adjusted(1, 0, -1, 0);
        // Stands in when the tile was given no settings object; being static, it is built once and
        // shared by all tiles.
        static const MoneyFormatter withoutSettings(QStringLiteral("$"));
        const FittedText sum = fittedSum(m_zvnc ? m_zvnc->numberFmt() : withoutSettings, amount, text.width());
        p.setFont(sum.font);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, sum.text);
    };
    // With both sums the expense sits above the income: in a tile 72 high the bars cover 36 to 54
    // and 54 to 72. A single sum takes the bottom place, and amounts that are not positive draw
    // nothing.
    if (e.isPositive() && i.isPositive()) {
        bar(QRectF(1, b - 36, a - 2, 18), kExpense, e);
        bar(QRectF(1, b - 18, a - 2, 18), kIncome, i);
    } else if (e.isPositive()) {
        bar(QRectF(0, b - 18, a - 0.5, 18), kExpense, e);
    } else if (i.isPositive()) {
        bar(QRectF(1, b - 18, a - 2, 18), kIncome, i);
    }
}

void MoxTileView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = rect();
    if (!isIpadShow && type == Today && m_selected && !isTran)
        p.drawPixmap(area, Images::named(QStringLiteral("mox_cell_46_59.png")));
    p.drawPixmap(area, Images::named(backgroundImage()));
    const bool plainBackground = !isIpadShow && backgroundImage() == QLatin1String("mox_tile.png") && !isAdjacent();
    const QColor numberColor = plainBackground ? Palette::plainText : (isIpadShow ? Palette::dayNumberTablet : Palette::nameText);

    if (!isTran) {
        const QStringList icons = billIcons();
        for (int n = 0; n < icons.size(); ++n) {
            // Tablet icons start at 2, 16, 30 and 44 and stay apart. On the phone they start at 0,
            // 8, 16 and 24, so icons 12 wide overlap by 4 and all four fit within 36.
            const qreal x = isIpadShow ? 2 + 14 * n : 8 * n;
            // The empty source rectangle makes Qt draw the whole pixmap, scaled to 12 by 12.
            p.drawPixmap(QRectF(x, area.height() - 2 - 12, 12, 12), Images::named(icons[n]), QRectF());
        }
    } else {
        drawSums(p);
    }

    if (showOutDate && date.isValid()) {
        const qreal points = isIpadShow ? 20 : 14;
        const QString number = QString::number(date.day());
        const QFontMetrics measure(Fonts::named(QStringLiteral("HelveticaNeue"), points));
        const int w = measure.horizontalAdvance(number);
        const int h = measure.height();
        // Example on the phone: a tile 46 wide and a number 16 wide give 15 / 2 + 8 = 15.5.
        const qreal x = qRound((area.width() - w) / 2.0) / 2.0 + (isIpadShow ? 15 : 8);
        // The tile's height cancels out but for rounding, leaving about h - 15 on the phone and h
        // - 18 on the tablet. For a height of 72 and h = 17 that is 72 - 56 - 15 = 1, which the
        // lower limit of 2 below then raises.
        const qreal y = area.height() - 2 * qRound((area.height() - h) / 2.0) - (isIpadShow ? 18 : 15);
        p.setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points));
        p.setPen(numberColor);
        // The width was measured in the regular weight but the number is drawn bold, so the extra
        // 8 keeps it from being cut off.
        p.drawText(QRectF(x, qMax<qreal>(y, 2), w + 8, h), Qt::AlignLeft | Qt::AlignTop, number);
    }
    // Drawn last, so that the translucent grey darkens the number, sums and icons along with the
    // background.
    if (m_highlighted)
        p.fillRect(area, QColor::fromRgbF(0.25, 0.25, 0.25, 0.3));
}
