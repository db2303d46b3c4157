#include "reports/ReportPageArea.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "reports/PdfPageView.h"
#include "store/ProcessHeap.h"

namespace {

constexpr int kPortraitStride = 999;
constexpr int kLandscapeStride = 705;
constexpr int kLandscapeContentPerPage = 800;
constexpr double kWheelZoomStep = 1.15;

} // namespace

ReportPageArea::ReportPageArea(QWidget* parent)
    : QScrollArea(parent)
    , m_content(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    setWidget(m_content);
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

void ReportPageArea::clear()
{
    m_pages.clear();
    if (m_document) {
        m_document->close();
        m_document.reset();
        // A long report's document takes tens of MB in the viewer: as it
        // goes, that goes back to the system, as the report's own work did.
        ProcessHeap::giveBackFreed();
    }
    // An empty area has nothing to scroll: no content left behind to keep a scroll bar.
    m_contentSize = QSize();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placePages();
}

QList<PdfPageView*> ReportPageArea::pageViews() const
{
    QList<PdfPageView*> pages;
    for (const std::unique_ptr<PdfPageView>& page : m_pages)
        pages.append(page.get());
    return pages;
}

bool ReportPageArea::showPages(const QString& path, int pageCount, bool portrait)
{
    clear();
    m_portrait = portrait;
    setVerticalScrollBarPolicy(pageCount >= 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_contentSize = contentSize(portrait, pageCount);
    bool shown = pageCount > 0 && QFileInfo::exists(path);
    if (shown) {
        m_document = std::make_unique<QPdfDocument>();
        shown = m_document->load(path) == QPdfDocument::Error::None;
    }
    if (!shown) {
        m_document.reset();
        pageCount = 0;
    }
    for (int n = 1; n <= pageCount; ++n) {
        m_pages.push_back(std::make_unique<PdfPageView>(m_document.get(), n, m_content));
        m_pages.back()->show();
    }
    placePages();
    // Each report laid out starts at its top, with its title and summary,
    // wherever the one before was scrolled to.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    return shown;
}

void ReportPageArea::setZoomScale(double scale)
{
    m_zoom = std::clamp(scale, kMinimumZoom, kMaximumZoom);
    placePages();
}

void ReportPageArea::placePages()
{
    const int width = std::max(viewport()->width(), int(pageFrame(m_portrait, 0).right() * m_zoom) + 1);
    m_content->resize(std::max(width, m_contentSize.width()), int(m_contentSize.height() * m_zoom));
    for (int i = 0; i < int(m_pages.size()); ++i) {
        const QRect frame = pageFrame(m_portrait, i);
        m_pages.at(i)->setGeometry(QRect(QPoint(int(frame.x() * m_zoom), int(frame.y() * m_zoom)),
                                         QSize(int(frame.width() * m_zoom), int(frame.height() * m_zoom))));
    }
}

void ReportPageArea::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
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
