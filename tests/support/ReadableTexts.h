#pragma once

#include <QColor>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "DrawnTexts.h"

// Checks of what makes a painted text readable beside others: the gap between
// two texts on one line and the contrast of a text's ink with what is under
// it, read from what the window painted.

// The least gap and contrast are the sweep's own (DrawnTexts.h).
constexpr qreal kReadableGap = kReadableGapPixels;
constexpr double kReadableContrast = kLeastFigureContrast;

// Whether two texts stand on one line: they share most of their height.
inline bool onOneLine(const QRectF& a, const QRectF& b)
{
    const qreal shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return shared > 0.5 * std::min(a.height(), b.height());
}

// The texts of `texts` that stand on one line with another closer than
// `least` (without overlapping it), one line each in words for a failing test.
inline QStringList textsTooClose(const QList<DrawnText>& texts, qreal least = kReadableGap)
{
    QStringList faults;
    for (const DrawnText& a : texts) {
        for (const DrawnText& b : texts) {
            if (&a == &b || !onOneLine(a.line, b.line) || b.line.left() < a.line.right())
                continue;
            // The parts of one text that its painter lays end to end (a sign
            // in another script, its direction marks) are one text.
            if (a.painter == b.painter && b.line.left() - a.line.right() <= 1)
                continue;
            const qreal gap = b.line.left() - a.line.right();
            if (gap < least)
                faults << QStringLiteral("\"%1\" and \"%2\" are %3 px apart")
                              .arg(withoutDirectionMarks(a.text), withoutDirectionMarks(b.text))
                              .arg(gap, 0, 'f', 1);
        }
    }
    return faults;
}

// From 1 (none) to 21 (black on white), as the sweep reckons it.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    return contrastOf(a, b);
}

// The text painted in `box` of `painted`: the commonest colour there is its
// background, and the colour that stands out most from it is its ink (the
// middle of a stroke, where no edge blends it).
struct PaintedInk
{
    QColor ink;
    QColor background;
    double contrast() const { return contrastRatio(ink, background); }
};

inline PaintedInk paintedInk(const QImage& painted, const QRect& box)
{
    const QRect inside = box.intersected(painted.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[painted.pixel(x, y)];
    if (counts.isEmpty())
        return {};
    QRgb background = counts.begin().key();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    PaintedInk found{QColor(background), QColor(background)};
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (contrastRatio(QColor(it.key()), found.background) > found.contrast())
            found.ink = QColor(it.key());
    return found;
}

// Whether a text was drawn smaller than `largest`, its label's own font, or
// ended in "…": it gave way for want of room.
inline bool gaveWay(const DrawnText& text, const QFont& largest)
{
    return text.text.endsWith(QChar(0x2026)) || QFontInfo(text.font).pixelSize() < QFontInfo(largest).pixelSize();
}

// The most a text that gave way may leave unused of the room it was given,
// in pixels: less than a letter or two.
constexpr qreal kRoomLeftUnused = 14;
