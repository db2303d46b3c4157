/*
 * Paints a section's title in a style picked by the kind given at construction. Headers and plain
 * footers take one line fitted to the width, while a grouped footer wraps. Its height is asked for
 * separately through footerHeight, which has to measure with the font and margins that paintEvent
 * uses, so both go through footerFont and footerTextRect.
 */
#include "kit/TableHeaderFooterView.h"

#include <QPainter>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/TableAppearance.h"

namespace A = TableAppearance;

namespace {

constexpr int footerTopMargin = 7;
constexpr int footerBottomMargin = 12;

QFont footerFont()
{
    return Fonts::system(13);
}

QRect footerTextRect(const QRect& bounds)
{
    return bounds.adjusted(A::separatorInset, footerTopMargin, -A::separatorInset, 0);
}

} // namespace

TableHeaderFooterView::TableHeaderFooterView(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
}

void TableHeaderFooterView::setText(const QString& text)
{
    if (text != m_text) {
        m_text = text;
        update();
    }
}

int TableHeaderFooterView::footerHeight(const QString& text, int width)
{
    if (text.isEmpty())
        return A::groupedFooterHeight;
    // The tall box leaves only the width to limit the text. At width 320 the text wraps at 290,
    // and a wrapped height of 32 gives 7 + 32 + 12 = 51.
    const QRect bounds = footerTextRect(QRect(0, 0, width, 10000));
    const QRect used = QFontMetrics(footerFont()).boundingRect(bounds, Qt::TextWordWrap, text);
    return footerTopMargin + used.height() + footerBottomMargin;
}

void TableHeaderFooterView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect text = rect().adjusted(A::separatorInset, 0, -A::separatorInset, 0);
    switch (m_kind) {
    case Kind::PlainHeader:
    case Kind::PlainFooter:
        painter.fillRect(rect(), A::plainHeaderBackground);
        // Set before fontMetrics() is read, so that the text is measured in the font that draws
        // it.
        painter.setFont(Fonts::bold(14));
        painter.setPen(Palette::tableHeaderText);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         RowText::elided(painter.fontMetrics(), m_text, text.width()));
        break;
    case Kind::GroupedHeader:
        painter.setFont(Fonts::system(13));
        painter.setPen(A::headerText);
        // Capitals are made before the text is fitted, since they differ in width from the
        // original letters.
        painter.drawText(text.adjusted(0, 0, 0, -7), Qt::AlignLeft | Qt::AlignBottom,
                         RowText::elided(painter.fontMetrics(), m_text.toUpper(), text.width()));
        break;
    case Kind::GroupedFooter:
        painter.setFont(footerFont());
        painter.setPen(A::headerText);
        painter.drawText(footerTextRect(rect()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
        break;
    }
}
