#pragma once

#include <QColor>
#include <QRect>
#include <QStringList>
#include <Qt>

#include "kit/Palette.h"

class QFont;
class QLabel;
class QWidget;

// The images of the phone's bill screens (the list's flip buttons, section
// header and rows, the calendar's day panel, the pay and history screens),
// painted in the shells' flat style and registered with the kit's named
// images, and the labels those screens lay out by frame.
namespace BillsArt {

// Registers every image once; later calls do nothing.
void registerImages();
QStringList imageNames();

// A label at `frame` with a clear background. Its colour lives in its
// palette, not in a style sheet, so that laying out and showing many rows
// stays cheap.
QLabel* label(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The same for a money figure, which shows whole (FigureText::keepWhole).
QLabel* figure(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The text colour of a label, opaque as a style sheet's colour would be.
void setTextColor(QLabel* label, const QColor& color);
// `widget` filled with `color` behind its children.
void fillBackground(QWidget* widget, const QColor& color);
// "HelveticaNeue-Bold" at `points`.
QFont bold(qreal points);

inline const QColor kPaper = Palette::paper;
inline const QColor kRed = Palette::expense;

} // namespace BillsArt
