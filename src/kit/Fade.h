#pragma once

class QWidget;

// Widgets that fade in and out over half a second, as the wheels under a form
// come and go. A widget fading in is shown at once and grows opaque; one
// fading out grows transparent and is then hidden, so that it takes no
// touches. A new fade takes over from one still running, where it stands.
//
//   Fade::fade(datePicker, true);    // comes in
//   Fade::fade(customerPick, false); // goes away
//   Fade::setShown(band, false);     // gone at once
class Fade
{
public:
    static constexpr int duration = 500; // milliseconds

    static void fade(QWidget* widget, bool in);
    // At once, ending any fade.
    static void setShown(QWidget* widget, bool shown);
    // Shown or fading in; false while it fades out.
    static bool isShown(const QWidget* widget);
};
