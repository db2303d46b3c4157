#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

#include "reports/PageSketch.h"
#include "reports/ReportFonts.h"
#include "reports/ReportKind.h"

class PageWriters;
class PdfPages;
class QBuffer;
class QSaveFile;

// The frame every report draws on: a PDF of pages 620 x 877 points (origin top
// left, 72 dpi, no margins, no document information), with the greys, the
// word-wrapped text, rules and images of the reports, the page count and the
// page break at y >= 800. The drawers keep their own cursor and ask the frame
// to break when they reach a test point; the frame never moves a block.
// With several writers each page is kept as a sketch of what was drawn on
// it, the sketches are written by PageWriters while the drawer goes on, and
// texts are measured on a document of the same fonts that is never drawn on;
// with one, each mark is drawn on the document itself as it is made, on this
// thread, and the texts are measured there.
class ReportPage
{
public:
    static constexpr int kWidth = PageSketch::kWidth;
    static constexpr int kHeight = PageSketch::kHeight;
    static constexpr int kLeft = 40;
    static constexpr int kRight = 590;
    static constexpr int kBreakAt = 800;  // a test point at or below this starts a page
    static constexpr int kTopOfPage = 28; // where a new page's cursor restarts
    // The lowest a row's text reaches on its page: what a row has below it
    // goes on on the next page (WrappedColumns).
    static constexpr int kFoot = 867;

    // The greys of the reports, out of 255.
    static constexpr int kTitleGrey = 60;
    static constexpr int kHeaderGrey = 128;
    static constexpr int kSummaryGrey = 88;
    static constexpr int kRowGrey = 100;
    static constexpr int kRuleGrey = 144;
    static constexpr int kBandGrey = 218;

    // Images other than the reports' own, by name (the art catalogue's).
    using ImageSource = std::function<QImage(const QString& name)>;

    // Opens the document for `path` and begins page 1; finish() puts it in
    // place of a file of that name. When the file cannot be written isOpen()
    // is false and every drawing call does nothing. `writers` threads write
    // the pages (0: as many as the cores this program may use, up to four);
    // one draws them on this thread instead.
    explicit ReportPage(const QString& path, ImageSource images = {}, int writers = 0);
    ~ReportPage();
    ReportPage(const ReportPage&) = delete;
    ReportPage& operator=(const ReportPage&) = delete;

    bool isOpen() const { return m_measure != nullptr; }
    int pageCount() const { return m_pageCount; }

    // A new page: the count grows, rules turn grey 144.
    void newPage();
    // The common test point: at y >= 800 a new page begins and y becomes 28.
    bool breakIfPast(int& y);
    bool breakIfPast(double& y);

    int fillGrey() const { return m_fillGrey; }
    void setFillGrey(int grey) { m_fillGrey = grey; }
    void setStrokeGrey(int grey) { m_strokeGrey = grey; }
    void setLineWidth(qreal width) { m_lineWidth = width; }

    // Word-wrapped text in the fill grey; an empty text draws nothing.
    void text(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft);
    // The least size a text on the page is shrunk to, a name or a figure:
    // below it a text cannot be read on paper.
    static constexpr int kReadableSize = 8;
    // The least room between a figure and a text beside it.
    static constexpr qreal kGapBesideFigure = 5;

    // A figure on one line in its box, laid out before the texts beside it:
    // where it is wider than the box, its size steps down until it fits, but
    // never below kReadableSize; a figure still too wide then shows whole
    // past the box's end (its right, or its left when aligned right). Returns
    // the span its text takes, so that what stands beside it takes the room left.
    QRectF figure(const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft);
    // The width figure() gives `text` in a box `width` wide.
    qreal figureWidth(const QString& text, const QFont& font, qreal width);
    // A name on one line of its box: smaller down to a least size where it is
    // wider than the box, then elided with "…", never wrapped onto a line
    // the box has no room for. A box of no width draws nothing.
    void line(const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft);
    // The width of `text` on one line, as the page draws it.
    qreal widthOfText(const QString& text, const QFont& font);
    // A line in the stroke grey and line width.
    void rule(qreal x1, qreal y1, qreal x2, qreal y2);
    void fillRect(const QRectF& rect, int grey);
    // A named image scaled into `rect`; a name nobody draws leaves it empty.
    void image(const QString& name, const QRectF& rect);

    // The head of page 1 of a report of `kind`, in `size` but for its title:
    // the title ("Helvetica-Bold" 34, grey 60, centred); for every kind but
    // bills, "Report Date:", today and "Generated by Zentrova" (grey 128) and
    // the 4-point rule under them; for transactions and cash flow,
    // `rangeText` centred under the rule (nothing when empty).
    void drawHead(ReportKind kind, int size, const QString& rangeText = {});

    // Ends the document and puts the file in place whole. False when it could
    // not be written: the file of that name is then as it was before.
    bool finish();
    // Why the file could not be written (as the system put it), or empty.
    QString failure() const { return m_failure; }

    // The height of `text` wrapped to `width` in the measuring face at
    // `fontSize`; an empty text measures as the font size itself.
    static float calculateHeightOfTextFromWidth(const QString& text, float fontSize, float width);
    // The same measure, from the texts this page has laid out.
    float heightOfText(const QString& text, float fontSize, float width);
    // How much of `text`, wrapped as heightOfText measures it, fits in
    // `height`: the characters of its lines that end within it, so that the
    // rest can go on from the start of a line (0 when not one line fits).
    qsizetype lengthWithin(const QString& text, float fontSize, float width, float height);

    // Today in the medium date style: the date of the report line.
    static QString reportDate();

private:
    void drawTitle(const QString& title);
    void drawReportDateLine(const QString& reportDate, int size);
    void drawHeavyRule();
    void drawDateRangeLine(const QString& rangeText, int size);
    int measuringFont(float fontSize);

    // The face figure() draws `figure` in for a box `width` wide.
    QFont figureFont(const QString& figure, const QFont& font, qreal width);
    bool figureFitsAsGiven(const QString& figure, const QFont& font, qreal width);
    QFont shrunkFigureFont(const QString& figure, const QFont& font, qreal width);
    int fontIndex(const QFont& font);
    void mark(PageMark mark);

    std::unique_ptr<QSaveFile> m_file; // the document until it replaces the file
    std::unique_ptr<QBuffer> m_measureBuffer;
    // The fonts and measures of the pages: with writers, a document never
    // drawn on; without, the document itself, drawn page by page.
    std::unique_ptr<PdfPages> m_measure;
    std::unique_ptr<PageWriters> m_writers; // none: one writer, this thread
    PageSketch m_sketch; // the page being drawn (with one writer, only its images)
    ImageSource m_images;
    QString m_failure;
    int m_pageCount = 0;
    int m_fillGrey = 0;
    int m_strokeGrey = 0; // the default black until a rule or a page sets grey
    qreal m_lineWidth = 1;
    QList<QFont> m_fonts; // as the drawers give them
    int m_lastFont = -1;
    float m_measuringSize = 0; // the text-height measure's font
    int m_measuringFont = 0;
};
