#include "kit/Fade.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

QPropertyAnimation* animationOf(const QWidget* widget)
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->findChild<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QGraphicsOpacityEffect* opacityOf(QPropertyAnimation* fade)
{
    return static_cast<QGraphicsOpacityEffect*>(fade->targetObject());
}

bool fadesOut(const QPropertyAnimation* fade)
{
    return fade->endValue().toReal() == 0;
}

// Where a fade ends the widget rests without its opacity: shown whole, or hidden.
void rest(QWidget* widget, QPropertyAnimation* fade)
{
    opacityOf(fade)->setEnabled(false);
    if (fadesOut(fade))
        widget->hide();
}

// The widget's opacity and the one animation that moves it, made on first use
// and left off while the widget rests.
QPropertyAnimation* fadeOf(QWidget* widget)
{
    if (QPropertyAnimation* fade = animationOf(widget))
        return fade;
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setEnabled(false);
    widget->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(Fade::duration);
    QObject::connect(fade, &QPropertyAnimation::finished, widget, [widget, fade] { rest(widget, fade); });
    return fade;
}

bool isFading(const QWidget* widget)
{
    const QPropertyAnimation* fade = animationOf(widget);
    return fade && fade->state() == QAbstractAnimation::Running;
}

// An ancestor draws through an opacity of its own (it fades, or casts a shadow).
bool insideAnEffect(const QWidget* widget)
{
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (above->graphicsEffect() && above->graphicsEffect()->isEnabled())
            return true;
    }
    return false;
}

// Ends the fades running below the widget where they were going; true when
// there were any.
bool finishFadesBelow(const QWidget* widget)
{
    bool finished = false;
    for (QWidget* below : widget->findChildren<QWidget*>()) {
        if (isFading(below)) {
            QPropertyAnimation* fade = animationOf(below);
            fade->stop();
            rest(below, fade);
            finished = true;
        }
    }
    return finished;
}

} // namespace

void Fade::fade(QWidget* widget, bool in)
{
    QPropertyAnimation* fade = fadeOf(widget);
    const bool running = fade->state() == QAbstractAnimation::Running;
    if (running ? fadesOut(fade) != in : widget->isHidden() != in)
        return; // on its way there already, or there
    // Inside a fade, or over fades that have just been cut short (Qt paints
    // an opacity over widgets that have just dropped theirs from what they
    // showed before): at once.
    if (insideAnEffect(widget) || finishFadesBelow(widget)) {
        setShown(widget, in);
        return;
    }
    QGraphicsOpacityEffect* opacity = opacityOf(fade);
    const qreal from = running ? opacity->opacity() : in ? 0.0 : 1.0;
    fade->stop();
    opacity->setOpacity(from);
    opacity->setEnabled(true);
    fade->setStartValue(from);
    fade->setEndValue(in ? 1.0 : 0.0);
    if (in)
        widget->show();
    fade->start();
}

void Fade::setShown(QWidget* widget, bool shown)
{
    if (QPropertyAnimation* fade = animationOf(widget)) {
        fade->stop();
        opacityOf(fade)->setEnabled(false);
    }
    widget->setVisible(shown);
}

bool Fade::isShown(const QWidget* widget)
{
    if (widget->isHidden())
        return false;
    const QPropertyAnimation* fade = animationOf(widget);
    return !fade || fade->state() != QAbstractAnimation::Running || !fadesOut(fade);
}
