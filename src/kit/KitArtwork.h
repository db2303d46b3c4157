#pragma once

#include <QColor>
#include <QList>

#include "kit/Images.h"
#include "kit/Palette.h"

// The few images the kit's own chrome shows by default (bar backgrounds and the
// back button), drawn rather than shipped. Any layer may register its own image
// under the same name to replace one, except the bars: every screen shows its
// bar in the one look drawn here, whichever art has been registered.
class KitArtwork
{
public:
    // The navigation bar's one look, "nav_bar.png" and "ipad_nav_502_44.png"
    // alike: a flat slate with a darker edge along its foot. The shells tint
    // their own controls with the same colours.
    static QColor barColour() { return Palette::slate; }
    static QColor barEdgeColour() { return Palette::slateEdge; }

    struct Piece
    {
        QString name;
        QSize size;
        Images::Painter painter;
    };

    static QList<Piece> pieces();
};
