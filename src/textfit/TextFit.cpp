#include "textfit/TextFit.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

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
    // A font set to the size it has would still be copied, and then be a
    // new font to whoever measures it.
    if (sizeOf(font) == size)
        return font;
    if (font.pixelSize() > 0)
        font.setPixelSize(int(size));
    else
        font.setPointSizeF(size);
    return font;
}

// The largest size from `from` down to `least`, a step of one, in which the
// text fits; `least` when none does.
QFont shrunk(const QFont& font, const QString& text, qreal width, qreal from, qreal least,
             const TextFit::Measure& measure)
{
    for (qreal size = from;; --size) {
        QFont fitting = sized(font, size);
        if (size - 1 < least || measure(fitting, text) <= width)
            return fitting;
    }
}

} // namespace

TextFit TextFit::fit(const QFont& font, const QString& text, qreal width, int smallestPixels,
                     const Measure& measure)
{
    const Measure widthOf = measure ? measure : Measure(screenWidth);
    const QString shown = drawable(text, int(width));
    QFont fitting = shrunk(font, shown, width, sizeOf(font), smallestPixels, widthOf);
    if (widthOf(fitting, shown) <= width)
        return {std::move(fitting), text};
    // Elided by the screen's measure, then shorter while whoever draws it
    // measures it wider than the line.
    QString cut = elided(QFontMetrics(fitting), text, int(width));
    for (int shorter = int(width) - 1; shorter > 0 && widthOf(fitting, cut) > width; --shorter)
        cut = elided(QFontMetrics(fitting), text, shorter);
    return {fitting, cut};
}

TextFit TextFit::figure(const QFont& font, const QString& text, qreal width, int smallestPixels,
                        const Measure& measure, qsizetype figureStart)
{
    const Measure widthOf = measure ? measure : Measure(screenWidth);
    QFont fitting = shrunk(font, text, width, sizeOf(font), smallestPixels, widthOf);
    if (widthOf(fitting, text) <= width)
        return {std::move(fitting), text};
    const QString figure = text.mid(figureStart);
    if (figureStart > 0) {
        const qreal room = width - widthOf(fitting, figure);
        const QString before = QFontMetrics(fitting).elidedText(text.left(figureStart), Qt::ElideRight, int(room));
        if (room > 0 && widthOf(fitting, before + figure) <= width)
            return {fitting, before + figure};
    }
    // The figure alone, in whatever size lets it show whole.
    const qreal below = std::min<qreal>(smallestPixels, sizeOf(fitting)) - 1;
    return {shrunk(font, figure, width, below, 1, widthOf), figure};
}

QString TextFit::drawable(const QString& text, int width)
{
    const int most = qMax(0, width) + 1; // one more, so that eliding still shows the cut
    if (text.size() <= most)
        return text;
    return text.left(text.at(most - 1).isHighSurrogate() ? most - 1 : most);
}

QString TextFit::elided(const QFontMetrics& metrics, const QString& text, int width)
{
    return metrics.elidedText(drawable(text, width), Qt::ElideRight, width);
}
