#pragma once

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

// Ends every fade still running under `root` as half a second later would:
// a picture or a check then sees what stays.
inline void finishFades(QWidget* root)
{
    for (QGraphicsOpacityEffect* effect : root->findChildren<QGraphicsOpacityEffect*>()) {
        for (QPropertyAnimation* fade : effect->findChildren<QPropertyAnimation*>()) {
            if (fade->state() != QAbstractAnimation::Stopped)
                fade->setCurrentTime(fade->totalDuration());
        }
    }
}

// Moves every fade running under `root` to `msec` into its half second and
// holds it there, whatever the clock does meanwhile: a check then sees the
// fade part way. finishFades ends it.
inline void moveFadesTo(QWidget* root, int msec)
{
    for (QGraphicsOpacityEffect* effect : root->findChildren<QGraphicsOpacityEffect*>()) {
        for (QPropertyAnimation* fade : effect->findChildren<QPropertyAnimation*>()) {
            if (fade->state() == QAbstractAnimation::Running) {
                fade->setCurrentTime(msec);
                fade->pause();
            }
        }
    }
}
