#pragma once

#include <QString>
#include <functional>

class BarButton;
class QLabel;
class TableViewCell;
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

// The category and payee editors' bar: `cancel` (when given) stands in for
// the back button, `save` on the right.
void setEditorBarButtons(ViewController* screen, BarButton* cancel, BarButton* save,
                         const std::function<void()>& onCancel, const std::function<void()>& onSave);
// The grey caption at the start of an editor's 44-point row.
QLabel* rowCaption(const QString& text, TableViewCell* cell);

} // namespace CategoryArt
