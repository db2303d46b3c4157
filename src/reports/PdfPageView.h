#pragma once

#include <QPdfView>

class QPdfDocument;

// One page of a report PDF in a frame, fitted to it, with one-step zoom in
// and out. The page lies on a narrow scrolling margin; a point on that
// margin is not on the drawn page.
class PdfPageView : public QPdfView
{
    Q_OBJECT
public:
    static constexpr int kMargin = 6;
    static constexpr int kMaxZoomSteps = 4;
    static constexpr double kZoomStep = 1.5;

    // Shows page `pageNumber` (counted from 1) of `document`.
    PdfPageView(QPdfDocument* document, int pageNumber, QWidget* parent = nullptr);

    int pageNumber() const { return m_pageNumber; }
    // Shows another page of the same document, fitted to the frame.
    void showPage(int pageNumber);
    // 0: the page fits the frame; each step in multiplies its size by 1.5.
    int zoomSteps() const { return m_steps; }
    void zoomIn();
    void zoomOut();

    // Whether a point of the viewport lies on the drawn page.
    bool isOnDrawnPage(const QPoint& viewportPoint) const;

private:
    void applyZoom();
    // The zoom factor at which the page fits the frame.
    double fitFactor() const;
    QSizeF pageSizeInPixels(double factor) const;

    int m_pageNumber;
    int m_steps = 0;
};
