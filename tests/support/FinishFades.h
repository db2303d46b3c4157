#pragma once

#include <QWidget>

#include "kit/Fade.h"

// Ends every fade still running under `root` as half a second later would:
// a picture or a check then sees what stays.
inline void finishFades(QWidget* root)
{
    Fade::finish(root);
}

// Moves every fade running under `root` to `msec` into its half second and
// holds it there, whatever the clock does meanwhile: a check then sees the
// fade part way. finishFades ends it.
inline void moveFadesTo(QWidget* root, int msec)
{
    Fade::holdAt(root, msec);
}
