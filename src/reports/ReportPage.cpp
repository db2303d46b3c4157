#include "reports/ReportPage.h"

#include <QSaveFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <limits>
#include <malloc.h>

#include "reports/ReportArt.h"
#include "services/MediumDateStyle.h"
#include "store/Clock.h"
#include "textfit/TextFit.h"

namespace {

QColor grey(int level)
{
    return QColor(level, level, level);
}

// The PDF writer compresses each page with buffers of about a megabyte that
// it makes and frees for every page. By default the C library hands such
// memory back to the system at once and takes it again for the next page,
// which costs more than drawing the page. Large blocks are kept for reuse
// instead, once per process.
void keepLargeBlocksForReuse()
{
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(once);
}

} // namespace

ReportPage::ReportPage(const QString& path, ImageSource images)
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

    keepLargeBlocksForReuse();
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(72);
    m_writer->setPageSize(QPageSize(QSizeF(kWidth, kHeight), QPageSize::Point, QString(), QPageSize::ExactMatch));
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    m_writer->setCreator(QString());
    m_writer->setTitle(QString());

    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_writer.get())) {
        m_failure = QStringLiteral("The PDF document could not be started.");
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    m_painter = std::move(painter);
    m_ink = std::make_unique<PendingInk>(*m_painter);
    m_pageCount = 1;
}

ReportPage::~ReportPage()
{
    finish();
}

void ReportPage::newPage()
{
    if (!m_painter)
        return;
    m_ink->write();
    m_writer->newPage();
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

void ReportPage::text(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment align)
{
    if (!m_painter || text.isEmpty())
        return;
    if (LaidOutText::canLayOut(text, align, m_painter->layoutDirection())) {
        laidOut(text, fontIndex(font), rect.width()).draw(*m_ink, *m_painter, rect, align, grey(m_fillGrey));
        return;
    }
    // The text (a glyph may overhang its box a little) goes over what was drawn before it.
    m_ink->writeUnder(rect.adjusted(-4, -4, 4, 4));
    m_painter->setPen(grey(m_fillGrey));
    m_painter->setFont(font);
    m_painter->drawText(rect, int(align | Qt::AlignTop) | Qt::TextWordWrap, text);
}

void ReportPage::figure(const QRectF& box, const QString& figure, const QFont& font, Qt::Alignment align)
{
    // Half a point to spare, so the line is never broken at its sign.
    constexpr qreal kSpare = 0.5;
    constexpr int kSmallestSize = 6;
    const auto onThePage = [this](const QFont& f, const QString& t) { return widthOfText(t, f); };
    const TextFit fitted = TextFit::figure(font, figure, box.width() - kSpare, kSmallestSize, onThePage);
    text(box, fitted.text, fitted.font, align);
}

qreal ReportPage::widthOfText(const QString& text, const QFont& font)
{
    if (!m_painter)
        return QFontMetricsF(font).horizontalAdvance(text);
    return QFontMetricsF(m_fontsUsed.at(fontIndex(font))).horizontalAdvance(text);
}

int ReportPage::fontIndex(const QFont& font)
{
    const qsizetype known = m_fonts.indexOf(font);
    if (known >= 0)
        return int(known);
    m_painter->setFont(font);
    m_fonts.append(font);
    m_fontsUsed.append(m_painter->font());
    return int(m_fonts.size() - 1);
}

const LaidOutText& ReportPage::laidOut(const QString& text, int font, qreal width)
{
    LayoutKey key{text, font, width};
    auto known = m_layouts.constFind(key);
    if (known != m_layouts.constEnd())
        return *known;
    return *m_layouts.emplace(std::move(key), text, m_fontsUsed.at(font), width);
}

void ReportPage::rule(qreal x1, qreal y1, qreal x2, qreal y2)
{
    if (m_painter)
        m_ink->addRule(QLineF(x1, y1, x2, y2), QPen(grey(m_strokeGrey), m_lineWidth, Qt::SolidLine, Qt::FlatCap));
}

void ReportPage::fillRect(const QRectF& rect, int level)
{
    if (!m_painter)
        return;
    m_ink->writeUnder(rect);
    m_painter->fillRect(rect, grey(level));
}

void ReportPage::image(const QString& name, const QRectF& rect)
{
    if (!m_painter || name.isEmpty())
        return;
    m_ink->writeUnder(rect);
    if (ReportArt::paint(name, *m_painter, rect))
        return;
    if (!m_images)
        return;
    const QImage picture = m_images(name);
    if (!picture.isNull())
        m_painter->drawImage(rect, picture);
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
    if (!m_painter)
        return false;
    m_ink->write();
    m_ink.reset();
    const bool ended = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    // Without the rename the scratch file goes and the last report stays.
    // (The flush is checked on its own: a commit whose last flush fails, the
    // disk full, would still rename the cut file into place.)
    const bool written = ended && m_file->flush() && m_file->commit();
    if (!written)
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
    if (!m_painter || text.isEmpty() || !LaidOutText::canLayOut(text, Qt::AlignLeft, Qt::LeftToRight))
        return calculateHeightOfTextFromWidth(text, fontSize, width);
    const float height = float(laidOut(text, fontIndex(ReportFonts::systemFont(fontSize)), width).height());
    return height > 0 ? height : fontSize;
}

QString ReportPage::reportDate()
{
    return MediumDateStyle::format(Clock::now());
}
