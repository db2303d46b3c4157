#include "kit/FittedText.h"

#include <QFontMetrics>
#include <QLabel>

#include "kit/RowText.h"

FittedText FittedText::fit(const QFont& font, const QString& text, int width, int smallestPixels)
{
    const QString shown = RowText::drawable(text, width);
    QFont fitting = font;
    const bool inPixels = font.pixelSize() > 0;
    for (qreal size = inPixels ? font.pixelSize() : font.pointSizeF(); size >= smallestPixels; --size) {
        if (inPixels)
            fitting.setPixelSize(int(size));
        else
            fitting.setPointSizeF(size);
        if (QFontMetrics(fitting).horizontalAdvance(shown) <= width)
            return {fitting, text};
    }
    return {fitting, RowText::elided(QFontMetrics(fitting), text, width)};
}

void FittedText::show(QLabel* label, const QFont& largest, const QString& text, int smallestPixels)
{
    const FittedText fitted = fit(largest, text, label->width(), smallestPixels);
    label->setFont(fitted.font);
    label->setText(fitted.text);
}
