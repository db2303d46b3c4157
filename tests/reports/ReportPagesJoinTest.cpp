#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <sched.h>
#include <vector>

#include "FileSizeLimit.h"
#include "ReportTestSupport.h"
#include "reports/PageWriters.h"
#include "reports/PdfJoin.h"
#include "reports/PdfPages.h"
#include "reports/ReportArt.h"
#include "reports/ReportFonts.h"
#include "reports/ReportPage.h"
#include "store/ProcessHeap.h"

namespace {

// A page with its name in the regular face and a line in the bold one, and
// on some pages the cleared mark.
PageSketch pageNamed(const QString& name, bool marked)
{
    PageSketch page;
    page.fonts = {ReportFonts::font(ReportFonts::Face::Arial, 14), ReportFonts::font(ReportFonts::Face::ArialBold, 20)};
    PageMark text;
    text.rect = QRectF(40, 40, 300, 40);
    text.text = name;
    page.marks.push_back(text);
    text.rect = QRectF(40, 100, 500, 40);
    text.text = QStringLiteral("Bold line of ") + name;
    text.font = 1;
    page.marks.push_back(text);
    PageMark rule;
    rule.kind = PageMark::Kind::Rule;
    rule.line = QLineF(40, 90, 590, 90);
    rule.grey = 144;
    page.marks.push_back(rule);
    if (marked) {
        PageMark image;
        image.kind = PageMark::Kind::Image;
        image.rect = QRectF(40, 150, 25, 25);
        page.images.append(ReportArt::image(QStringLiteral("pdf_cleared.png"), image.rect.size()));
        page.marks.push_back(image);
    }
    return page;
}

QByteArray documentOf(const QStringList& names)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PdfPages pages(&buffer);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            pages.newPage();
        pages.draw(pageNamed(names.at(i), i % 2 == 0));
    }
    EXPECT_TRUE(pages.end());
    return bytes;
}

