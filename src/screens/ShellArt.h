#pragma once

#include <QColor>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include "kit/Images.h"
#include "kit/KitArtwork.h"

class QPainter;

// The flat style the phone and tablet shells paint their images in: one
// palette, the bars and back button both draw, and the icons both show. Each
// shell keeps its own list of image names and sizes.
namespace ShellArt {

// A deep slate for the bars, a darker slate for the phone's tab bar and the
// tablet's module column, a muted grey for what is not chosen and the
// program's green for what is.
inline const QColor kNavBar = KitArtwork::barColour();
inline const QColor kNavBarEdge = KitArtwork::barEdgeColour();
inline const QColor kPanel(31, 38, 47);
inline const QColor kPanelEdge(55, 66, 79);
inline const QColor kIdle(138, 151, 166);
inline const QColor kChosen(72, 196, 140);

QRectF areaOf(const QSize& size);
// A round-capped line for outlines and glyph strokes.
QPen line(const QColor& color, qreal width = 2);

// A white chevron and "Back".
void paintBackButton(QPainter& p, const QSize& size);
// A short white text on a faint rounded plate: a text button of a bar.
Images::Painter textPlate(const QString& text);
// A phone bar button: a short white word on a slate plate, like the kit's
// text buttons, so that image and text buttons on a bar match.
void paintTextPlate(QPainter& p, const QSize& size, const QString& text);

// --- Icons, each drawn in a 24 x 24 box centred at the origin.
using IconDrawer = void (*)(QPainter&, const QColor&);

// A wallet with its clasp: the accounts.
void drawWalletIcon(QPainter& p, const QColor& color);
// A pie with one slice drawn out: spending by category.
void drawPieIcon(QPainter& p, const QColor& color);
// A receipt with a torn lower edge: the bills.
void drawReceiptIcon(QPainter& p, const QColor& color);

// One named image of a shell: its name, its size in points and how it is drawn.
struct Piece
{
    QString name;
    QSize size;
    Images::Painter painter;
};

void registerPieces(const QString& owner, const QList<Piece>& pieces);
QStringList namesOf(const QList<Piece>& pieces);

} // namespace ShellArt
