#pragma once

#include <QList>
#include <QRect>

#include <functional>
#include <map>
#include <vector>

#include "kit/OwnedWidget.h"
#include "reports/PdfPageImages.h"

class PdfPageView;
class QWidget;

// The page views of one report file, made only for the pages near the view:
// a handful of views move from page to page as the pages come near, and a
// page scrolled far away is let go. They show the images of one
// PdfPageImages, so the file is open once and drawn on one thread, however
// long the report.
//
// The views lie on `surface`, page i (from 0) on `frameOf(i)`.
class NearPageViews
{
public:
    using FrameOf = std::function<QRect(int index)>;

    NearPageViews(QWidget* surface, FrameOf frameOf);
    explicit NearPageViews(FrameOf frameOf) : NearPageViews(nullptr, std::move(frameOf)) {}
    ~NearPageViews();
    NearPageViews(const NearPageViews&) = delete;
    NearPageViews& operator=(const NearPageViews&) = delete;

    // Called once for each view as it is made (to listen to its events).
    std::function<void(PdfPageView*)> onMade;

    // Where the views lie (before the first `keep`).
    void setSurface(QWidget* surface) { m_surface = surface; }
    // Opens the report file of `pageCount` pages (letting go of every view;
    // none until `keep`): false, and nothing open, when it cannot be read.
    bool open(const QString& path, int pageCount);
    // Lets go of every view and of the file.
    void clear();
    int pageCount() const { return m_pageCount; }

    // Shows the pages first..last (clamped to the document) and lets go of
    // the others: a view whose page left takes one that came.
    void keep(int first, int last);
    // Puts every view on its page's frame again (after a zoom or a turn).
    void place();

    // The view of page `index`, or null while that page is far from view.
    PdfPageView* view(int index) const;
    // The views, in page order.
    QList<PdfPageView*> views() const;

private:
    PdfPageView* make(int index);

    QWidget* m_surface;
    FrameOf m_frameOf;
    PdfPageImages m_pages;
    int m_pageCount = 0;
    std::map<int, OwnedWidget<PdfPageView>> m_views; // by page index; after the images, so they go first
};
