#pragma once

#include <QString>

class BarButton;
class QLabel;
class ViewController;

// The look the category screens share beyond the shells' art: the tablet
// settings sheet's light bar with its grey title, and the editors' grey page.
namespace CategoryArt {

// The settings sheet's pages sit under a light bar: grey title, white shadow.
QLabel* tabletSettingsTitle(const QString& text, int width = 180);
// Puts the light bar on the navigation that shows the screen.
void useTabletSettingsBar(ViewController* screen);
// The bar buttons of a settings list: on the phone "Back" (the screen's back())
// and the add image, on the tablet a text "Add". Returns the add button.
BarButton* settingsListBarButtons(ViewController* screen, bool tablet);

} // namespace CategoryArt
