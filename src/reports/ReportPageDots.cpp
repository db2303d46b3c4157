/*
 * Paints a centred row of dots from a page count and a current page, which both setters keep in
 * range before asking for a repaint.
 */
#include "reports/ReportPageDots.h"

#include "kit/Palette.h"

#include <QPainter>

namespace {
constexpr qreal kDot = 7;
constexpr qreal kGap = 9;
} // namespace

ReportPageDots::ReportPageDots(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ReportPageDots::setNumberOfPages(int pages)
{
    m_pages = std::max(0, pages);
    // Fewer pages pull the current one back: page 4 of a count cut to 3 becomes 2, and no pages
    // give 0.
    m_current = std::clamp(m_current, 0, std::max(0, m_pages - 1));
    update();
}

void ReportPageDots::setCurrentPage(int page)
{
    m_current = std::clamp(page, 0, std::max(0, m_pages - 1));
    update();
}

void ReportPageDots::paintEvent(QPaintEvent*)
{
    // A single page needs no dots.
    if (m_pages < 2)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Gaps stand only between dots: three take 21 + 18 = 39.
    const qreal row = m_pages * kDot + (m_pages - 1) * kGap;
    qreal x = (width() - row) / 2;
    const qreal y = (height() - kDot) / 2;
    for (int i = 0; i < m_pages; ++i, x += kDot + kGap) {
        p.setBrush(i == m_current ? Palette::chosen : Palette::pageDot);
        p.drawEllipse(QRectF(x, y, kDot, kDot));
    }
}
