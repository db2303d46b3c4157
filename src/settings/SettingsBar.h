#pragma once

#include <QString>

class BarButton;
class ViewController;

// The navigation bar of the settings screens, in each device's look.
namespace SettingsBar {

// The phone's title is white on the bar; the tablet's grey, with a white
// shadow where `tabletShadow`.
void setTitle(ViewController* screen, const QString& title, bool phone, bool tabletShadow = true);
// The text button "Cancel" (60 x 30 on the phone).
BarButton* cancelButton(bool phone);
// A page's left button: the text `title` (46 x 30) in place of the
// back button, calling the screen's back().
BarButton* setTextBackButton(ViewController* screen, const QString& title = QStringLiteral("Back"));

} // namespace SettingsBar
