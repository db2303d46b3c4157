#pragma once

#include <QString>

class BarButton;
class ViewController;

// The navigation bar of the passcode settings screens, in each device's look.
namespace PasscodeBar {

// The phone's title is white on the bar; the tablet's grey, with a white
// shadow where `tabletShadow`.
void setTitle(ViewController* screen, const QString& title, bool phone, bool tabletShadow = true);
// The text button "Cancel" (60 x 30 on the phone).
BarButton* cancelButton(bool phone);

} // namespace PasscodeBar
