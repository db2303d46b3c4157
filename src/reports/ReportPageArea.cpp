/*
 * Lays the pages of one document in a scrolled content widget and has views opened for those near
 * the viewport. Loading, zooming and resizing pass through placePages, which sizes the content,
 * moves the views and lets keepPagesNearTheView choose the page range; scrolling runs that last
 * step alone. Frames are reckoned at zoom 1.0 and multiplied by m_zoom on use. The path and page
 * count outlast the views, so that showEvent can open again what hideEvent let go.
 */
#include "reports/ReportPageArea.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "reports/PdfPageView.h"

namespace {

constexpr int kPortraitStride = 999;
constexpr int kLandscapeStride = 705;
// More than the landscape stride, so the content runs on below the last page: three pages end at 7
// + 2 x 705 + 685 = 2102 in a content 2400 high.
constexpr int kLandscapeContentPerPage = 800;
constexpr double kWheelZoomStep = 1.15;

} // namespace

ReportPageArea::ReportPageArea(QWidget* parent)
    : QScrollArea(parent)
    , m_content(new QWidget)
    , m_views(m_content, [this](int index) { return zoomedPageFrame(index); })
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    setWidget(m_content);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { keepPagesNearTheView(); });
}

ReportPageArea::~ReportPageArea()
{
    clear();
}

QRect ReportPageArea::pageFrame(bool portrait, int index)
{
    return portrait ? QRect(30, 9 + kPortraitStride * index, 708, 910)
                    : QRect(0, 7 + kLandscapeStride * index, 484, 685);
}

QSize ReportPageArea::contentSize(bool portrait, int pageCount)
{
    return QSize(0, (portrait ? kPortraitStride : kLandscapeContentPerPage) * pageCount);
}

QRect ReportPageArea::zoomedPageFrame(int index) const
{
    const QRect frame = pageFrame(m_portrait, index);
    return QRect(QPoint(int(frame.x() * m_zoom), int(frame.y() * m_zoom)),
                 QSize(int(frame.width() * m_zoom), int(frame.height() * m_zoom)));
}

void ReportPageArea::clear()
{
    m_views.clear();
    m_path.clear();
    m_pageCount = 0;
    // An empty area has nothing to scroll: no content left behind to keep a scroll bar.
    m_contentSize = QSize();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placePages();
}

QList<PdfPageView*> ReportPageArea::pageViews() const
{
    return m_views.views();
}

bool ReportPageArea::showPages(const QString& path, int pageCount, bool portrait)
{
    clear();
    m_portrait = portrait;
    setVerticalScrollBarPolicy(pageCount >= 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_contentSize = contentSize(portrait, pageCount);
    m_path = path;
    m_pageCount = pageCount;
    const bool shown = QFileInfo::exists(path) && m_views.open(path, pageCount);
    if (!shown) {
        m_path.clear();
        m_pageCount = 0;
    } else if (!isVisible()) {
        // Opening the file first tells the caller whether it can be read; the path and count stay
        // for showEvent.
        m_views.clear(); // opened again as the area shows
    }
    placePages();
    // Each report laid out starts at its top, with its title and summary,
    // wherever the one before was scrolled to.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    keepPagesNearTheView();
    return shown;
}

void ReportPageArea::keepPagesNearTheView()
{
    const int stride = m_portrait ? kPortraitStride : kLandscapeStride;
    // The scroll value counts zoomed pixels, so it is divided back to zoom 1.0 and the first
    // page's top taken off. Portrait at zoom 2, scrolled to 4000 in a viewport 1000 high: top
    // 1991, bottom 2491, strides 1 to 2, so pages 0 to 3 are kept.
    const double top = verticalScrollBar()->value() / m_zoom - pageFrame(m_portrait, 0).y();
    const double bottom = top + viewport()->height() / m_zoom;
    // Rounded down rather than cast, since top is negative at the start: -9 gives stride -1 and a
    // range from -2.
    m_views.keep(int(std::floor(top / stride)) - 1, int(std::floor(bottom / stride)) + 1);
}

void ReportPageArea::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (!m_path.isEmpty() && m_views.pageCount() == 0 && m_views.open(m_path, m_pageCount))
        keepPagesNearTheView();
}

void ReportPageArea::hideEvent(QHideEvent* event)
{
    QScrollArea::hideEvent(event);
    m_views.clear();
}

void ReportPageArea::setZoomScale(double scale)
{
    // The lower bound also keeps m_zoom above zero, as keepPagesNearTheView divides by it.
    m_zoom = std::clamp(scale, kMinimumZoom, kMaximumZoom);
    placePages();
}

void ReportPageArea::placePages()
{
    const int width = std::max(viewport()->width(), int(pageFrame(m_portrait, 0).right() * m_zoom) + 1);
    m_content->resize(std::max(width, m_contentSize.width()), int(m_contentSize.height() * m_zoom));
    m_views.place();
    keepPagesNearTheView();
}

void ReportPageArea::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // A wheel notch is 120: a delta of 240 makes two steps, a factor of 1.15 x 1.15 = 1.3225.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        setZoomScale(m_zoom * std::pow(kWheelZoomStep, steps));
    event->accept();
}

void ReportPageArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placePages();
}
