/*
 * Gathers rules and glyphs so that many reach the painter together, without changing what lies on
 * top. There are two batches, rules of one pen and glyphs of one font and colour, and each is
 * written out when its pen, font or colour changes or when something is about to overlap it. The
 * owner must call write() before the page or the painter ends, as nothing is written on
 * destruction.
 */
#include "reports/PendingInk.h"

#include <QPainter>

#include <algorithm>

namespace {

bool anyIntersects(const QList<QRectF>& areas, const QRectF& area)
{
    return std::any_of(areas.begin(), areas.end(), [&](const QRectF& a) { return a.intersects(area); });
}

} // namespace

PlacedGlyphs::PlacedGlyphs(const QGlyphRun& run)
    : font(run.rawFont())
    , glyphs(run.glyphIndexes())
    , positions(run.positions())
    , flags(run.flags())
{
}

QGlyphRun PlacedGlyphs::glyphRun() const
{
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setFlags(flags);
    return run;
}

void PendingInk::addRule(const QLineF& line, const QPen& pen)
{
    // The whole batch is drawn with m_pen, so the held rules go out before it is replaced.
    if (pen != m_pen)
        writeRules();
    m_pen = pen;
    const qreal reach = pen.widthF() / 2 + 1; // the pen's half width and a pixel of smoothing
    // A level rule's own rectangle has no height, and QRectF::intersects answers false for such a
    // one. With a pen of 1 the reach is 1.5, so a rule at y 100 covers 98.5 to 101.5.
    const QRectF area = QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    if (anyIntersects(m_glyphAreas, area))
        writeGlyphs();
    m_rules.append(line);
    m_ruleAreas.append(area);
}

void PendingInk::addGlyphs(const PlacedGlyphs& glyphs, const QPointF& origin, const QColor& colour, const QRectF& area)
{
    if (glyphs.font != m_font || colour != m_colour) {
        writeGlyphs();
        m_font = glyphs.font;
        m_colour = colour;
    }
    // Further runs of the same text skip the check: a rule added across this area in between would
    // have written the glyphs and emptied the list.
    if (m_glyphAreas.isEmpty() || m_glyphAreas.last() != area) {
        if (anyIntersects(m_ruleAreas, area))
            writeRules();
        m_glyphAreas.append(area);
    }
    m_glyphs.append(glyphs.glyphs);
    // The sum QPainter::drawGlyphRun makes of a run drawn from `origin`.
    for (const QPointF& position : glyphs.positions)
        m_positions.append(origin + position);
}

void PendingInk::writeUnder(const QRectF& area)
{
    if (anyIntersects(m_ruleAreas, area))
        writeRules();
    if (anyIntersects(m_glyphAreas, area))
        writeGlyphs();
}

void PendingInk::write()
{
    writeRules();
    writeGlyphs();
}

void PendingInk::writeRules()
{
    if (m_rules.isEmpty())
        return;
    m_painter.setPen(m_pen);
    for (const QLineF& line : m_rules) // one stroke each, as drawn: no two merge into one path
        m_painter.drawLine(line);
    m_rules.clear();
    m_ruleAreas.clear();
}

void PendingInk::writeGlyphs()
{
    if (m_glyphs.isEmpty())
        return;
    {
        QGlyphRun run;
        run.setRawFont(m_font);
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_positions);
        m_painter.setPen(m_colour);
        // Drawn from the zero point, because addGlyphs() has already added each text's origin to
        // its positions.
        m_painter.drawGlyphRun(QPointF(0, 0), run);
    } // the run let go of the lists: cleared, they keep their room for the next text
    m_glyphs.clear();
    m_positions.clear();
    m_glyphAreas.clear();
}
