/*
 * Turns image names into pixmaps through one registry shared by the whole program. named() answers
 * from the kept results or calls make() and keeps whatever comes back, neutral shapes included.
 * Because of that, a registration must drop the kept result of its name, and a new search folder
 * drops them all. draw() and sizeOf() can use a registered painter directly, without making a
 * pixmap.
 */
#include "kit/Images.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include "kit/KitArtwork.h"
#include "kit/Palette.h"

namespace {

struct DrawnImage
{
    QSize size;
    Images::Painter painter;
    QString owner; // empty: one of the kit's stand-ins
};

struct Registry
{
    // The kit's pieces go in with an empty owner, the mark registerPainter reads as free to
    // replace.
    Registry()
    {
        for (const KitArtwork::Piece& piece : KitArtwork::pieces())
            painters.insert(piece.name, DrawnImage{piece.size, piece.painter, QString()});
    }

    QHash<QString, QPixmap> registered;
    QHash<QString, DrawnImage> painters;
    QStringList searchPaths;
    QHash<QString, QPixmap> made; // every name asked for so far
    QStringList clashes;
};

Registry& registry()
{
    // Built at the first call, so the kit's pieces are in place before any lookup or registration.
    static Registry instance;
    return instance;
}

qreal pixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap paint(const QSize& size, const Images::Painter& painter)
{
    const qreal ratio = pixelRatio();
    // At a ratio of 2, a 44 x 44 image gets 88 x 88 pixels. The ratio is set before the QPainter
    // opens, so the painter function still works in points.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's pixels are undefined until filled, and a painter function need not cover its
    // whole area.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    painter(p, size);
    return pixmap;
}

QString findFile(const QString& name)
{
    // Folders are tried in the order they were added, so the earliest one wins when several hold
    // the name.
    for (const QString& folder : registry().searchPaths) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// A light grey plate with a thin edge: visibly a placeholder, never in the way.
void paintNeutral(QPainter& p, const QSize& size)
{
    const QRectF area(0, 0, size.width(), size.height());
    p.fillRect(area, Palette::missingImage);
    // The half-point inset keeps the one-point line inside the plate. At 2 points or less the edge
    // would hide the fill, so it is left out.
    if (size.width() > 2 && size.height() > 2) {
        p.setPen(Palette::missingImageText);
        p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

QPixmap make(const QString& name)
{
    const Registry& r = registry();
    if (const auto registered = r.registered.constFind(name); registered != r.registered.constEnd())
        return *registered;
    if (const auto drawn = r.painters.constFind(name); drawn != r.painters.constEnd())
        return paint(drawn->size, drawn->painter);
    if (const QString file = findFile(name); !file.isEmpty()) {
        const QPixmap loaded(file);
        // A file that exists but cannot be read as a picture falls through to the neutral shape.
        if (!loaded.isNull())
            return loaded;
    }
    return paint(Images::sizeFromName(name), paintNeutral);
}

} // namespace

QSize Images::sizeFromName(const QString& name)
{
    // The last two numbers before the extension: "btn_bills_sel_64_49.png",
    // "502_1.png", "icon_30_30@2x.png".
    static const QRegularExpression sized(QStringLiteral("(?:^|_)(\\d+)_(\\d+)(?:@\\dx)?\\.\\w+$"));
    const QRegularExpressionMatch match = sized.match(name);
    if (!match.hasMatch())
        return defaultSize();
    // "btn_bills_sel_64_49.png" gives 64 x 49. A zero on either side makes the size empty, and so
    // does a number too large for int, which toInt() turns into 0; both answer with the default
    // size.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return size.isEmpty() ? defaultSize() : size;
}

QSize Images::sizeOf(const QString& name)
{
    const Registry& r = registry();
    if (const auto drawn = r.painters.constFind(name); drawn != r.painters.constEnd() && !r.registered.contains(name))
        return drawn->size;
    // Any other name has its pixmap made, and kept, just to be measured.
    return named(name).deviceIndependentSize().toSize();
}

QPixmap Images::named(const QString& name)
{
    Registry& r = registry();
    if (const auto made = r.made.constFind(name); made != r.made.constEnd())
        return *made;

    const QPixmap pixmap = make(name);
    r.made.insert(name, pixmap);
    return pixmap;
}

void Images::draw(QPainter& painter, const QString& name, const QRect& target)
{
    const Registry& r = registry();
    const auto drawn = r.painters.constFind(name);
    // A painter is used directly only at its own size. For another target size the pixmap is
    // stretched to fit, where a painter run there would draw at the wrong size.
    if (r.registered.contains(name) || drawn == r.painters.constEnd() || drawn->size != target.size()) {
        painter.drawPixmap(target, named(name));
        return;
    }
    painter.save();
    // The clip cuts the drawing where the pixmap's edges would, within any clip the caller has
    // set. It comes before the translation because target is in the caller's coordinates.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    drawn->painter(painter, drawn->size);
    painter.restore();
}

bool Images::provides(const QString& name)
{
    const Registry& r = registry();
    return r.registered.contains(name) || r.painters.contains(name) || !findFile(name).isEmpty();
}

void Images::registerImage(const QString& name, const QPixmap& pixmap)
{
    Registry& r = registry();
    // Each kind of registration removes the other, so a name is never in both tables.
    r.painters.remove(name);
    r.made.remove(name);
    r.registered.insert(name, pixmap);
}

void Images::registerPainter(const QString& owner, const QString& name, const QSize& size, const Painter& painter)
{
    Registry& r = registry();
    if (const auto drawn = r.painters.constFind(name);
        drawn != r.painters.constEnd() && !drawn->owner.isEmpty() && drawn->owner != owner) {
        const QString clash = QStringLiteral("%1: drawn by %2 and by %3").arg(name, drawn->owner, owner);
        qWarning("Image registered twice with different drawings: %s", qPrintable(clash));
        r.clashes.append(clash);
        return;
    }
    // A registered pixmap records no owner, so a painter from any owner takes its place.
    r.registered.remove(name);
    r.made.remove(name);
    r.painters.insert(name, DrawnImage{size, painter, owner});
}

QString Images::ownerOf(const QString& name)
{
    // Empty for the kit's own pieces, for registered pixmaps and for unknown names alike.
    return registry().painters.value(name).owner;
}

QStringList Images::clashes()
{
    return registry().clashes;
}

void Images::addSearchPath(const QString& folder)
{
    Registry& r = registry();
    // A folder added again keeps its first place in the order, and the kept results stay.
    if (r.searchPaths.contains(folder))
        return;
    r.searchPaths.append(folder);
    r.made.clear(); // stand-ins made before may now have a file
}
