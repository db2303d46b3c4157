#pragma once

class QAbstractButton;
class QWidget;

// The way out of what a layer of the window shows, as a person sees it: the
// back button of a navigation bar, a bar's left button reading "Back",
// "Cancel" or "Done", its right one reading "Cancel" or "Skip", or else a
// "Cancel" button on the screen itself (a screen whose bar is hidden draws
// its own). Escape takes it (WindowKeys),
// as a click would, so the screen's own leaving runs, its checks included.
namespace WayOut {

enum class Screens {
    Any,   // a sheet or a popover: its first screen's button leaves it too
    Pushed // the window's own screens: only a screen pushed over another
};

// The way out that `layer` shows, the one of the screen holding the
// keyboard focus first, then a back button; null when it shows none.
QAbstractButton* find(QWidget* layer, Screens screens);

// Clicks it; false when there is none.
bool take(QWidget* layer, Screens screens);

// What a button reads as, from its text or else its image's name, in lower
// case: "btn_Cancel.png" and "Cancel" both read "cancel".
QString wordOf(const QAbstractButton* button);

} // namespace WayOut
