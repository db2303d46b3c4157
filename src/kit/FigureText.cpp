/*
 * Paints a label's text in a smaller font when it does not fit, through an event filter that is
 * the label's child and goes with it. The fit is worked out at each paint from the label's present
 * text, font and width, so nothing has to be told of a change.
 */
#include "kit/FigureText.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

QLabel* FigureText::keepWhole(QLabel* label)
{
    // The filter child doubles as the mark that the label is already kept, so a repeated call adds
    // none.
    if (!label->findChild<FigureText*>(QString(), Qt::FindDirectChildrenOnly))
        label->installEventFilter(new FigureText(label));
    // In a layout the figure gives way before it pushes its neighbours out:
    // it is drawn smaller instead.
    if (label->minimumWidth() == 0)
        label->setMinimumWidth(1);
    return label;
}

FittedText FigureText::fitted(const QLabel* label)
{
    return FittedText::figure(label->font(), label->text(), label->contentsRect().width(), FittedText::kLeastReadablePixels);
}

bool FigureText::readableIn(const QLabel* label, int width)
{
    // figure() drops below the least size when the text does not fit there, so a size of 9 means
    // that it does not.
    const QFont font = FittedText::figure(label->font(), label->text(), width, FittedText::kLeastReadablePixels).font;
    return (font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF()) >= FittedText::kLeastReadablePixels;
}

bool FigureText::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (event->type() != QEvent::Paint || !label)
        return false;
    const FittedText shown = fitted(label);
    if (shown.font == label->font() && shown.text == label->text())
        return false; // whole in the label's own font: the label draws it
    QPainter painter(label);
    painter.setFont(shown.font);
    label->style()->drawItemText(&painter, label->contentsRect(), int(label->alignment()), label->palette(),
                                 label->isEnabled(), shown.text, label->foregroundRole());
    return true;
}
