#pragma once

#include <QString>

class QFontMetrics;
class QLabel;

// Texts of any length drawn on one line of a row. Measuring or laying out a
// text costs time by its whole length, so only the part that could ever show
// is measured: a stored name or memo of megabytes costs a row no more than a
// short one. Every row that elides or shows a stored text goes through here.
//
//   painter.drawText(box, flags, RowText::elided(painter.fontMetrics(), name, box.width()));
//   RowText::setElidedText(nameLabel, name);   // the label's font and width
//   memoLabel->setText(RowText::drawable(memo)); // a label that clips
class RowText
{
public:
    // The widest line a row of either device draws.
    static constexpr int widestRow = 1024;

    // The beginning of `text` that a line `width` wide could show: no glyph
    // that is drawn is narrower than a pixel. Never half a surrogate pair.
    static QString drawable(const QString& text, int width = widestRow);
    // `text` elided at its right end to fit `width`.
    static QString elided(const QFontMetrics& metrics, const QString& text, int width);
    static void setElidedText(QLabel* label, const QString& text);
    // The width a row's value gets on a line `width` wide beside its caption
    // (value at the right, caption at the left, `gap` between): all the value
    // needs, up to what the caption leaves. A caption that is wider than half
    // the line keeps only that half, so a long value is never squeezed away.
    static int valueWidth(const QFontMetrics& metrics, const QString& caption, const QString& value, int width,
                          int gap);
};
