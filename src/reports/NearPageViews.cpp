/*
 * Keeps a small window of live page views over one open PDF. `open` readies only the images and
 * the page count; `keep` then frees the views outside the wanted range and moves them to the pages
 * that came in, making a view only when none is spare. `place` puts frames right without changing
 * which pages are held.
 */
#include "reports/NearPageViews.h"

#include <algorithm>

#include "reports/PdfPageView.h"

NearPageViews::NearPageViews(QWidget* surface, FrameOf frameOf)
    : m_surface(surface)
    , m_frameOf(std::move(frameOf))
{
}

NearPageViews::~NearPageViews() = default;

bool NearPageViews::open(const QString& path, int pageCount)
{
    clear();
    if (pageCount <= 0 || !m_pages.open(path))
        return false;
    m_pageCount = pageCount;
    return true;
}

void NearPageViews::clear()
{
    // The views go first, as they were made to draw from m_pages.
    m_views.clear();
    m_pageCount = 0;
    m_pages.close();
}

void NearPageViews::keep(int first, int last)
{
    first = std::max(first, 0);
    // With nothing open `last` is at most -1, so every view goes and none is made.
    last = std::min(last, m_pageCount - 1);
    std::vector<OwnedWidget<PdfPageView>> unused;
    for (auto it = m_views.begin(); it != m_views.end();) {
        // An entry whose view is null goes too, so that its page gets one again below.
        if (it->first < first || it->first > last || !it->second) {
            unused.push_back(std::move(it->second));
            it = m_views.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(unused, [](const OwnedWidget<PdfPageView>& view) { return view.isNull(); });
    for (int index = first; index <= last; ++index) {
        if (m_views.count(index))
            continue;
        if (unused.empty()) {
            m_views[index] = OwnedWidget<PdfPageView>(make(index));
            continue;
        }
        OwnedWidget<PdfPageView> view = std::move(unused.back());
        unused.pop_back();
        // PdfPageView counts pages from 1, the map from 0.
        view->showPage(index + 1);
        view->setGeometry(m_frameOf(index));
        m_views[index] = std::move(view);
    }
    // What is left of `unused` goes here, with its thread and what it drew.
}

void NearPageViews::place()
{
    for (const auto& [index, view] : m_views) {
        if (view)
            view->setGeometry(m_frameOf(index));
    }
}

PdfPageView* NearPageViews::view(int index) const
{
    const auto it = m_views.find(index);
    return it == m_views.end() ? nullptr : it->second.get();
}

QList<PdfPageView*> NearPageViews::views() const
{
    QList<PdfPageView*> views;
    for (const auto& [index, view] : m_views) {
        if (view)
            views.append(view.get());
    }
    return views;
}

PdfPageView* NearPageViews::make(int index)
{
    auto* view = new PdfPageView(&m_pages, index + 1, m_surface);
    view->setGeometry(m_frameOf(index));
    if (onMade)
        onMade(view);
    view->show();
    return view;
}