QString saved(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// What poppler's tool prints on standard output, with what it complained of on standard error.
std::pair<QString, QString> popplerSays(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    return {QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QImage rendered(const QString& path, int page)
{
    const QString prefix = path + QStringLiteral("-") + QString::number(page);
    popplerSays(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                             QString::number(page), QStringLiteral("-l"), QString::number(page),
                                             QStringLiteral("-singlefile"), QStringLiteral("-png"), path, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

TEST(PdfJoin, PagesOfSeveralDocumentsComeOutInTheOrderGivenEachAsItWas)
{
    const QList<QByteArray> documents = {documentOf({QStringLiteral("A1"), QStringLiteral("A2")}),
                                         documentOf({QStringLiteral("B1")}),
                                         documentOf({QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")})};
    const QList<PdfJoin::PageOf> order = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {2, 2}};
    QByteArray joined;
    QBuffer out(&joined);
    out.open(QIODevice::WriteOnly);
    ASSERT_EQ(PdfJoin::join(documents, order, out), PdfJoin::Joined::Whole);

    const QTemporaryDir folder;
    const QString path = saved(folder, QStringLiteral("joined.pdf"), joined);
    const auto [info, infoComplaints] = popplerSays(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +6\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Producer:        Qt"))) << info.toStdString();
    EXPECT_EQ(infoComplaints, QString());

    const PdfText text = readPdf(path);
    ASSERT_EQ(text.pageCount(), 6);
    const QStringList names = {"A1", "B1", "C1", "A2", "C2", "C3"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(text.pages.at(i).contains(names.at(i))) << i << text.pages.at(i).toStdString();
        EXPECT_TRUE(text.pages.at(i).contains(QStringLiteral("Bold line of ") + names.at(i))) << i;
    }

    // Each document's fonts are subsets of their own: their names stay apart.
    QStringList subsets;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("/FontName /([A-Z]{6}\\+\\S+)")).globalMatch(QString::fromLatin1(joined)))
        subsets.append(m.captured(1));
    EXPECT_EQ(subsets.size(), 6) << subsets.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QSet<QString>(subsets.begin(), subsets.end()).size(), subsets.size())
        << subsets.join(QLatin1Char(' ')).toStdString();
    const auto [fonts, fontComplaints] = popplerSays(QStringLiteral("pdffonts"), {path});
    EXPECT_EQ(fontComplaints, QString());

    // Every page looks as it did in its own document: fonts, rule and mark.
    const QString third = saved(folder, QStringLiteral("c.pdf"), documents.at(2));
    const QString first = saved(folder, QStringLiteral("a.pdf"), documents.at(0));
    EXPECT_EQ(rendered(path, 5), rendered(third, 2));
    EXPECT_EQ(rendered(path, 3), rendered(third, 1));
    EXPECT_EQ(rendered(path, 4), rendered(first, 2));
    EXPECT_FALSE(rendered(path, 3).isNull());
}

TEST(PdfJoin, WhatItCannotReadOrFindLeavesNothingWritten)
{
    const QByteArray whole = documentOf({QStringLiteral("A1"), QStringLiteral("A2")});
    QByteArray noTable = whole;
    noTable.replace("startxref", "startxfer");
    QByteArray tableElsewhere = whole;
    const qsizetype tableAt = tableElsewhere.lastIndexOf("startxref") + 10;
    tableElsewhere.replace(tableAt, 1, "9");
    QByteArray objectMoved = whole;
    objectMoved.replace("\n3 0 obj", "\n3 1 obj");
    const struct
    {
        const char* what;
        QList<QByteArray> documents;
        QList<PdfJoin::PageOf> order;
    } cases[] = {
        {"no documents", {}, {}},
        {"an empty document", {whole, QByteArray()}, {{0, 0}}},
        {"a document cut short", {whole, whole.first(whole.size() / 2)}, {{0, 0}}},
        {"a document without its table", {whole, noTable}, {{0, 0}}},
        {"a table that is not where it is said to be", {whole, tableElsewhere}, {{0, 0}}},
        {"an object that is not where its table says", {whole, objectMoved}, {{0, 0}}},
        {"a page past a document's last", {whole, whole}, {{0, 0}, {1, 2}}},
        {"a document that is not there", {whole, whole}, {{2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray joined;
        QBuffer out(&joined);
        out.open(QIODevice::WriteOnly);
        EXPECT_EQ(PdfJoin::join(c.documents, c.order, out), PdfJoin::Joined::Unreadable);
        EXPECT_TRUE(joined.isEmpty());
    }
}

// However many writers share a report's pages, they come out whole and in order.
// Every document is written before any is read back: reading starts a process,
// and after a process is started ThreadSanitizer no longer sees this thread's
// locks, so writers started after it would be reported as racing.
TEST(PageWriters, EveryShareCountPutsThePagesBackInTheirOrder)
{
    const int pages = PageWriters::kRun * 5 + 3;
    QList<std::pair<int, QByteArray>> written;
    for (int shares : {1, 2, 3, 4}) {
        SCOPED_TRACE(shares);
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        PageWriters writers(shares);
        for (int page = 0; page < pages; ++page)
            writers.add(pageNamed(QStringLiteral("Page %1.").arg(page + 1), page % 3 == 0));
        QString failure;
        ASSERT_TRUE(writers.finish(out, &failure)) << failure.toStdString();
        written.append({shares, bytes});
    }
    for (const auto& [shares, bytes] : written) {
        SCOPED_TRACE(shares);
        const QTemporaryDir folder;
        const PdfText text = readPdf(saved(folder, QStringLiteral("pages.pdf"), bytes));
        ASSERT_EQ(text.pageCount(), pages);
        for (int page = 0; page < pages; ++page)
            EXPECT_TRUE(text.pages.at(page).contains(QStringLiteral("Page %1.").arg(page + 1))) << page;
    }
}

} // namespace

namespace {

// The threads of this process.
int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A report whose drawers bring new fonts on later pages, long enough for
// several writers: every page has its own text in its own size, whether
// four threads write the pages or the report draws them itself, with no
// thread of its own.
TEST(ReportPageWriters, ALongReportWithFontsNewOnLaterPagesReadsBackPageForPage)
{
    for (int writers : {4, 1}) { // four first: no process has been started yet
        SCOPED_TRACE(writers);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.pdf"));
        const int pages = PageWriters::kRun * 4 + 1;
        {
            const int threadsBefore = threadsOfThisProcess();
            ReportPage page(path, {}, writers);
            ASSERT_TRUE(page.isOpen());
            for (int i = 0; i < pages; ++i) {
                if (i > 0)
                    page.newPage();
                const QFont font =
                    ReportFonts::font(i % 2 ? ReportFonts::Face::ArialBold : ReportFonts::Face::Arial, 10 + i);
                page.setFillGrey(i % 200);
                page.text(QRectF(40, 40, 550, 200), QStringLiteral("Page %1 of the report.").arg(i + 1), font);
                page.rule(40, 300, 590, 300);
            }
            EXPECT_EQ(page.pageCount(), pages);
            if (writers == 1) {
                EXPECT_EQ(threadsOfThisProcess(), threadsBefore) << "one writer is this thread";
            }
            ASSERT_TRUE(page.finish()) << page.failure().toStdString();
        }
        // A disk that fills up while the pages are written: the report says
        // why and the last one stays whole. (Written before the report is
        // read back, which starts a process: see the test above.)
        QFile last(path);
        ASSERT_TRUE(last.open(QIODevice::ReadOnly));
        const QByteArray whole = last.readAll();
        last.close();
        {
            ReportPage page(path, {}, writers);
            for (int i = 1; i < pages; ++i)
                page.newPage();
            FileSizeLimit fillsUp(4096);
            EXPECT_FALSE(page.finish());
            EXPECT_EQ(page.failure(), QStringLiteral("File too large"));
        }
        ASSERT_TRUE(last.open(QIODevice::ReadOnly));
        EXPECT_EQ(last.readAll(), whole);

        const PdfText text = readPdf(path);
        ASSERT_EQ(text.pageCount(), pages);
        for (int i = 0; i < pages; ++i)
            EXPECT_TRUE(text.pages.at(i).simplified().contains(QStringLiteral("Page %1 of the report.").arg(i + 1)))
                << i << text.pages.at(i).toStdString();
    }
}

// As many writers as the cores the program may run on (a program started on
// fewer cores than the machine has, by taskset or in a container, gets
// fewer), one at least and four at most.
TEST(ReportPageWriters, TheirCountFollowsTheCoresThisProgramMayUse)
{
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    std::vector<int> cores;
    for (int cpu = 0; cpu < CPU_SETSIZE && int(cores.size()) < 5; ++cpu)
        if (CPU_ISSET(cpu, &mine))
            cores.push_back(cpu);
    for (std::size_t allowed = 1; allowed <= cores.size(); ++allowed) {
        SCOPED_TRACE(allowed);
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t i = 0; i < allowed; ++i)
            CPU_SET(cores[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(PageWriters::sharesOfThisMachine(), std::min(int(allowed), 4));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof mine, &mine), 0);
}

// The resident memory of this process, in kB.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A long report takes tens of MB from the heaps while its writers work (the
// PDF writer's buffers, the documents of each writer's pages); once it has
// ended, that goes back to the system, so three of them in a row leave the
// program holding no more than it held before them, give or take a few MB.
TEST(ReportPageWriters, ThreeLongReportsLeaveTheProgramHoldingWhatItHeldBefore)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator keeps what is freed in its own heaps, not in the C library's";
#endif
    const QTemporaryDir folder;
    const auto report = [&](int pages) {
        const ProcessHeap::LongJob job; // as the report screens hold it
        ReportPage page(folder.filePath(QStringLiteral("long.pdf")), {}, 4);
        const QFont font = ReportFonts::font(ReportFonts::Face::Arial, 9);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                page.newPage();
            for (int row = 0; row < 40; ++row)
                page.text(QRectF(40, 30 + row * 19, 550, 18),
                          QStringLiteral("Page %1, row %2: a payee, a category and a memo %3").arg(i).arg(row).arg(i * row),
                          font);
        }
        EXPECT_TRUE(page.finish()) << page.failure().toStdString();
    };
    report(PageWriters::kRun * 4); // what stays for the process: fonts, the PDF writer's own tables
    const long before = residentKb();
    for (int i = 0; i < 3; ++i)
        report(300);
    const long after = residentKb();
    EXPECT_LT(after - before, 6 * 1024) << "before " << before << " kB, after " << after << " kB";
}

} // namespace

namespace {

// A document keeps the layouts of the texts it repeats, not of every text it
// has drawn: texts that come back after thousands of others measure as they
// did the first time, whether they are still kept or laid out again.
TEST(PdfPagesLayouts, TextsThatComeBackAfterThousandsOfOthersMeasureAsBefore)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PdfPages pages(&buffer);
    ASSERT_TRUE(pages.isOpen());
    pages.useFonts({ReportFonts::systemFont(12)});
    const auto text = [](int i) {
        return QStringLiteral("Note %1 ").arg(i).repeated(1 + i % 9); // one to several lines at 110 points
    };
    QList<qreal> first;
    for (int i = 0; i < 10000; ++i)
        first.append(pages.heightOfText(text(i), 0, 110));
    for (int round = 0; round < 2; ++round) {
        for (int i = 9999; i >= 0; i -= 7)
            ASSERT_EQ(pages.heightOfText(text(i), 0, 110), first.at(i)) << i;
    }
    EXPECT_GT(first.at(8), first.at(0));
    EXPECT_TRUE(pages.end());
}

// A document that draws its own pages measures a text by laying it out on
// one line, which it then draws; one measured on for pages drawn elsewhere
// measures by the fonts' metrics. Both must give one width, or a text fitted
// on one kind of report would overflow its box on the other.
TEST(PdfPagesLayouts, ADocumentThatDrawsItsPagesMeasuresTextsAsTheFontsMetricsDo)
{
    QByteArray drawnBytes;
    QBuffer drawnBuffer(&drawnBytes);
    drawnBuffer.open(QIODevice::WriteOnly);
    PdfPages drawn(&drawnBuffer, PdfPages::Measures::ForItsOwnPages);
    QByteArray measuredBytes;
    QBuffer measuredBuffer(&measuredBytes);
    measuredBuffer.open(QIODevice::WriteOnly);
    PdfPages measured(&measuredBuffer, PdfPages::Measures::ForOthers);
    const QList<QFont> fonts{ReportFonts::font(ReportFonts::Face::Arial, 9), ReportFonts::font(ReportFonts::Face::ArialBold, 20),
                             ReportFonts::systemFont(34)};
    drawn.useFonts(fonts);
    measured.useFonts(fonts);
    const QStringList texts{
        QStringLiteral("Groceries and Household"),
        QStringLiteral("$9,999,999.99"),
        QStringLiteral("-\u200E\u0644.\u062F\u200E 1,234.50"), // a right-to-left sign in a left-to-right run
        QStringLiteral("\uFDFC 12,000"),
        QStringLiteral("\uFFE5 3,000 \u65E5\u672C\u8A9E"),
        QStringLiteral("Cafe\u0301 cre\u0300me"),
        QStringLiteral("trailing blanks   "),
        QStringLiteral("   leading blanks"),
        QStringLiteral("a\ttab"),
        QStringLiteral("two\nlines"),
        QStringLiteral("a carriage\rreturn"),
        QString(),
        QStringLiteral("word ").repeated(400), // wider than the page
    };
    for (const QString& text : texts) {
        for (int font = 0; font < fonts.size(); ++font) {
            const qreal once = drawn.widthOfText(text, font);
            EXPECT_DOUBLE_EQ(once, measured.widthOfText(text, font)) << text.toStdString() << " in font " << font;
            EXPECT_DOUBLE_EQ(drawn.widthOfText(text, font), once) << text.toStdString(); // asked again, as kept
        }
    }
    drawn.draw([&] {
        PageSketch page;
        page.fonts = fonts;
        for (int i = 0; i < texts.size(); ++i) {
            PageMark mark;
            mark.rect = QRectF(20, 20 + 40 * i, 580, 36);
            mark.text = texts.at(i);
            mark.font = 1;
            mark.align = Qt::AlignLeft;
            page.marks.push_back(std::move(mark));
        }
        return page;
    }());
    EXPECT_TRUE(drawn.end());
    EXPECT_TRUE(measured.end());
}

} // namespace
