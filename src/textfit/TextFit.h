#pragma once

#include <QFont>
#include <QString>

#include <functional>

class QFontMetrics;

// A text on one line of a fixed width that should show whole where it can:
// in its face when it fits, otherwise in the face shrunk a pixel at a time
// down to a smallest size, and elided with "…" at that size when it still
// does not fit. Dates in narrow columns, bar titles between buttons and every
// money figure go through here: this is the one rule by which a text is made
// to fit its box. It needs only fonts, so the report pages (drawn without a
// screen) fit their figures by it as the kit's labels do.
class TextFit
{
public:
    // The width of a text in a font as whoever draws it measures it; by
    // default the screen's font metrics.
    using Measure = std::function<qreal(const QFont&, const QString&)>;

    static TextFit fit(const QFont& font, const QString& text, qreal width, int smallestPixels,
                       const Measure& measure = {});
    // A text that ends in a money figure (from `figureStart` on; 0 when the
    // text is the figure alone). The figure is never elided, since a cut
    // figure reads as another amount: below the smallest size only what
    // precedes it is elided, and a figure that is still wider than the box
    // goes on shrinking until it fits.
    static TextFit figure(const QFont& font, const QString& text, qreal width, int smallestPixels,
                          const Measure& measure = {}, qsizetype figureStart = 0);

    // The beginning of `text` that a line `width` wide could show: no glyph
    // that is drawn is narrower than a pixel. Never half a surrogate pair.
    static QString drawable(const QString& text, int width);
    // `text` elided at its right end to fit `width`.
    static QString elided(const QFontMetrics& metrics, const QString& text, int width);

    QFont font;
    QString text;
};
