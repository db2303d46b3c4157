#include "reports/ReportPage.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "reports/LaidOutText.h"
#include "reports/PageWriters.h"
#include "reports/PdfPages.h"
#include "reports/ReportArt.h"
#include "services/MediumDateStyle.h"
#include "store/Clock.h"
#include "store/ProcessHeap.h"
#include "textfit/TextFit.h"

ReportPage::ReportPage(const QString& path, ImageSource images, int writers)
    : m_images(std::move(images))
{
    // The document goes to a scratch file beside `path` and replaces the file
    // of that name only once it is whole, in one rename: a report cut short
    // (a full disk, a kill) leaves the last one as it was, never half a file
    // that a mail or the next backup would carry.
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        m_failure = file->errorString();
        return;
    }
    m_file = std::move(file);

    // One writer draws each mark on the document itself as it is made: no
    // thread to hand it to, no second document to measure on, no join.
    if (writers <= 0)
        writers = PageWriters::sharesOfThisMachine();
    QIODevice* measured = m_file.get();
    if (writers > 1) {
        m_measureBuffer = std::make_unique<QBuffer>();
        m_measureBuffer->open(QIODevice::WriteOnly);
        measured = m_measureBuffer.get();
    }
    auto measure = std::make_unique<PdfPages>(measured, writers > 1 ? PdfPages::Measures::ForOthers
                                                                      : PdfPages::Measures::ForItsOwnPages);
    if (!measure->isOpen()) {
        m_failure = QStringLiteral("The PDF document could not be started.");
        return;
    }
    m_measure = std::move(measure);
    if (writers > 1)
        m_writers = std::make_unique<PageWriters>(writers);
    m_pageCount = 1;
}

ReportPage::~ReportPage()
{
    finish();
}

void ReportPage::newPage()
{
    if (!isOpen())
        return;
    if (m_writers) {
        const std::size_t marks = m_sketch.marks.size();
        m_sketch.fonts = m_fonts;
        m_writers->add(std::exchange(m_sketch, {}));
        m_sketch.marks.reserve(marks); // a report's pages are much alike
    } else {
        m_measure->newPage();
        m_sketch.images.clear();
    }
    ++m_pageCount;
    m_strokeGrey = kRuleGrey;
}

bool ReportPage::breakIfPast(int& y)
{
    if (y < kBreakAt)
        return false;
    newPage();
    y = kTopOfPage;
    return true;
}

bool ReportPage::breakIfPast(double& y)
{
    if (y < kBreakAt)
        return false;
    newPage();
    y = kTopOfPage;
    return true;
}

void ReportPage::mark(PageMark mark)
{
    // With one writer a mark is drawn as it is made, on the document that
    // measured it and has its fonts: a text is drawn right after it was
    // measured, from what is known of it then, not looked up again when the
    // page ends.
    if (!m_writers)
        return m_measure->draw(mark, m_sketch.images);
    m_sketch.marks.push_back(std::move(mark));
}

void ReportPage::text(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment align)
{
    if (!isOpen() || text.isEmpty())
        return;
    PageMark m;
    m.kind = PageMark::Kind::Text;
    m.rect = rect;
    m.text = text;
    m.font = fontIndex(font);
    m.align = align;
    m.grey = m_fillGrey;
    mark(std::move(m));
}

namespace {

// Half a point to spare, so a figure's line is never broken at its sign.
constexpr qreal kFigureSpare = 0.5;

} // namespace

bool ReportPage::figureFitsAsGiven(const QString& figure, const QFont& font, qreal width)
{
    const bool readable = font.pixelSize() <= 0 || font.pixelSize() >= kReadableSize;
    return readable && widthOfText(figure, font) <= width - kFigureSpare;
}

QFont ReportPage::figureFont(const QString& figure, const QFont& font, qreal width)
{
    return figureFitsAsGiven(figure, font, width) ? font : shrunkFigureFont(figure, font, width);
}

QFont ReportPage::shrunkFigureFont(const QString& figure, const QFont& font, qreal width)
{
    const auto onThePage = [this](const QFont& f, const QString& t) { return widthOfText(t, f); };
    QFont fitted = TextFit::figure(font, figure, width - kFigureSpare, kReadableSize, onThePage).font;
    if (fitted.pixelSize() > 0 && fitted.pixelSize() < kReadableSize)
        fitted.setPixelSize(kReadableSize);
    return fitted;
}

