#include "reports/PageWriters.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "reports/PdfJoin.h"
#include "reports/PdfPages.h"
#include "store/UsableCores.h"

namespace {

// Pages a share may have waiting: two runs, so that while it writes one the
// report can lay out a run for each of the others and come back to it
// without waiting, and a long report still holds little of itself at a time.
constexpr std::size_t kMostWaiting = 2 * PageWriters::kRun;

} // namespace

// One thread writing a document of the pages it is given, in that order.
class PageWriters::Share
{
public:
    Share() : m_thread([this] { run(); }) {}

    ~Share() { close(); }

    void add(PageSketch page)
    {
        drawOwnImages(page);
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_waiting.size() < kMostWaiting; });
        m_waiting.push_back(std::move(page));
        m_changed.notify_all();
    }

    // No more pages: waits for the document to end.
    void close()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard lock(m_lock);
            m_closed = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    bool written() const { return m_written; }
    const QByteArray& document() const { return m_document; }

private:
    // Qt's image drawing may keep state of its own in the image it draws, so
    // a picture that two writers' threads drew at once was one raced on:
    // each writer draws copies of its own, made once here, on the thread
    // that hands the pages over, and read by no other writer.
    void drawOwnImages(PageSketch& page)
    {
        for (QImage& image : page.images) {
            auto own = m_ownImages.find(image.cacheKey());
            if (own == m_ownImages.end())
                own = m_ownImages.emplace(image.cacheKey(), image.copy()).first;
            image = own->second;
        }
    }

    void run()
    {
        QBuffer buffer(&m_document);
        buffer.open(QIODevice::WriteOnly);
        PdfPages pages(&buffer, PdfPages::Measures::None);
        bool first = true;
        for (;;) {
            PageSketch page;
            {
                std::unique_lock lock(m_lock);
                m_changed.wait(lock, [this] { return m_closed || !m_waiting.empty(); });
                if (m_waiting.empty())
                    break;
                page = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
            m_changed.notify_all();
            if (!first)
                pages.newPage();
            first = false;
            pages.draw(page);
        }
        m_written = pages.end();
    }

    std::map<qint64, QImage> m_ownImages; // by the handed image's cache key; the handing thread's
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<PageSketch> m_waiting;
    bool m_closed = false;
    QByteArray m_document;
    bool m_written = false;   // read once the thread has ended
    std::thread m_thread;     // last: it starts once everything above is made
};

PageWriters::PageWriters(int shares) : m_most(std::max(1, shares)) {}

PageWriters::~PageWriters()
{
    stop();
}

int PageWriters::sharesOfThisMachine()
{
    // One writer for each core this process may use, as the report itself
    // is light beside them.
    return std::clamp(UsableCores::count(), 1, 4);
}

void PageWriters::add(PageSketch page)
{
    const std::size_t share = std::size_t(m_pages / kRun % m_most);
    if (share == m_shares.size())
        m_shares.push_back(std::make_unique<Share>());
    m_shares.at(share)->add(std::move(page));
    ++m_pages;
}

void PageWriters::stop()
{
    for (auto& share : m_shares)
        share->close();
}

bool PageWriters::finish(QIODevice& out, QString* failure)
{
    stop();
    QList<QByteArray> documents;
    for (const auto& share : m_shares) {
        if (!share->written()) {
            *failure = QStringLiteral("The PDF document could not be written.");
            return false;
        }
        documents.append(share->document());
    }
    if (documents.size() == 1)
        return PdfJoin::writeWhole(out, documents.first());

    // Page p is page p % kRun of its run, and its run is the share's
    // (p / kRun / shares)-th.
    QList<PdfJoin::PageOf> order;
    order.reserve(m_pages);
    const int shares = int(m_shares.size());
    for (int page = 0; page < m_pages; ++page) {
        const int run = page / kRun;
        order.append({run % shares, run / shares * kRun + page % kRun});
    }
    switch (PdfJoin::join(documents, order, out)) {
    case PdfJoin::Joined::Whole:
        return true;
    case PdfJoin::Joined::Unreadable:
        *failure = QStringLiteral("The pages of the PDF document could not be put together.");
        return false;
    case PdfJoin::Joined::NotWritten:
        break;
    }
    return false;
}
