#pragma once

class QWidget;

// Widgets that fade in and out over half a second, as the wheels under a form
// come and go. A widget fading in is shown at once and shows through more and
// more of what lay there before; one fading out is hidden at once, so that it
// takes no touches, and its picture fades away over what lies beneath. A new
// fade takes over from one still running, where it stands.
//
//   Fade::fade(datePicker, true);    // comes in
//   Fade::fade(customerPick, false); // goes away
//   Fade::setShown(band, false);     // gone at once
//
// Nothing of the widget draws through an opacity: a cover above it paints a
// picture with one. Qt repaints a widget under an opacity only where no
// opaque child of its own covers it, and cannot paint an opacity inside
// another, so a band under its wheel would stay on screen as it was until
// the fade ends.
class Fade
{
public:
    static constexpr int duration = 500; // milliseconds

    enum class State { Hidden, Shown, FadingIn, FadingOut };

    static void fade(QWidget* widget, bool in);
    // At once, ending any fade.
    static void setShown(QWidget* widget, bool shown);
    // Shown or fading in; false while it fades out.
    static bool isShown(const QWidget* widget);
    static State state(const QWidget* widget);

    // For checks and pictures: every fade under `root` moved to `msec` into
    // its half second and held there whatever the clock does, or ended where
    // it was going.
    static void holdAt(QWidget* root, int msec);
    static void finish(QWidget* root);
};