QRectF ReportPage::figure(const QRectF& box, const QString& figure, const QFont& font, Qt::Alignment align)
{
    // Most figures fit their box in the font they are given, as the fitting
    // rule would leave them: then no font is made for them.
    std::optional<QFont> shrunk;
    if (!figureFitsAsGiven(figure, font, box.width()))
        shrunk = shrunkFigureFont(figure, font, box.width());
    const QFont& drawn = shrunk ? *shrunk : font;
    const qreal width = widthOfText(figure, drawn);
    QRectF spot = box;
    if (width + kFigureSpare > box.width()) {
        // Whole past the box rather than unreadable: the neighbours give way.
        if (align & Qt::AlignRight)
            spot.setLeft(box.right() - width - kFigureSpare);
        else
            spot.setWidth(width + kFigureSpare);
    }
    text(spot, figure, drawn, align);
    qreal left = spot.left();
    if (align & Qt::AlignRight)
        left = spot.right() - width;
    else if (align & Qt::AlignHCenter)
        left = spot.left() + (spot.width() - width) / 2;
    return QRectF(left, box.top(), width, box.height());
}

qreal ReportPage::figureWidth(const QString& figure, const QFont& font, qreal width)
{
    return widthOfText(figure, figureFont(figure, font, width));
}

void ReportPage::line(const QRectF& box, const QString& name, const QFont& font, Qt::Alignment align)
{
    // The text fits the box by the page's own measure; it is laid out in a
    // box wider by a spare, so the page never breaks the line before its
    // last word for a hair of difference between measure and layout.
    constexpr qreal kSpare = 8;
    if (box.width() <= 0)
        return;
    QRectF spot = box;
    if (align & Qt::AlignRight)
        spot.setLeft(box.left() - kSpare);
    else
        spot.setWidth(box.width() + kSpare);
    // Most names fit their box as given, as the fitting rule would leave them
    // (it measures no more characters than the box has points).
    if (name.size() <= int(box.width()) + 1 && widthOfText(name, font) <= box.width())
        return text(spot, name, font, align);
    const auto onThePage = [this](const QFont& f, const QString& t) { return widthOfText(t, f); };
    const TextFit fitted = TextFit::fit(font, name, box.width(), kReadableSize, onThePage);
    text(spot, fitted.text, fitted.font, align);
}

qreal ReportPage::widthOfText(const QString& text, const QFont& font)
{
    if (!isOpen())
        return QFontMetricsF(font).horizontalAdvance(text);
    return m_measure->widthOfText(text, fontIndex(font));
}

int ReportPage::fontIndex(const QFont& font)
{
    // Texts come in runs of one font: the last one answers most of them.
    if (m_lastFont >= 0 && m_fonts.at(m_lastFont) == font)
        return m_lastFont;
    qsizetype known = m_fonts.indexOf(font);
    if (known < 0) {
        m_fonts.append(font);
        m_measure->useFonts(m_fonts);
        known = m_fonts.size() - 1;
    }
    m_lastFont = int(known);
    return m_lastFont;
}

void ReportPage::rule(qreal x1, qreal y1, qreal x2, qreal y2)
{
    if (!isOpen())
        return;
    PageMark m;
    m.kind = PageMark::Kind::Rule;
    m.line = QLineF(x1, y1, x2, y2);
    m.grey = m_strokeGrey;
    m.width = m_lineWidth;
    mark(std::move(m));
}

void ReportPage::fillRect(const QRectF& rect, int level)
{
    if (!isOpen())
        return;
    PageMark m;
    m.kind = PageMark::Kind::Rect;
    m.rect = rect;
    m.grey = level;
    mark(std::move(m));
}

void ReportPage::image(const QString& name, const QRectF& rect)
{
    if (!isOpen() || name.isEmpty())
        return;
    const QImage picture = ReportArt::provides(name) ? ReportArt::image(name, rect.size())
                           : m_images                ? m_images(name)
                                                     : QImage();
    if (picture.isNull())
        return;
    // A page shows a picture or two on every row: each is kept once.
    const auto& images = m_sketch.images;
    const auto known = std::find_if(images.cbegin(), images.cend(),
                                    [&](const QImage& i) { return i.cacheKey() == picture.cacheKey(); });
    PageMark m;
    m.kind = PageMark::Kind::Image;
    m.rect = rect;
    m.image = int(known - images.cbegin());
    if (known == images.cend())
        m_sketch.images.append(picture);
    mark(std::move(m));
}

