#include "reports/PdfPageImages.h"

#include <QPdfDocument>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "store/ProcessHeap.h"

namespace {

// The page as the views show it: opaque, on white. The PDF library's image
// keeps its alpha apart from its colours, and an image of that format is
// converted at every paint, on threads of Qt's pool for a page's size.
QImage onWhite(QImage page)
{
    if (page.format() != QImage::Format_ARGB32)
        return page;
    for (int y = 0; y < page.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            const auto blend = [alpha](int colour) { return (colour * alpha + 255 * (255 - alpha) + 127) / 255; };
            line[x] = qRgb(blend(qRed(line[x])), blend(qGreen(line[x])), blend(qBlue(line[x])));
        }
    }
    page.reinterpretAsFormat(QImage::Format_RGB32);
    return page;
}

} // namespace

struct PdfPageImages::State
{
    struct Image
    {
        int index;
        QImage image;
    };
    struct Ask
    {
        int index;
        QSize size;
    };

    explicit State(const QString& file)
        : path(file)
    {
    }

    // The drawing thread's loop: draws what is asked until close().
    void draw(PdfPageImages* owner, std::promise<int> opened);
    // The file read afresh; the document before stays when it cannot be.
    void reopen();

    const QString path;

    std::mutex mutex; // guards the asks, the images and `closing`
    std::condition_variable asked;
    std::deque<Ask> asks;     // one a page, the latest at the back
    std::deque<Image> images; // one a page, the latest used at the back
    bool closing = false;

    // The document is made, read and deleted on the drawing thread; the
    // window's thread only reads page sizes from it, under this lock.
    std::mutex documentMutex;
    std::unique_ptr<QPdfDocument> document;

    std::thread thread;
};

void PdfPageImages::State::reopen()
{
    // The fresh document is made before the one before goes: the PDF library
    // is shut down with its last document and would start anew.
    auto fresh = std::make_unique<QPdfDocument>();
    if (fresh->load(path) == QPdfDocument::Error::None)
        document = std::move(fresh);
}

void PdfPageImages::State::draw(PdfPageImages* owner, std::promise<int> opened)
{
    {
        const std::lock_guard lock(documentMutex);
        document = std::make_unique<QPdfDocument>();
        const bool read = document->load(path) == QPdfDocument::Error::None && document->pageCount() > 0;
        opened.set_value(read ? document->pageCount() : -1);
    }
    int drawnSinceOpening = 0;
    for (;;) {
        Ask next;
        {
            std::unique_lock lock(mutex);
            asked.wait(lock, [this] { return closing || !asks.empty(); });
            if (closing)
                break;
            next = asks.back();
            asks.pop_back();
        }
        QImage image;
        {
            const std::lock_guard lock(documentMutex);
            if (drawnSinceOpening == kPagesPerOpening) {
                reopen();
                drawnSinceOpening = 0;
            }
            image = document->render(next.index, next.size);
            ++drawnSinceOpening;
        }
        image = onWhite(std::move(image));
        {
            const std::lock_guard lock(mutex);
            std::erase_if(images, [&](const Image& kept) { return kept.index == next.index; });
            images.push_back({next.index, std::move(image)});
            while (images.size() > size_t(kKeptImages))
                images.pop_front();
        }
        QMetaObject::invokeMethod(owner, [owner, index = next.index] { emit owner->drawn(index); },
                                  Qt::QueuedConnection);
    }
    // What this thread took, the document and the images, is freed here, into
    // this thread's own heap, which only frees made in such a scope cut back.
    const ProcessHeap::ReturningFrees returning;
    {
        const std::lock_guard lock(mutex);
        images.clear();
    }
    const std::lock_guard lock(documentMutex);
    document.reset();
}

PdfPageImages::PdfPageImages(QObject* parent)
    : QObject(parent)
{
}

PdfPageImages::~PdfPageImages()
{
    close();
}

bool PdfPageImages::open(const QString& path)
{
    close();
    m_state = std::make_unique<State>(path);
    std::promise<int> opened;
    std::future<int> pages = opened.get_future();
    m_state->thread = std::thread(&State::draw, m_state.get(), this, std::move(opened));
    m_pageCount = pages.get();
    if (m_pageCount > 0)
        return true;
    close();
    return false;
}

void PdfPageImages::close()
{
    m_pageCount = 0;
    m_sizes.clear();
    if (!m_state)
        return;
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->closing = true;
    }
    m_state->asked.notify_one();
    m_state->thread.join();
    m_state.reset();
    // A long report's pages took some MB as they were drawn: as they go,
    // that goes back to the system.
    ProcessHeap::giveBackFreed();
}

QSizeF PdfPageImages::pagePointSize(int index) const
{
    if (!m_state || index < 0 || index >= m_pageCount)
        return QSizeF();
    const auto known = m_sizes.constFind(index);
    if (known != m_sizes.constEnd())
        return *known;
    const std::lock_guard lock(m_state->documentMutex);
    const QSizeF size = m_state->document ? m_state->document->pagePointSize(index) : QSizeF();
    m_sizes.insert(index, size);
    return size;
}

QImage PdfPageImages::image(int index, const QSize& size)
{
    if (!m_state || index < 0 || index >= m_pageCount || size.isEmpty())
        return QImage();
    State& state = *m_state;
    QImage latest;
    {
        const std::lock_guard lock(state.mutex);
        const auto kept = std::find_if(state.images.begin(), state.images.end(),
                                       [&](const State::Image& image) { return image.index == index; });
        if (kept != state.images.end()) {
            latest = kept->image;
            state.images.erase(kept);
            state.images.push_back({index, latest});
            if (latest.size() == size)
                return latest;
        }
        const auto asked = std::find_if(state.asks.begin(), state.asks.end(),
                                        [&](const State::Ask& ask) { return ask.index == index; });
        if (asked != state.asks.end() && asked->size == size)
            return latest; // on its way
        if (asked != state.asks.end())
            state.asks.erase(asked);
        state.asks.push_back({index, size});
    }
    state.asked.notify_one();
    return latest;
}

void PdfPageImages::letGo(int index)
{
    if (!m_state)
        return;
    const std::lock_guard lock(m_state->mutex);
    std::erase_if(m_state->asks, [&](const State::Ask& ask) { return ask.index == index; });
}
