#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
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
    // Draws the named image into `target`: a drawn one is painted there
    // afresh, with nothing kept; any other as its pixmap. The pixels are
    // those of named() drawn there.
    static void draw(QPainter& painter, const QString& name, const QRect& target);

    // The size in points of named(name), without making a drawn image.
    static QSize sizeOf(const QString& name);
    // The size in points that a name carries, or the default size.
    static QSize sizeFromName(const QString& name);
    static constexpr QSize defaultSize() { return QSize(44, 44); }

    // True when the name is registered or found as a file: not a stand-in.
    static bool provides(const QString& name);

    // A name means one drawing. The art that draws it (`owner`) registers it;
    // a second registration by the same owner replaces the first, one by
    // another owner is refused and kept in clashes(). The kit's own stand-ins
    // (the bars, the back buttons) give way to any owner.
    static void registerPainter(const QString& owner, const QString& name, const QSize& size, const Painter& painter);
    static QString ownerOf(const QString& name);
    // "name: drawn by A and by B", one per refused registration.
    static QStringList clashes();
    // A shipped picture under a name; it replaces what was registered before.
    static void registerImage(const QString& name, const QPixmap& pixmap);
    static void addSearchPath(const QString& folder);
};
