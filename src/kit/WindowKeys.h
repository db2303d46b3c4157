#pragma once

#include <QObject>
#include <QPointer>

#include "kit/Window.h"

class QKeyEvent;

// The keyboard over a window's layers, as on a desktop: keys reach only the
// top layer. An open alert or action sheet is handed every key (Enter and
// Escape answer it); a sheet or a popover keeps Tab among its own fields,
// and a key meant for a screen behind it reaches nothing (Tab brings the
// focus back into it). Escape that nothing on the top layer took leaves it
// as its Cancel or Back button does (WayOut); a popover with no such button
// closes as a tap outside it does. Over the window's own screens Escape
// leaves only a screen pushed over another. An overlay (the passcode lock)
// keeps its own keys.
//
// The window makes one for itself and owns it.
class WindowKeys : public QObject
{
    Q_OBJECT
public:
    explicit WindowKeys(Window* window);
    ~WindowKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key to `widget`, which lies outside the top layer (or is the window).
    bool keyBehind(QWidget* widget, QKeyEvent* key, const Window::Layer& top);
    static void escape(const Window::Layer& top);

    QPointer<Window> m_window;
};
