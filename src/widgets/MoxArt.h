#pragma once

#include <QStringList>

// The images of the month calendar (day tiles, weekday bar, bill-state icons,
// both devices), painted in a flat light style and registered with the kit's
// named images; a shipped image of the same name registered later wins.
namespace MoxArt {

// Registers every image once; later calls do nothing.
void registerImages();
QStringList imageNames();

} // namespace MoxArt
