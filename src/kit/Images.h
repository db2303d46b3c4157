#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

// The program's named images ("btn_back.png"). Other layers register what they
// draw or ship; a name that nobody provides still answers with a plain neutral
// shape, sized from the name when it carries a size ("ipad_nav_502_44.png" is
// 502 x 44 points), so no screen ever meets a missing image.
//
// Lookup order: a registered pixmap, a registered painter, a file of that name
// in one of the search folders (resource folders such as ":/app/images"), and
// last the neutral shape. Results are kept, so each name is made once.
class Images
{
public:
    using Painter = std::function<void(QPainter& painter, const QSize& size)>;

    static QPixmap named(const QString& name);

    // The size in points that a name carries, or the default size.
    static QSize sizeFromName(const QString& name);
    static constexpr QSize defaultSize() { return QSize(44, 44); }

    // True when the name is registered or found as a file: not a stand-in.
    static bool provides(const QString& name);

    // A later registration of the same name replaces the earlier one.
    static void registerImage(const QString& name, const QPixmap& pixmap);
    static void registerPainter(const QString& name, const QSize& size, const Painter& painter);
    static void addSearchPath(const QString& folder);
};
