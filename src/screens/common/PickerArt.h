#pragma once

#include <QColor>
#include <QPixmap>
#include <QStringList>

#include "kit/Palette.h"

// The images of the pickers, the small editors and the transaction row,
// painted in the shells' flat style and registered with the kit's named
// images: bar buttons, row backgrounds, the detail button, the swipe buttons
// and the cleared check.
class Category;

namespace PickerArt {

// The slate behind the picker lists, matching their row backgrounds.
inline const QColor kListBackground = Palette::pickerList;
// The text of a row on that slate, and of the lines under it.
inline const QColor kRowText = Palette::textOnDark;
inline const QColor kChildText = Palette::secondaryText;

// A category's icon; a category whose icon the program does not have shows
// a round badge with its initial in a colour of its own.
QPixmap categoryIcon(const Category* category);
// That icon fitted into `size` (smoothly, keeping its shape); nothing for no
// category.
QPixmap categoryIcon(const Category* category, const QSize& size);

// Registers every image once; later calls do nothing.
void registerImages();
QStringList imageNames();

} // namespace PickerArt
