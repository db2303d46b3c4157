#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "kit/FittedText.h"

class QImage;
class QWidget;

// A text as a widget paints it: the font it paints with, the extent of its
// line (from the pen's start to its advance, ascent to descent) and what of
// the window could show it (the painter's clip within the widget's own area),
// both in the coordinates of the widget the texts were taken from; the
// widget that painted it; and the clip its painter set itself (unbounded
// when none), without what the window's own clip takes away (the parts that
// opaque widgets above it cover); and the colour of its pen.
struct DrawnText
{
    QString text;
    QFont font;
    QColor color;
    QRectF line;
    QRectF shown;
    const QWidget* painter = nullptr;
    QRectF clip = QRectF(-1e9, -1e9, 2e9, 2e9);
};

// Every text that `root` and the visible widgets inside it paint, in the
// order painted, taken by painting them as the screen does onto a device
// that keeps the texts instead of pixels.
QList<DrawnText> drawnTexts(QWidget* root);

// Whether a text shows money ("$12.50", "- $1,250,000.00", "Monthly: $9.00").
bool showsMoney(const QString& text);

// What is wrong with the money texts that `root` shows, one line each, in
// words for a failing test: a figure cut by an ellipsis, a line that runs
// past what its widget can show, or one drawn over another text.
QStringList moneyTextFaults(QWidget* root);

// The texts that `root` shows cut without an ellipsis, one line each in words
// for a failing test: a line that runs past what its widget can show of it,
// so that a word or a figure stops mid-letter at the edge. A text elided with
// "…" inside its box is not cut. Left out: a row scrolled partly out of its
// list, and a field being typed in (it scrolls its text to the caret).
QStringList cutTextFaults(QWidget* root);

// The least size, in pixels, at which a money figure reads: the screens'
// least size, less the one pixel a figure with no room left may still shrink
// by, since a figure is never cut.
constexpr int kReadableFigurePixels = FittedText::kLeastReadablePixels - 1;

// The least size, in pixels, a name is shrunk to while its row has room.
constexpr int kLeastNamePixels = FittedText::kLeastReadablePixels;

// The least gap, in pixels, that reads two texts beside a figure as two.
constexpr int kReadableGapPixels = 4;

// The most room, in pixels, a row may leave beside a name that it shrank or
// ended in "…" (beyond the gap a row keeps between its texts).
constexpr int kSpareRoomPixels = 16;

// The least contrast of a money figure against what lies under it.
constexpr double kLeastFigureContrast = 4.5;

// The checks of screenTextFaults, each naming its faults by the word that
// begins their line.
namespace TextCheck {
enum : unsigned {
    Overlap = 1u << 0,    // "overlap"
    Cut = 1u << 1,        // "cut"
    Money = 1u << 2,      // "elided", "clipped"
    Under = 1u << 3,      // "under"
    TooSmall = 1u << 4,   // "too small"
    Hidden = 1u << 5,     // "hidden"
    FieldStart = 1u << 6, // "start"
    Room = 1u << 7,       // "room"
    Gap = 1u << 8,        // "close"
    Contrast = 1u << 9,   // "contrast"
};
// What the screens' own tests ask of every screen.
constexpr unsigned Usual = Overlap | Cut | Money | Under | TooSmall | Hidden;
constexpr unsigned All = Usual | FieldStart | Room | Gap | Contrast;
} // namespace TextCheck

// Every fault of the texts that `root` shows, one line each in words for a
// failing test (an empty list for a clean screen):
// - "overlap": two texts drawn over each other, in part or whole;
// - "cut": a text cut at its box's edge without "…" (cutTextFaults);
// - "elided" / "clipped": a money figure cut by "…" or by its box
//   (moneyTextFaults);
// - "under": a text under another control (a button, a field, a switch) that
//   paints over it;
// - "too small": a money figure drawn below kReadableFigurePixels;
// - "hidden": a text that a control of its own row or panel hides wholly
//   (a figure under its row's own field), or a figure that any widget of its
//   own row hides wholly;
// and, asked for by `checks`:
// - "start": a field not being typed in that shows its text from elsewhere
//   than its start;
// - "room": a name ended in "…" or shrunk (below its label's size, or below
//   kLeastNamePixels) while its row leaves more than kSpareRoomPixels beside
//   it;
// - "close": a figure and another text on its line closer than
//   kReadableGapPixels, read as one (unless each stands on a ground of its
//   own colour, as a calendar's days do);
// - "contrast": a money figure below kLeastFigureContrast against what lies
//   under it; a figure under another layer's veil (the shade behind a modal
//   card) is not read through it.
// A text that an opaque widget of another row or panel hides wholly (a
// screen under a sheet) is not on screen and has no fault; nor has a row
// scrolled partly out of its list. A text partly covered by a widget laid
// over it from outside its own row or panel (a drop-down, a sheet, a
// popover: another layer) is covered, not cut: its line is judged in the box
// it is laid out in.
QStringList screenTextFaults(QWidget* root, unsigned checks = TextCheck::Usual);

// The contrast of two colours, from 1 (the same) to 21 (black on white), as
// a person's eye weighs their lightness.
double contrastOf(const QColor& a, const QColor& b);

// The contrast `drawn` shows against what the window painted under it:
// `picture` is the grab of the root the text was taken from.
double shownContrast(const QImage& picture, const DrawnText& drawn);

// A line of text as a person reads it: the texts drawn on one baseline that
// follow each other without a gap, joined from left to right, whatever order
// they were painted in; the invisible marks that steer the direction of a
// text are left out. `line` spans them all.
struct ReadLine
{
    QString text;
    QRectF line;
};

// The lines that `root` shows, read from left to right.
QList<ReadLine> readLines(QWidget* root);

// `text` without the invisible marks that steer its direction, as it reads.
QString withoutDirectionMarks(const QString& text);
