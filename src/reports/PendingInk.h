#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QRectF>

class QPainter;

// Glyphs of one font, placed from the top left of the text they belong to:
// what a QGlyphRun of a laid-out line holds, kept plain so that drawing it
// again copies no more than the glyphs.
struct PlacedGlyphs
{
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QGlyphRun::GlyphRunFlags flags;

    explicit PlacedGlyphs(const QGlyphRun& run);
    QGlyphRun glyphRun() const;
};

// The rules and texts a report page has drawn but not yet handed to the PDF
// writer. The writer wraps every text it is given in a state of its own
// (colour, font, text object) and writes the pen again whenever it changes,
// and a report of thousands of rows alternates texts and rules on each of
// them. Held here, the rules of one pen go out one after another, and the
// glyphs of one font and colour go out as one text, each glyph at the place
// it had. Held rules and held glyphs never overlap: whatever is drawn over
// one of them writes it first, so what lies on top stays on top.
class PendingInk
{
public:
    explicit PendingInk(QPainter& painter) : m_painter(painter) {}

    void addRule(const QLineF& line, const QPen& pen);
    // `glyphs` drawn from `origin` in `colour`, without decorations; `area`
    // holds their ink (the runs of one text share it).
    void addGlyphs(const PlacedGlyphs& glyphs, const QPointF& origin, const QColor& colour, const QRectF& area);
    // Before anything else is drawn over `area`, writes what is held under it.
    void writeUnder(const QRectF& area);
    // Writes everything held (at the end of a page).
    void write();

private:
    void writeRules();
    void writeGlyphs();

    QPainter& m_painter;

    QPen m_pen;
    QList<QLineF> m_rules;
    QList<QRectF> m_ruleAreas;

    QRawFont m_font;
    QColor m_colour;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
    QList<QRectF> m_glyphAreas;
};
