#include "kit/RowText.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>

#include "textfit/TextFit.h"

QString RowText::drawable(const QString& text, int width)
{
    return TextFit::drawable(text, width);
}

QString RowText::elided(const QFontMetrics& metrics, const QString& text, int width)
{
    return TextFit::elided(metrics, text, width);
}

int RowText::valueWidth(const QFontMetrics& metrics, const QString& caption, const QString& value, int width,
                        int gap)
{
    const int captionWidth = std::min(metrics.horizontalAdvance(drawable(caption, width)), width / 2);
    // One pixel of slack: a measured width is rounded, and a caption drawn in
    // exactly its rounded width can come out elided.
    const int room = std::max(0, width - captionWidth - 1 - gap);
    return std::min(metrics.horizontalAdvance(drawable(value, width)), room);
}

void RowText::setElidedText(QLabel* label, const QString& text)
{
    label->setText(elided(label->fontMetrics(), text, label->width()));
}
