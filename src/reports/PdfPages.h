#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

#include "reports/LaidOutText.h"
#include "reports/PageSketch.h"

class QIODevice;
class QPainter;
class QPdfWriter;

// A PDF document of report pages (620 x 877 points, 72 dpi, no margins, no
// document information) written to a device, and the measures of its texts.
// It draws what a page's sketch holds, mark for mark, and measures texts in
// the fonts as its painter holds them, so a text measured on one document
// wraps the same when another draws it. Used on one thread at a time.
class PdfPages
{
public:
    // Begins page 1 on `device`, which must stay open until end().
    explicit PdfPages(QIODevice* device);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    bool isOpen() const { return m_painter != nullptr; }

    void draw(const PageSketch& page);
    void newPage();
    // Ends the document; false when it could not be written whole.
    bool end();

    // The width of `text` on one line, and its height wrapped to `width`,
    // in the font `font` of the fonts given so far.
    qreal widthOfText(const QString& text, int font);
    qreal heightOfText(const QString& text, int font, qreal width);
    // Takes the fonts of `fonts` that it has not yet (a drawer's fonts only grow).
    void useFonts(const QList<QFont>& fonts);

private:
    // A text laid out in one of the page's fonts at one width.
    struct LayoutKey
    {
        QString text;
        int font;
        qreal width;
        bool operator==(const LayoutKey&) const = default;
        friend size_t qHash(const LayoutKey& key, size_t seed = 0) { return qHashMulti(seed, key.text, key.font, key.width); }
    };

    // A text measured on one line in one of the page's fonts.
    struct WidthKey
    {
        QString text;
        int font;
        bool operator==(const WidthKey&) const = default;
        friend size_t qHash(const WidthKey& key, size_t seed = 0) { return qHashMulti(seed, key.text, key.font); }
    };

    void text(const PageMark& mark);
    void rule(const PageMark& mark);
    void fillRect(const PageMark& mark);
    void image(const PageMark& mark, const QImage& picture);
    // The layout of `text`, good until the next text is laid out.
    const LaidOutText& laidOut(const QString& text, int font, qreal width);
    qreal measuredWidth(const QString& text, int font);
    // Keeps a layout of one line in the generation in use.
    const LaidOutText& keptOnOneLine(WidthKey key, LaidOutText laidOut);

    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PendingInk> m_ink; // texts and rules not yet written
    // A report repeats its dates, names and amounts on thousands of rows, and
    // a budget's come back with every budget after it: a text is laid out
    // once and drawn from here while it keeps coming back. The texts of two
    // generations are kept: one in use, and the one before, whose texts are
    // taken over as they come back and let go with the rest when the
    // generation in use is full, so a long report keeps the texts it repeats
    // without all it has ever drawn.
    static constexpr qsizetype kLayoutsPerGeneration = 2048;
    QHash<LayoutKey, LaidOutText> m_layouts;
    QHash<LayoutKey, LaidOutText> m_olderLayouts;
    // The texts laid out on one line, by text and font alone: a name or a
    // figure beside another gets a box as wide as the other leaves it, a
    // little different on every row, and lays out the same in each that
    // holds its line. Kept in generations as the layouts are, larger ones:
    // a line is small, and a long report's figures, each new, would
    // otherwise push out the dates and names it repeats.
    static constexpr qsizetype kLinesPerGeneration = 4096;
    QHash<WidthKey, LaidOutText> m_lines;
    QHash<WidthKey, LaidOutText> m_olderLines;
    // The widths of the texts fitted to their boxes, kept the same way: a
    // figure or a name is measured at each size it is tried in, and again as
    // it is placed, and the same dates, payees and amounts come back on many
    // rows; shaping a text is the dearest part of measuring it.
    static constexpr qsizetype kWidthsPerGeneration = 8192;
    QHash<WidthKey, qreal> m_widths;
    QHash<WidthKey, qreal> m_olderWidths;
    WidthKey m_lastMeasured{QString(), -1};
    qreal m_lastWidth = 0;
    QList<QFont> m_fonts;     // as the drawer gave them
    QList<QFont> m_fontsUsed; // the same, as the painter holds them
};
