/*
 * Paints a row by hand and lays a label over it for the value. The title is the button's own text,
 * drawn in paintEvent; the value is a child label that callers reach through valueLabel(). Changes
 * of title or tick lay the label out again, because its place and width depend on both.
 */
#include "screens/common/PickerRowView.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "screens/common/PickerArt.h"

PickerRowView::PickerRowView(const QString& title, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(title);
    // A chosen name can be longer than the row: it shrinks a little, then
    // ends in "…", never cut at the row's edge.
    m_value = new FittingLabel(QString(), this);
    m_value->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnDark)));
    // Presses on the value go through to the button, so the whole row is one click target.
    m_value->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PickerRowView::setTitle(const QString& title)
{
    setText(title);
    layoutValue();
    update();
}

void PickerRowView::setCheckmark(bool checked)
{
    m_checked = checked;
    layoutValue();
    update();
}

void PickerRowView::setHighlightedRow(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void PickerRowView::resizeEvent(QResizeEvent*)
{
    layoutValue();
}

void PickerRowView::layoutValue()
{
    const bool titled = !text().isEmpty();
    // In a titled row 320 wide the value starts at 106 and, with a tick, is 320 - 106 - 40 = 174
    // wide. Without a title it starts at 12, where the title would be.
    const int left = titled ? width() / 3 : 12;
    // Up to a gap before the tick, or before the row's end.
    m_value->setGeometry(left, 0, width() - left - (m_checked ? 40 : 8), height());
    m_value->setAlignment((titled ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void PickerRowView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing into rect() stretches the image to the row, whatever its own size.
    p.drawPixmap(rect(), Images::named(m_highlighted ? QStringLiteral("ipad_cell_sel_484_44.png")
                                                     : QStringLiteral("cell_320_44.png")));
    p.setPen(PickerArt::kRowText);
    p.setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    p.drawText(rect().adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (!m_checked)
        return;
    QPainterPath tick;
    // The tick spans from 28 to 15 short of the right edge, inside the 40 that layoutValue() keeps
    // free for it.
    const QPointF c(width() - 22, height() / 2.0);
    tick.moveTo(c + QPointF(-6, 0));
    tick.lineTo(c + QPointF(-2, 5));
    tick.lineTo(c + QPointF(7, -6));
    p.setPen(QPen(Palette::chosen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}
