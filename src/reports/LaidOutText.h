#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <limits>
#include <optional>

#include "reports/PendingInk.h"

class QColor;
class QFont;
class QPainter;

// A text laid out once, line for line as QPainter::drawText lays out a
// word-wrapped text from the top of a box, so that a report can measure it
// and draw it again and again without shaping it or breaking it into lines
// each time. What it draws is what drawText(box, align | Qt::AlignTop |
// Qt::TextWordWrap, text) draws, glyph for glyph, clip included.
class LaidOutText
{
public:
    // `font` as the painter holds it (resolved for its device), the lines
    // wrapped to `width`.
    LaidOutText(const QString& text, const QFont& font, qreal width);

    // False where drawText reads a text specially (length variants, justified
    // lines, right-to-left painting): the caller leaves those to drawText.
    static bool canLayOut(const QString& text, Qt::Alignment align, Qt::LayoutDirection direction);

    // The height of every line: QFontMetricsF::boundingRect's for the width.
    qreal height() const;
    // How many characters of the text its lines that end within `height`
    // hold: where a text too tall for its room is cut, so that the rest goes
    // on from the start of a line (0 when not even the first line fits).
    qsizetype lengthWithin(qreal height) const;

    // Whether laying the text out at `width` would give these very lines:
    // so for a text on one line at any width with room for the whole line
    // and what its last glyph may overhang, as nothing then breaks it.
    bool holdsAt(qreal width) const { return width >= m_holdsFrom; }

    // The advance of a text laid out on one line; none for a text of several
    // lines. QFontMetricsF measures the same for a text that readsAsWritten.
    std::optional<qreal> oneLineAdvance() const;
    // False for a text with characters that drawText reads otherwise than
    // the font's metrics do: a tab or carriage return drawn as a blank, a
    // line feed, length variants.
    static bool readsAsWritten(const QString& text);

    // Draws it in `colour` as drawText would in `box`, whose width is the one
    // laid out: held in `ink` with the glyphs around it, or at once on
    // `painter` where drawText would clip it.
    void draw(PendingInk& ink, QPainter& painter, const QRectF& box, Qt::Alignment align, const QColor& colour) const;

private:
    // The lines drawText would draw in a box, where, and whether it clips them.
    struct Placement
    {
        int lines = 0;
        QRectF bounds;
        bool clipped = false;
    };

    // A laid-out line: its glyphs placed from the top left of the text, its
    // bottom below that top, its widths without and with trailing blanks and
    // where it ends in the text.
    struct Line
    {
        QList<PlacedGlyphs> glyphs;
        qreal bottom = 0;
        qreal naturalWidth = 0;
        qreal advance = 0;
        qsizetype end = 0;
    };

    Placement place(const QRectF& box, Qt::Alignment align) const;
    static QPointF originOf(const Line& line, const QRectF& box, Qt::Alignment align);

    QList<Line> m_lines;
    qreal m_overhang = 0; // what a last glyph may reach past its advance
    // The least width that holds the lines (kept beside them, not read from
    // them: it is asked of every text a report draws).
    qreal m_holdsFrom = std::numeric_limits<qreal>::infinity();
    bool m_decorated = false; // underlined, overlined or struck out
};
