#include "kit/Fade.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

// The widget's opacity and the one animation that moves it, made on first use.
QPropertyAnimation* fadeOf(QWidget* widget)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(widget->isHidden() ? 0 : 1);
        widget->setGraphicsEffect(effect);
    }
    auto* animation = effect->findChild<QPropertyAnimation*>();
    if (!animation) {
        animation = new QPropertyAnimation(effect, "opacity", effect);
        animation->setDuration(Fade::duration);
        QObject::connect(animation, &QPropertyAnimation::finished, widget, [widget, animation] {
            if (animation->endValue().toReal() == 0)
                widget->hide();
        });
    }
    return animation;
}

QGraphicsOpacityEffect* opacityOf(QPropertyAnimation* fade)
{
    return static_cast<QGraphicsOpacityEffect*>(fade->targetObject());
}

} // namespace

void Fade::fade(QWidget* widget, bool in)
{
    QPropertyAnimation* animation = fadeOf(widget);
    QGraphicsOpacityEffect* opacity = opacityOf(animation);
    if (in && !widget->isHidden() && animation->state() != QAbstractAnimation::Running && opacity->opacity() == 1)
        return;
    animation->stop();
    if (widget->isHidden()) {
        opacity->setOpacity(0);
        if (!in)
            return;
    }
    animation->setStartValue(opacity->opacity());
    animation->setEndValue(in ? 1.0 : 0.0);
    if (in)
        widget->show();
    animation->start();
}

void Fade::setShown(QWidget* widget, bool shown)
{
    QPropertyAnimation* animation = fadeOf(widget);
    animation->stop();
    opacityOf(animation)->setOpacity(shown ? 1 : 0);
    widget->setVisible(shown);
}

bool Fade::isShown(const QWidget* widget)
{
    if (widget->isHidden())
        return false;
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    const auto* animation = effect ? effect->findChild<const QPropertyAnimation*>() : nullptr;
    return !animation || animation->state() != QAbstractAnimation::Running || animation->endValue().toReal() > 0;
}
