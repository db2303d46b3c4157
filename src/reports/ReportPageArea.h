#pragma once

#include <QList>
#include <QRect>
#include <QScrollArea>

#include "reports/NearPageViews.h"

class PdfPageView;

// The tablet report screen's page area: the pages of one report file one
// under the other, scrolling vertically and zooming from 1.0 to 5.0 (Ctrl and
// the wheel, as a pinch). Only the pages in view and one on either side have
// a page view (`NearPageViews`); while the area is hidden (another module is
// shown) it holds neither views nor document, and lays the pages out again
// as it shows.
//
// Portrait pages are 708 x 910, one every 999 points; landscape pages
// 484 x 685, one every 705, with 800 points of content per page.
class ReportPageArea : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr double kMinimumZoom = 1.0;
    static constexpr double kMaximumZoom = 5.0;

    explicit ReportPageArea(QWidget* parent = nullptr);
    ~ReportPageArea() override;

    // Where page i (from 0) of n stands at zoom 1.0, and the content's size
    // (width 0: no sideways scrolling).
    static QRect pageFrame(bool portrait, int index);
    static QSize contentSize(bool portrait, int pageCount);

    // Lays out every page of the file; false (and nothing shown) when the
    // file cannot be read.
    bool showPages(const QString& path, int pageCount, bool portrait);
    // Lets go of the pages and the file, so the file can be replaced.
    void clear();

    double zoomScale() const { return m_zoom; }
    void setZoomScale(double scale);
    QSize contentSize() const { return m_contentSize; }
    // Where page i (from 0) stands at the zoom now.
    QRect zoomedPageFrame(int index) const;
    // The page views there are, in page order: the pages near the view.
    QList<PdfPageView*> pageViews() const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placePages();
    // Gives the pages in view and one on either side their views.
    void keepPagesNearTheView();

    QWidget* m_content;
    NearPageViews m_views; // the file, while the area shows
    QString m_path;        // the file shown, kept while hidden
    int m_pageCount = 0;
    QSize m_contentSize;
    bool m_portrait = false;
    double m_zoom = kMinimumZoom;
};
