/*
 * Draws a one-line text in the font and length that fit the label as it paints, and leaves wrapped
 * or already fitting text to QLabel.
 */
#include "kit/FittingLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

FittingLabel::FittingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

FittedText FittingLabel::fitted() const
{
    return FittedText::fit(font(), text(), contentsRect().width(), FittedText::kLeastReadablePixels);
}

QSize FittingLabel::minimumSizeHint() const
{
    QSize least = QLabel::minimumSizeHint();
    // The smaller of the two widths is taken, so a label that needs less than an ellipsis does not
    // ask for more.
    if (!wordWrap())
        least.setWidth(std::min(least.width(), fontMetrics().horizontalAdvance(QStringLiteral("…"))));
    return least;
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    // A label that wraps its text onto lines is drawn as it wraps it.
    if (wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    const FittedText shown = fitted();
    if (shown.font == font() && shown.text == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(shown.font);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown.text,
                          foregroundRole());
}
