#include "reports/PdfPageView.h"

#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPalette>
#include <QScrollBar>

#include <cmath>

#include "kit/Palette.h"

PdfPageView::PdfPageView(QPdfDocument* document, int pageNumber, QWidget* parent)
    : QPdfView(parent)
    , m_pageNumber(pageNumber)
{
    setDocument(document);
    setPageMode(PageMode::SinglePage);
    setDocumentMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The margin around the page in the grey of the screen under it.
    QPalette shade = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Dark, QPalette::Mid})
        shade.setColor(role, Palette::pdfBackdrop);
    setPalette(shade);
    viewport()->setPalette(shade);
    pageNavigator()->jump(pageNumber - 1, QPointF(), 0);
    applyZoom();
}

void PdfPageView::showPage(int pageNumber)
{
    m_pageNumber = pageNumber;
    m_steps = 0;
    pageNavigator()->jump(pageNumber - 1, QPointF(), 0);
    applyZoom();
}

void PdfPageView::zoomIn()
{
    if (m_steps >= kMaxZoomSteps)
        return;
    ++m_steps;
    applyZoom();
}

void PdfPageView::zoomOut()
{
    if (m_steps <= 0)
        return;
    --m_steps;
    applyZoom();
}

void PdfPageView::applyZoom()
{
    if (m_steps == 0) {
        setZoomMode(ZoomMode::FitInView);
        return;
    }
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(fitFactor() * std::pow(kZoomStep, m_steps));
}

double PdfPageView::fitFactor() const
{
    const QSizeF page = pageSizeInPixels(1.0);
    if (page.isEmpty())
        return 1.0;
    const QSizeF room = QSizeF(viewport()->size()).shrunkBy(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    return std::max(0.05, std::min(room.width() / page.width(), room.height() / page.height()));
}

QSizeF PdfPageView::pageSizeInPixels(double factor) const
{
    if (!document() || document()->pageCount() < m_pageNumber)
        return QSizeF();
    return document()->pagePointSize(m_pageNumber - 1) * (logicalDpiX() / 72.0) * factor;
}

bool PdfPageView::isOnDrawnPage(const QPoint& viewportPoint) const
{
    const double factor = m_steps == 0 ? fitFactor() : fitFactor() * std::pow(kZoomStep, m_steps);
    const QSizeF page = pageSizeInPixels(factor);
    if (page.isEmpty())
        return false;
    // The page sits centred across the frame while it is narrower, below the
    // top margin, and moves with the scroll bars.
    const QSize area = viewport()->size();
    const double x = page.width() + 2 * kMargin < area.width() ? (area.width() - page.width()) / 2.0
                                                               : kMargin - horizontalScrollBar()->value();
    const double y = kMargin - verticalScrollBar()->value();
    return QRectF(QPointF(x, y), page).contains(viewportPoint);
}
