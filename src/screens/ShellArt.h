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
#include "kit/Palette.h"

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
inline const QColor kPanel = Palette::darkPanel;
inline const QColor kPanelEdge = Palette::darkPanelEdge;
inline const QColor kIdle = Palette::idleOnDark;
inline const QColor kChosen = Palette::chosen;

QRectF areaOf(const QSize& size);
// A round-capped line for outlines and glyph strokes.
QPen line(const QColor& color, qreal width = 2);

// A white chevron and "Back".
void paintBackButton(QPainter& p, const QSize& size);
// A text button of a bar: a short white word on a rounded plate, either a
// faint one or a slate one like the kit's text buttons (so that image and
// text buttons on a phone bar match).
enum class Plate { Faint, Slate };
void paintTextPlate(QPainter& p, const QSize& size, const QString& text, Plate plate);
Images::Painter textPlate(const QString& text, Plate plate = Plate::Faint);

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
