#pragma once

#include <QStringList>

// The category icons ("auto.png", "groceries.png", ...): a white pictogram on
// a round plate of the icon's own colour, in the shells' flat style, drawn
// once and registered with the kit's named images. Every screen that shows a
// category's icon (the pickers, the category lists and editors, the spending
// screens) finds them by name.
namespace CategoryIconArt {

// Registers every icon once; later calls do nothing.
void registerImages();
QStringList imageNames();

} // namespace CategoryIconArt
