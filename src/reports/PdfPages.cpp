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

PdfPages::PdfPages(QIODevice* device)
{
    m_writer = std::make_unique<QPdfWriter>(device);
    m_writer->setResolution(72);
    m_writer->setPageSize(QPageSize(QSizeF(PageSketch::kWidth, PageSketch::kHeight), QPageSize::Point, QString(),
                                    QPageSize::ExactMatch));
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    m_writer->setCreator(QString());
    m_writer->setTitle(QString());

    auto painter = std::make_unique<QPainter>();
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
    for (const PageMark& mark : page.marks) {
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
            image(mark, page.images.at(mark.image));
            break;
        }
    }
}

void PdfPages::newPage()
{
    if (!m_painter)
        return;
    m_ink->write();
    m_writer->newPage();
}

bool PdfPages::end()
{
    if (!m_painter)
        return false;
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

qreal PdfPages::widthOfText(const QString& text, int font)
{
    // A text being fitted is measured in one font several times running (the
    // size it is tried in, then as it is placed): the same string answers
    // at once, without hashing it.
    if (font == m_lastMeasured.font && text.constData() == m_lastMeasured.text.constData()
        && text.size() == m_lastMeasured.text.size())
        return m_lastWidth;
    m_lastMeasured = {text, font};
    m_lastWidth = measuredWidth(text, font);
    return m_lastWidth;
}

qreal PdfPages::measuredWidth(const QString& text, int font)
{
    WidthKey key{text, font};
    const auto known = m_widths.constFind(key);
    if (known != m_widths.constEnd())
        return *known;
    if (m_widths.size() >= kWidthsPerGeneration)
        m_olderWidths = std::exchange(m_widths, {});
    const auto older = m_olderWidths.constFind(key);
    const qreal width = older != m_olderWidths.constEnd() ? *older
                                                           : QFontMetricsF(m_fontsUsed.at(font)).horizontalAdvance(text);
    m_widths.insert(std::move(key), width);
    return width;
}

qreal PdfPages::heightOfText(const QString& text, int font, qreal width)
{
    return laidOut(text, font, width).height();
}

void PdfPages::useFonts(const QList<QFont>& fonts)
{
    if (!m_painter)
        return;
    for (qsizetype i = m_fonts.size(); i < fonts.size(); ++i) {
        m_painter->setFont(fonts.at(i));
        m_fonts.append(fonts.at(i));
        m_fontsUsed.append(m_painter->font());
    }
}

const LaidOutText& PdfPages::laidOut(const QString& text, int font, qreal width)
{
    WidthKey line{text, font};
    const auto oneLine = m_lines.constFind(line);
    if (oneLine != m_lines.constEnd() && oneLine->holdsAt(width))
        return *oneLine;
    if (oneLine == m_lines.constEnd()) {
        auto older = m_olderLines.find(line);
        if (older != m_olderLines.end() && older->holdsAt(width))
            return keptOnOneLine(std::move(line), std::move(*older));
    }

    LayoutKey key{text, font, width};
    const auto known = m_layouts.constFind(key);
    if (known != m_layouts.constEnd())
        return *known;
    if (m_layouts.size() >= kLayoutsPerGeneration)
        m_olderLayouts = std::exchange(m_layouts, {});
    auto older = m_olderLayouts.find(key);
    if (older != m_olderLayouts.end())
        return *m_layouts.emplace(std::move(key), std::move(*older));
    LaidOutText laidOut(text, m_fontsUsed.at(font), width);
    if (laidOut.holdsAt(width))
        return keptOnOneLine(std::move(line), std::move(laidOut));
    return *m_layouts.emplace(std::move(key), std::move(laidOut));
}

const LaidOutText& PdfPages::keptOnOneLine(WidthKey key, LaidOutText laidOut)
{
    if (m_lines.size() >= kLinesPerGeneration)
        m_olderLines = std::exchange(m_lines, {});
    return *m_lines.insert(std::move(key), std::move(laidOut));
}
