#pragma once

#include <QStringList>

// The images of the reminder screens (the skip buttons, the rows'
// backgrounds) and of the tablet bills module (the totals panel, the section
// tags), painted in the shells' flat style. Images another screen already
// draws keep their look.
namespace RemindArt {

// Registers every image once; later calls do nothing.
void registerImages();
QStringList imageNames();

} // namespace RemindArt
