/*
 * Finds the font size and text that fit a width, for texts that may be cut and for figures that
 * may not. Both ways first shrink the font step by step to a least size; then fit() elides the
 * text, while figure() gives up what stands before the figure and goes on shrinking. The shrinking
 * goes by the caller's measure, or by QFontMetrics when none is given.
 */
#include "kit/FittedText.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "kit/RowText.h"

namespace {

qreal screenWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

qreal sizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

QFont sized(QFont font, qreal size)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(int(size));
    else
        font.setPointSizeF(size);
    return font;
}

// The largest size from `from` down to `least`, a step of one, in which the
// text fits; `least` when none does.
QFont shrunk(const QFont& font, const QString& text, qreal width, qreal from, qreal least,
             const FittedText::Measure& measure)
{
    QFont fitting = sized(font, from);
    // When `from` is already below `least` the loop does not run and the font keeps size `from`,
    // so the callers measure again. In points, from 12.5 down to 10, it tries 12.5, 11.5 and 10.5.
    for (qreal size = from; size >= least; --size) {
        fitting = sized(font, size);
        if (measure(fitting, text) <= width)
            break;
    }
    return fitting;
}

} // namespace

FittedText FittedText::fit(const QFont& font, const QString& text, qreal width, int smallestPixels,
                           const Measure& measure)
{
    const Measure widthOf = measure ? measure : Measure(screenWidth);
    const QString shown = RowText::drawable(text, int(width));
    const QFont fitting = shrunk(font, shown, width, sizeOf(font), smallestPixels, widthOf);
    if (widthOf(fitting, shown) <= width)
        return {fitting, text};
    return {fitting, RowText::elided(QFontMetrics(fitting), text, int(width))};
}

FittedText FittedText::figure(const QFont& font, const QString& text, qreal width, int smallestPixels,
                              const Measure& measure, qsizetype figureStart)
{
    const Measure widthOf = measure ? measure : Measure(screenWidth);
    const QFont fitting = shrunk(font, text, width, sizeOf(font), smallestPixels, widthOf);
    if (widthOf(fitting, text) <= width)
        return {fitting, text};
    const QString figure = text.mid(figureStart);
    if (figureStart > 0) {
        const qreal room = width - widthOf(fitting, figure);
        const QString before = QFontMetrics(fitting).elidedText(text.left(figureStart), Qt::ElideRight, int(room));
        // The elision went by QFontMetrics, which `measure` may not agree with, so the joined text
        // is measured once more.
        if (room > 0 && widthOf(fitting, before + figure) <= width)
            return {fitting, before + figure};
    }
    // The figure alone, in whatever size lets it show whole.
    const qreal below = std::min<qreal>(smallestPixels, sizeOf(fitting)) - 1;
    // Goes on one step below the last limit: at 9 when the least size is 10, or at 7 for a font
    // that began at 8. At size 1 the figure is returned whether it fits or not.
    return {shrunk(font, figure, width, below, 1, widthOf), figure};
}

void FittedText::show(QLabel* label, const QFont& largest, const QString& text, int smallestPixels)
{
    const FittedText fitted = fit(largest, text, label->contentsRect().width(), smallestPixels);
    label->setFont(fitted.font);
    label->setText(fitted.text);
}
