#pragma once

#include <QPixmap>
#include <QString>

// The images that the drawn widgets name ("switchThumb.png", the chart bars,
// the check marks), painted in a flat style. They are registered with the
// kit's named images under their names, so a real image of the same name,
// once the program ships one, takes their place.
class WidgetArtwork
{
public:
    static void registerImages();
    // The image of that name, registering the widgets' painters on first use.
    static QPixmap named(const QString& name);
};