void ReportPage::drawHead(ReportKind kind, int size, const QString& rangeText)
{
    drawTitle(ReportKinds::info(kind).title);
    if (kind == ReportKind::Bill)
        return;
    drawReportDateLine(reportDate(), size);
    drawHeavyRule();
    if (kind != ReportKind::Budget)
        drawDateRangeLine(rangeText, size);
}

void ReportPage::drawTitle(const QString& title)
{
    setFillGrey(kTitleGrey);
    text(QRectF(0, 28, kWidth, 40), title, ReportFonts::font(ReportFonts::Face::HelveticaBold, 34), Qt::AlignHCenter);
}

void ReportPage::drawReportDateLine(const QString& date, int size)
{
    const QFont font = ReportFonts::font(ReportFonts::Face::Arial, size);
    setFillGrey(kHeaderGrey);
    text(QRectF(40, 90, 300, 40), QStringLiteral("Report Date:"), font);
    text(QRectF(125, 90, 300, 40), date, font);
    text(QRectF(390, 90, 200, 40), QStringLiteral("Generated by Zentrova"), font, Qt::AlignRight);
}

void ReportPage::drawHeavyRule()
{
    setLineWidth(4);
    setStrokeGrey(kRuleGrey);
    rule(kLeft, 110, kRight, 110);
    setLineWidth(1);
}

void ReportPage::drawDateRangeLine(const QString& rangeText, int size)
{
    setFillGrey(kHeaderGrey);
    text(QRectF(40, 120, 550, 40), rangeText, ReportFonts::font(ReportFonts::Face::Arial, size), Qt::AlignHCenter);
}

bool ReportPage::finish()
{
    if (!isOpen())
        return false;
    bool ended = false;
    if (m_writers) {
        m_sketch.fonts = m_fonts;
        m_writers->add(std::exchange(m_sketch, {}));
        m_measure.reset();
        m_measureBuffer.reset();
        ended = m_writers->finish(*m_file, &m_failure);
        // The writers' documents and what their pages took are freed into
        // the writers' own heaps, which only a free can cut back.
        const ProcessHeap::ReturningFrees returning;
        m_writers.reset();
    } else {
        m_sketch = {};
        ended = m_measure->end();
        m_measure.reset();
    }
    // Without the rename the scratch file goes and the last report stays.
    // (The flush is checked on its own: a commit whose last flush fails, the
    // disk full, would still rename the cut file into place.)
    const bool written = ended && m_file->flush() && m_file->commit();
    if (!written && m_failure.isEmpty())
        m_failure = m_file->errorString();
    m_file.reset();
    return written;
}

float ReportPage::calculateHeightOfTextFromWidth(const QString& text, float fontSize, float width)
{
    if (text.isEmpty())
        return fontSize;
    const QFontMetricsF metrics(ReportFonts::systemFont(fontSize));
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, std::numeric_limits<qreal>::max() / 4),
                                               Qt::TextWordWrap, text);
    const float height = float(bounds.height());
    return height > 0 ? height : fontSize;
}

float ReportPage::heightOfText(const QString& text, float fontSize, float width)
{
    if (!isOpen() || text.isEmpty() || !LaidOutText::canLayOut(text, Qt::AlignLeft, Qt::LeftToRight))
        return calculateHeightOfTextFromWidth(text, fontSize, width);
    const float height = float(m_measure->heightOfText(text, measuringFont(fontSize), width));
    return height > 0 ? height : fontSize;
}

qsizetype ReportPage::lengthWithin(const QString& text, float fontSize, float width, float height)
{
    if (!isOpen())
        return text.size();
    return m_measure->lengthWithin(text, measuringFont(fontSize), width, height);
}

int ReportPage::measuringFont(float fontSize)
{
    if (fontSize != m_measuringSize) {
        m_measuringSize = fontSize;
        m_measuringFont = fontIndex(ReportFonts::systemFont(fontSize));
    }
    return m_measuringFont;
}

QString ReportPage::reportDate()
{
    return MediumDateStyle::format(Clock::now());
}
