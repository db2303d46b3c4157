#include "reports/LaidOutText.h"

#include <QColor>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// drawText's own reading of the characters: a carriage return and a tab are
// blanks (no tab stops without Qt::TextExpandTabs), a line feed breaks the line.
QString drawnForm(QString text)
{
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return text;
}

} // namespace

LaidOutText::LaidOutText(const QString& text, const QFont& font, qreal width)
    : m_decorated(font.underline() || font.overline() || font.strikeOut())
{
    QTextLayout layout(drawnForm(text), font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft); // the box aligns each line, not the layout
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    // Lines stand on whole points, one leading apart, as drawText places them.
    const QFontMetricsF metrics(font);
    const qreal leading = metrics.leading();
    // The line breaker counts a last glyph's overhang into the line: the
    // font's least right bearing, or a quarter of its height where that is
    // more, with a point to spare, bounds it for any glyph.
    m_overhang = qMax(-metrics.minRightBearing(), metrics.height() / 4) + 1;
    qreal bottom = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax<qreal>(0, width));
        const qreal top = std::ceil(bottom + leading);
        line.setPosition(QPointF(0, top));
        bottom = top + line.ascent() + line.descent();
    }
    layout.endLayout();

    m_lines.reserve(layout.lineCount());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QList<QGlyphRun> runs = line.glyphRuns();
        Line laidOut{{}, line.y() + line.ascent() + line.descent(), line.naturalTextWidth(), line.horizontalAdvance(),
                     line.textStart() + line.textLength()};
        laidOut.glyphs.reserve(runs.size());
        for (const QGlyphRun& run : runs)
            laidOut.glyphs.append(PlacedGlyphs(run));
        m_lines.append(std::move(laidOut));
    }
    if (m_lines.size() == 1)
        m_holdsFrom = m_lines.first().naturalWidth + m_overhang;
}

bool LaidOutText::canLayOut(const QString& text, Qt::Alignment align, Qt::LayoutDirection direction)
{
    return direction != Qt::RightToLeft && !(align & Qt::AlignJustify)
           && !text.contains(QChar(0x9c)); // separates length variants
}

qreal LaidOutText::height() const
{
    return m_lines.isEmpty() ? 0 : m_lines.last().bottom;
}

qsizetype LaidOutText::lengthWithin(qreal height) const
{
    qsizetype length = 0;
    for (const Line& line : m_lines) {
        if (line.bottom > height)
            break;
        length = line.end;
    }
    return length;
}

bool LaidOutText::readsAsWritten(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\r' || c == u'\t' || c == u'\n' || c == QChar(0x9c);
    });
}

std::optional<qreal> LaidOutText::oneLineAdvance() const
{
    if (m_lines.size() != 1)
        return std::nullopt;
    return m_lines.first().advance;
}

LaidOutText::Placement LaidOutText::place(const QRectF& box, Qt::Alignment align) const
{
    // drawText lays out no line below the one that reaches the box's bottom.
    Placement placement;
    qreal width = 0;
    qreal height = 0;
    while (placement.lines < m_lines.size()) {
        const Line& line = m_lines.at(placement.lines++);
        width = qMax(width, line.naturalWidth);
        height = line.bottom;
        if (height >= box.height())
            break;
    }
    qreal left = 0;
    if (align & Qt::AlignRight)
        left = box.width() - width;
    else if (align & Qt::AlignHCenter)
        left = (box.width() - width) / 2;
    placement.bounds = QRectF(box.x() + left, box.y(), width, height);
    placement.clipped = !box.contains(placement.bounds);
    return placement;
}

QPointF LaidOutText::originOf(const Line& line, const QRectF& box, Qt::Alignment align)
{
    qreal x = 0;
    if (align & Qt::AlignRight)
        x = box.width() - line.advance;
    else if (align & Qt::AlignHCenter)
        x = (box.width() - line.advance) / 2;
    return QPointF(box.x() + x, box.y());
}

void LaidOutText::draw(PendingInk& ink, QPainter& painter, const QRectF& box, Qt::Alignment align,
                       const QColor& colour) const
{
    // How far a glyph's ink may reach past its line (an accent, an overhang).
    constexpr qreal kOverhang = 4;
    const Placement placement = place(box, align);
    if (placement.clipped || m_decorated) {
        ink.writeUnder(box.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang));
        painter.save();
        painter.setPen(colour);
        if (placement.clipped)
            painter.setClipRect(box, Qt::IntersectClip);
        for (int i = 0; i < placement.lines; ++i) {
            const Line& line = m_lines.at(i);
            for (const PlacedGlyphs& glyphs : line.glyphs)
                painter.drawGlyphRun(originOf(line, box, align), glyphs.glyphRun());
        }
        painter.restore();
        return;
    }
    QRectF area;
    for (int i = 0; i < placement.lines; ++i) {
        const Line& line = m_lines.at(i);
        const QPointF origin = originOf(line, box, align);
        area |= QRectF(origin.x(), origin.y(), qMax(line.advance, line.naturalWidth), line.bottom);
    }
    area.adjust(-kOverhang, -kOverhang, kOverhang, kOverhang);
    for (int i = 0; i < placement.lines; ++i) {
        const Line& line = m_lines.at(i);
        for (const PlacedGlyphs& glyphs : line.glyphs)
            ink.addGlyphs(glyphs, originOf(line, box, align), colour, area);
    }
}
