/*
 * Writes report pages to a PDF through one painter and remembers how their texts measure and lay
 * out. Marks refer to fonts by index, so useFonts() must have taken a font before a text in it is
 * measured or drawn. Rules and most texts pass into PendingInk, while fills, pictures and the
 * remaining texts go straight to the painter once the ink under them is written. Measuring and
 * drawing share the same caches, so a text measured first is usually drawn from the layout already
 * made. After end() the document takes no more marks.
 */
#include "reports/PdfPages.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <utility>

namespace {

QColor grey(int level)
{
    return QColor(level, level, level);
}

} // namespace

PdfPages::PdfPages(QIODevice* device, Measures measures)
    : m_textsPerGeneration(measures == Measures::None ? kDrawnTextsPerGeneration : kTextsPerGeneration)
    , m_measures(measures)
{
    m_writer = std::make_unique<QPdfWriter>(device);
    // At 72 dpi one painter unit is one point, so the marks' coordinates serve as they are.
    // Resolution, page size and margins are set before the painter begins, as that starts page 1.
    m_writer->setResolution(72);
    m_writer->setPageSize(QPageSize(QSizeF(PageSketch::kWidth, PageSketch::kHeight), QPageSize::Point, QString(),
                                    QPageSize::ExactMatch));
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    m_writer->setCreator(QString());
    m_writer->setTitle(QString());

    auto painter = std::make_unique<QPainter>();
    // On failure m_painter stays null: isOpen() answers false, and drawing, newPage() and end() do
    // nothing.
    if (!painter->begin(m_writer.get()))
        return;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    m_painter = std::move(painter);
    m_ink = std::make_unique<PendingInk>(*m_painter);
}

PdfPages::~PdfPages()
{
    end();
}

void PdfPages::draw(const PageSketch& page)
{
    if (!m_painter)
        return;
    useFonts(page.fonts);
    for (const PageMark& mark : page.marks)
        draw(mark, page.images);
}

void PdfPages::draw(const PageMark& mark, const QList<QImage>& images)
{
    if (!m_painter)
        return;
    switch (mark.kind) {
    case PageMark::Kind::Text:
        text(mark);
        break;
    case PageMark::Kind::Rule:
        rule(mark);
        break;
    case PageMark::Kind::Rect:
        fillRect(mark);
        break;
    case PageMark::Kind::Image:
        image(mark, images.at(mark.image));
        break;
    }
}

void PdfPages::newPage()
{
    if (!m_painter)
        return;
    // Held ink belongs to the page being left; written later it would land on the next one.
    m_ink->write();
    m_writer->newPage();
}

bool PdfPages::end()
{
    if (!m_painter)
        return false;
    // The order matters: the ink draws through the painter and the painter on the writer, so each
    // is finished before what it needs goes. A second call, such as the destructor's after an
    // explicit end(), finds no painter and returns false.
    m_ink->write();
    m_ink.reset();
    const bool ended = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    return ended;
}

void PdfPages::text(const PageMark& mark)
{
    if (LaidOutText::canLayOut(mark.text, mark.align, m_painter->layoutDirection())) {
        laidOut(mark.text, mark.font, mark.rect.width()).draw(*m_ink, *m_painter, mark.rect, mark.align, grey(mark.grey));
        return;
    }
    // The text (a glyph may overhang its box a little) goes over what was drawn before it.
    m_ink->writeUnder(mark.rect.adjusted(-4, -4, 4, 4));
    m_painter->setPen(grey(mark.grey));
    m_painter->setFont(m_fonts.at(mark.font));
    m_painter->drawText(mark.rect, int(mark.align | Qt::AlignTop) | Qt::TextWordWrap, mark.text);
}

void PdfPages::rule(const PageMark& mark)
{
    m_ink->addRule(mark.line, QPen(grey(mark.grey), mark.width, Qt::SolidLine, Qt::FlatCap));
}

void PdfPages::fillRect(const PageMark& mark)
{
    m_ink->writeUnder(mark.rect);
    m_painter->fillRect(mark.rect, grey(mark.grey));
}

