#include "kit/RowText.h"

#include <QFontMetrics>
#include <QLabel>

QString RowText::drawable(const QString& text, int width)
{
    const int most = qMax(0, width) + 1; // one more, so that eliding still shows the cut
    if (text.size() <= most)
        return text;
    return text.left(text.at(most - 1).isHighSurrogate() ? most - 1 : most);
}

QString RowText::elided(const QFontMetrics& metrics, const QString& text, int width)
{
    return metrics.elidedText(drawable(text, width), Qt::ElideRight, width);
}

void RowText::setElidedText(QLabel* label, const QString& text)
{
    label->setText(elided(label->fontMetrics(), text, label->width()));
}
