#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "reports/PageSketch.h"

class QIODevice;

// The pages of one report written on threads of their own. Most of a long
// report's time goes into the PDF writer turning glyphs into page text and
// compressing it, one page after another; here each of a few shares writes a
// document of its own pages while the report lays out the next ones, and
// finish() joins the documents in the report's order. Pages go to the shares
// in runs of kRun, in turn, so a report of one run is one share's document,
// written as it was, and the same report always comes out the same.
class PageWriters
{
public:
    static constexpr int kRun = 16;

    // `shares` threads at most (one for each run until there are that many).
    explicit PageWriters(int shares = sharesOfThisMachine());
    ~PageWriters();
    PageWriters(const PageWriters&) = delete;
    PageWriters& operator=(const PageWriters&) = delete;

    // The report's next page. Waits while its share is far behind, so a
    // report never holds more than a few pages that are not yet written.
    void add(PageSketch page);

    // Waits for every share and writes the whole document to `out`. False
    // when a share or the join failed, with the reason in `failure`, or when
    // `out` would not take it, with the reason in its error.
    bool finish(QIODevice& out, QString* failure);

    // As many writers as the cores this program may use (its affinity), one
    // to four. With one the pages are best drawn where they are made, with no
    // thread (ReportPage does so).
    static int sharesOfThisMachine();

private:
    class Share;
    void stop();

    int m_most;
    int m_pages = 0;
    std::vector<std::unique_ptr<Share>> m_shares;
};
