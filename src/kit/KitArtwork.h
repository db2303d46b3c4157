#pragma once

#include <QList>

#include "kit/Images.h"

// The few images the kit's own chrome shows by default (bar backgrounds and the
// back button), drawn rather than shipped. Any layer may register its own image
// under the same name to replace one.
class KitArtwork
{
public:
    struct Piece
    {
        QString name;
        QSize size;
        Images::Painter painter;
    };

    static QList<Piece> pieces();
};
