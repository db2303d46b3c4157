#pragma once

#include <QStringList>

// The images of the reminder screens (the skip buttons and the rows'
// backgrounds), painted in the shells' flat style. Images another screen
// already draws keep their look.
namespace RemindArt {

// Registers every image once; later calls do nothing.
void registerImages();
QStringList imageNames();

} // namespace RemindArt
