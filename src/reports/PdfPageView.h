#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

class PdfPageImages;

// One page of a report PDF in a frame, fitted to it, with one-step zoom in
// and out. The page lies on a narrow scrolling margin; a point on that
// margin is not on the drawn page. The page's image comes from the file's
// PdfPageImages, drawn at the size it shows; until it comes the page shows
// blank (or its image at the zoom before, scaled).
class PdfPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int kMargin = 6;
    static constexpr int kMaxZoomSteps = 4;
    static constexpr double kZoomStep = 1.5;

    // Shows page `pageNumber` (counted from 1) of the file of `pages`.
    PdfPageView(PdfPageImages* pages, int pageNumber, QWidget* parent = nullptr);
    ~PdfPageView() override;

    int pageNumber() const { return m_pageNumber; }
    // Shows another page of the same file, fitted to the frame.
    void showPage(int pageNumber);
    // 0: the page fits the frame; each step in multiplies its size by 1.5.
    int zoomSteps() const { return m_steps; }
    void zoomIn();
    void zoomOut();

    // Whether a point of the viewport lies on the drawn page.
    bool isOnDrawnPage(const QPoint& viewportPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Sets the scroll ranges for the page at the zoom now and asks for its
    // image, so that a page near the view is drawn before it comes in.
    void layOut();
    // Lays the page out at a new zoom (or the page anew), from its top left.
    void zoomed();
    // The zoom factor at which the page fits the frame.
    double fitFactor() const;
    QSizeF pageSizeInPixels(double factor) const;
    // Where the page lies in the viewport, in pixels.
    QRectF pageRect() const;
    // The size in pixels of the page's image as it shows.
    QSize imageSize() const;

    QPointer<PdfPageImages> m_pages;
    int m_pageNumber;
    int m_steps = 0;
};