void PdfPages::image(const PageMark& mark, const QImage& picture)
{
    m_ink->writeUnder(mark.rect);
    m_painter->drawImage(mark.rect, picture);
}

PdfPages::KnownText& PdfPages::known(const QString& text, int font)
{
    // The key holds the last text's characters, so no other text can take
    // their place meanwhile.
    if (m_last && font == m_lastKey.font && text.constData() == m_lastKey.text.constData()
        && text.size() == m_lastKey.text.size())
        return *m_last;
    WidthKey key{text, font};
    auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        // With 1024 texts to a generation, the 1025th new one makes the full table the older one
        // and drops the table before it. The search below comes after that, so a text held just in
        // the dropped table starts again empty. Otherwise its entry is moved across with whatever
        // is known of it.
        if (m_texts.size() >= m_textsPerGeneration)
            m_olderTexts = std::exchange(m_texts, {});
        const auto older = m_olderTexts.find(key);
        found = m_texts.insert(key, older != m_olderTexts.end() ? std::move(*older) : KnownText());
    }
    m_lastKey = std::move(key);
    m_last = &*found; // an entry stays where it is until the next insert, which sets this anew
    return *m_last;
}

qreal PdfPages::widthOfText(const QString& text, int font)
{
    KnownText& known = this->known(text, font);
    // A document that draws its own pages takes the width from a one-line layout and keeps that
    // layout for laidOut() to draw from. If the text gives no single line, or the measures are for
    // others, the font metrics below answer instead.
    if (!known.width && m_measures == Measures::ForItsOwnPages && LaidOutText::readsAsWritten(text)) {
        if (!known.line) {
            // Wider than any page: a text that still takes two lines is measured by the metrics.
            constexpr qreal kOnOneLine = 1e6;
            LaidOutText line(text, m_fontsUsed.at(font), kOnOneLine);
            if (line.oneLineAdvance())
                known.line = std::move(line);
        }
        if (known.line)
            known.width = known.line->oneLineAdvance();
    }
    if (!known.width)
        known.width = QFontMetricsF(m_fontsUsed.at(font)).horizontalAdvance(text);
    return *known.width;
}

qreal PdfPages::heightOfText(const QString& text, int font, qreal width)
{
    return laidOut(text, font, width).height();
}

qsizetype PdfPages::lengthWithin(const QString& text, int font, qreal width, qreal height)
{
    return laidOut(text, font, width).lengthWithin(height);
}

void PdfPages::useFonts(const QList<QFont>& fonts)
{
    if (!m_painter)
        return;
    // Fonts are matched by position alone: the first m_fonts.size() entries are taken to be the
    // ones already held. Each new font is read back from the painter, which resolves it for its
    // device, so that texts are measured as they will be drawn.
    for (qsizetype i = m_fonts.size(); i < fonts.size(); ++i) {
        m_painter->setFont(fonts.at(i));
        m_fonts.append(fonts.at(i));
        m_fontsUsed.append(m_painter->font());
    }
}

// Searches from the most general answer to the dearest: the text's one-line layout, which serves
// each width it holds at, then a layout at exactly this width, then the older generation, and last
// a new layout. The reference points into a cache that the next call may change.
const LaidOutText& PdfPages::laidOut(const QString& text, int font, qreal width)
{
    KnownText& known = this->known(text, font);
    if (known.line && known.line->holdsAt(width))
        return *known.line;

    LayoutKey key{text, font, width};
    const auto laidOutBefore = m_layouts.constFind(key);
    if (laidOutBefore != m_layouts.constEnd())
        return *laidOutBefore;
    if (m_layouts.size() >= kLayoutsPerGeneration)
        m_olderLayouts = std::exchange(m_layouts, {});
    auto older = m_olderLayouts.find(key);
    if (older != m_olderLayouts.end())
        return *m_layouts.emplace(std::move(key), std::move(*older));
    LaidOutText laidOut(text, m_fontsUsed.at(font), width);
    // Kept with the text and not under its width, so that a slightly different box can use it
    // again.
    if (laidOut.holdsAt(width))
        return known.line.emplace(std::move(laidOut));
    return *m_layouts.emplace(std::move(key), std::move(laidOut));
}
