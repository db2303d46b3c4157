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
//
// Qt cannot paint an opacity effect inside another one (the inner widget's
// painter fails and the screen keeps what it showed before), so a widget
// carries its opacity only while it fades, and never two in one line: a
// widget inside one that fades changes at once, its ancestor's fade showing
// it, and a widget asked to fade while widgets below it still fade ends
// their fades and changes at once too.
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
