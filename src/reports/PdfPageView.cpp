/*
 * Shows one page of a PDF scaled to fit its frame, with up to four zoom steps beyond that. The
 * page's place is not stored: pageRect() works it out anew from the viewport, the zoom steps and
 * the scroll bars, and painting, hit testing and the image size all rest on it, so they agree.
 * Changes of page, zoom or size go through layOut(), which sets the scroll ranges and asks
 * PdfPageImages for the image; its drawn signal then brings the repaint that picks the image up.
 * Page numbers count from 1 here and from 0 in PdfPageImages.
 */
#include "reports/PdfPageView.h"

#include <QPainter>
#include <QPalette>
#include <QScrollBar>

#include <cmath>

#include "kit/Palette.h"
#include "reports/PdfPageImages.h"

PdfPageView::PdfPageView(PdfPageImages* pages, int pageNumber, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_pages(pages)
    , m_pageNumber(pageNumber)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The margin around the page in the grey of the screen under it.
    QPalette shade = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Dark, QPalette::Mid})
        shade.setColor(role, Palette::pdfBackdrop);
    setPalette(shade);
    viewport()->setPalette(shade);
    viewport()->setAutoFillBackground(true);
    if (pages) {
        connect(pages, &PdfPageImages::drawn, this, [this](int index) {
            if (index == m_pageNumber - 1)
                viewport()->update();
        });
    }
}

PdfPageView::~PdfPageView()
{
    // The QPointer is null if the images were deleted first, so a view may outlive them.
    if (m_pages)
        m_pages->letGo(m_pageNumber - 1);
}

void PdfPageView::showPage(int pageNumber)
{
    if (m_pages && pageNumber != m_pageNumber)
        m_pages->letGo(m_pageNumber - 1);
    m_pageNumber = pageNumber;
    m_steps = 0;
    zoomed();
}

void PdfPageView::zoomIn()
{
    if (m_steps >= kMaxZoomSteps)
        return;
    ++m_steps;
    zoomed();
}

void PdfPageView::zoomOut()
{
    if (m_steps <= 0)
        return;
    --m_steps;
    zoomed();
}

void PdfPageView::zoomed()
{
    layOut();
    // The page shows from its top left, as a page shown anew does.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PdfPageView::layOut()
{
    // The ranges leave a margin on both sides. A page 900 pixels wide in a viewport of 620 scrolls
    // by 900 + 12 - 620 = 292; one that fits gets a range of 0.
    const QSizeF page = pageSizeInPixels(fitFactor() * std::pow(kZoomStep, m_steps));
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(page.width())) + 2 * kMargin - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(page.height())) + 2 * kMargin - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    // The image returned is dropped: the call is made to have it drawn at this size. A hidden view
    // asks for none, and showEvent() comes back here once it is visible.
    if (m_pages && isVisible())
        m_pages->image(m_pageNumber - 1, imageSize());
}

double PdfPageView::fitFactor() const
{
    const QSizeF page = pageSizeInPixels(1.0);
    if (page.isEmpty())
        return 1.0;
    const QSizeF room = QSizeF(viewport()->size()).shrunkBy(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    // The tighter direction decides. At 96 dpi a page of 620 x 877 points is about 827 x 1169
    // pixels; in a viewport of 412 x 612 the room is 400 x 600, the ratios are 0.484 and 0.513,
    // and 0.484 is taken. The floor of 0.05 keeps the factor positive when the viewport is smaller
    // than its margins.
    return std::max(0.05, std::min(room.width() / page.width(), room.height() / page.height()));
}

QSizeF PdfPageView::pageSizeInPixels(double factor) const
{
    if (!m_pages)
        return QSizeF();
    return m_pages->pagePointSize(m_pageNumber - 1) * (logicalDpiX() / 72.0) * factor;
}

QRectF PdfPageView::pageRect() const
{
    const QSizeF page = pageSizeInPixels(fitFactor() * std::pow(kZoomStep, m_steps));
    if (page.isEmpty())
        return QRectF();
    // The page sits centred across the frame while it is narrower, below the
    // top margin, and moves with the scroll bars.
    const QSize area = viewport()->size();
    // In a viewport 500 wide, a page of 400 starts at 50. A page of 495 no longer fits with its
    // margins, so it starts at 6 less the scroll value, which runs to 7.
    const double x = page.width() + 2 * kMargin < area.width() ? (area.width() - page.width()) / 2.0
                                                               : kMargin - horizontalScrollBar()->value();
    const double y = kMargin - verticalScrollBar()->value();
    return QRectF(QPointF(x, y), page);
}

bool PdfPageView::isOnDrawnPage(const QPoint& viewportPoint) const
{
    return pageRect().contains(viewportPoint);
}

QSize PdfPageView::imageSize() const
{
    return (pageRect().size() * devicePixelRatioF()).toSize();
}

void PdfPageView::paintEvent(QPaintEvent*)
{
    const QRectF page = pageRect();
    if (!m_pages || page.isEmpty())
        return;
    QPainter painter(viewport());
    painter.fillRect(page, Qt::white);
    const QSize size = imageSize();
    QImage image = m_pages->image(m_pageNumber - 1, size);
    if (image.isNull())
        return;
    if (image.size() == size) {
        // The image was asked for in device pixels. Given their ratio, it covers the page's
        // logical size; without it, it would show twice as large on a screen of ratio 2.
        image.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(page.topLeft().toPoint(), image);
        return;
    }
    // The page's image at the zoom before shows scaled until it is drawn
    // anew at this one.
    painter.drawImage(page, image);
}

void PdfPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layOut();
}

void PdfPageView::scrollContentsBy(int, int)
{
    // The scroll bars' values are read while painting, so a repaint is enough to move the page.
    viewport()->update();
}

void PdfPageView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    layOut();
}
