#pragma once

#include <QString>

class QLabel;
class ViewController;

// The look the category screens share beyond the shells' art: the tablet
// settings sheet's light bar with its grey title, and the editors' grey page.
namespace CategoryArt {

// The settings sheet's pages sit under a light bar: grey title, white shadow.
QLabel* tabletSettingsTitle(const QString& text, int width = 180);
// Puts the light bar on the navigation that shows the screen.
void useTabletSettingsBar(ViewController* screen);

} // namespace CategoryArt
