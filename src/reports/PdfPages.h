#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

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
    // Whose pages the measures are for. A document that draws the texts it
    // measures lays each out on one line as it measures it, so that a text
    // is shaped once for both; one measured on for pages drawn elsewhere
    // keeps to the fonts' metrics, which cost less than a layout. A page
    // writer's document draws pages measured elsewhere and measures nothing:
    // it keeps only the layouts of the texts it draws, and fewer of them,
    // as each of several writers draws a share of the pages.
    enum class Measures { ForItsOwnPages, ForOthers, None };

    // Begins page 1 on `device`, which must stay open until end().
    explicit PdfPages(QIODevice* device, Measures measures = Measures::ForItsOwnPages);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    bool isOpen() const { return m_painter != nullptr; }

    void draw(const PageSketch& page);
    // One mark of a page whose fonts it has already (useFonts), its images in `images`.
    void draw(const PageMark& mark, const QList<QImage>& images);
    void newPage();
    // Ends the document; false when it could not be written whole.
    bool end();

    // The width of `text` on one line, and its height wrapped to `width`,
    // in the font `font` of the fonts given so far.
    qreal widthOfText(const QString& text, int font);
    qreal heightOfText(const QString& text, int font, qreal width);
    // How many characters of `text` wrapped to `width` stand on lines that
    // end within `height` (LaidOutText::lengthWithin).
    qsizetype lengthWithin(const QString& text, int font, qreal width, qreal height);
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
    // The layout of `text`, good until the next text is measured or laid out.
    const LaidOutText& laidOut(const QString& text, int font, qreal width);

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
    // What is known of a text in one of the page's fonts, by text and font
    // alone: its width, once measured, and its layout on one line, once
    // drawn on one. A figure or a name is measured at each size it is tried
    // in and then drawn; a name beside a figure gets a box as wide as the
    // figure leaves it, a little different on every row, and lays out the
    // same in each that holds its line; the same dates, payees and amounts
    // come back on many rows. Shaping a text is the dearest part of
    // measuring or laying it out, and looking one up the next: one table
    // answers both, and the text last asked for answers without hashing.
    // Kept in generations as the layouts are, larger ones: a long report's
    // figures, each new, would otherwise push out the dates and names it
    // repeats.
    struct KnownText
    {
        std::optional<qreal> width;
        std::optional<LaidOutText> line;
    };
    // A page writer's document (Measures::None) keeps a sixteenth as many:
    // it lays out only what it draws, a share of the pages in runs, and each
    // of four writers keeping a quarter as many as the measuring document
    // still took a 3,000-page report's peak to 130 MB, against 107 MB with a
    // sixteenth, at no cost of time.
    static constexpr qsizetype kTextsPerGeneration = 16384;
    static constexpr qsizetype kDrawnTextsPerGeneration = 1024;
    qsizetype m_textsPerGeneration;
    QHash<WidthKey, KnownText> m_texts;
    QHash<WidthKey, KnownText> m_olderTexts;
    WidthKey m_lastKey{QString(), -1};
    KnownText* m_last = nullptr; // m_texts' entry of m_lastKey
    KnownText& known(const QString& text, int font);
    Measures m_measures;
    QList<QFont> m_fonts;     // as the drawer gave them
    QList<QFont> m_fontsUsed; // the same, as the painter holds them
};
