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
            if (fade->state() == QAbstractAnimation::Running)
                fade->setCurrentTime(fade->totalDuration());
        }
    }
}
