#pragma once

#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QWidget;

// What the tablet spending module's popovers share: the title of their
// navigation bar and the dark strip under their section titles
// ("category_pop_section_header.png", 355 x 22).
namespace SpendingPopoverArt {

void registerImages();

// A section header or footer `height` high with the strip across its top,
// `stripHeight` high (the image's own 22, or taller for two lines of labels);
// its labels go on with `stripLabel`.
QWidget* sectionStrip(int height, int stripHeight = 22);
// The strip's labels' face.
QFont stripFont(int points);
// A white bold label on the strip.
QLabel* stripLabel(QWidget* strip, const QRect& frame, const QString& text, int points,
                   Qt::Alignment alignment = Qt::AlignLeft);
// The same for a money figure, which shows whole (FigureText).
QLabel* stripFigure(QWidget* strip, const QRect& frame, const QString& money, int points,
                    Qt::Alignment alignment = Qt::AlignRight);

} // namespace SpendingPopoverArt
