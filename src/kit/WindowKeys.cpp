#include "kit/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "kit/WayOut.h"
#include "kit/Window.h"

namespace {

using Layer = Window::Layer;

bool plain(const QKeyEvent* key)
{
    return !(key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

bool isTab(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool forward(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
}

bool inside(const QWidget* layer, const QWidget* widget)
{
    return widget == layer || layer->isAncestorOf(widget);
}

// A text view that types Tab in place of moving on.
bool keepsTab(const QWidget* widget)
{
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->tabChangesFocus() && !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->tabChangesFocus() && !text->isReadOnly();
    return false;
}

bool takesTab(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
        && !widget->focusProxy();
}

// The next widget of the layer that Tab reaches after `from` (anywhere in
// the window) in the window's focus order, round the layer's end.
void moveFocusWithin(QWidget* layer, QWidget* from, bool forwards)
{
    QWidget* next = from;
    for (;;) {
        next = forwards ? next->nextInFocusChain() : next->previousInFocusChain();
        if (!next || next == from)
            return;
        if (inside(layer, next) && takesTab(next)) {
            next->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace

WindowKeys::WindowKeys(Window* window)
    : QObject()
    , m_window(window)
{
    qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys()
{
    qApp->removeEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!watched->isWidgetType() || !m_window)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_window)
        return false;
    const Layer top = m_window->topLayer();
    if (!top.widget || top.kind == Window::LayerKind::Overlay)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (widget != m_window && inside(top.widget, widget)) {
        // Tab stays among the fields of a sheet or a popover.
        if (type == QEvent::KeyPress && top.kind != Window::LayerKind::Root && isTab(key) && !keepsTab(widget)) {
            moveFocusWithin(top.widget, widget, forward(key));
            key->accept();
            return true;
        }
        return false;
    }
    // Taken here, whatever became of it: the window looks no further.
    const bool taken = keyBehind(widget, key, top);
    if (taken)
        key->accept();
    return taken;
}

bool WindowKeys::keyBehind(QWidget* widget, QKeyEvent* key, const Layer& top)
{
    const Window::LayerKind kind = top.kind;
    if (kind == Window::LayerKind::Prompt) {
        // Tab moves the focus nowhere while the prompt is open.
        if (key->type() != QEvent::ShortcutOverride && !isTab(key))
            QApplication::sendEvent(top.widget, key);
        return true;
    }
    if (widget == m_window) {
        // Every widget on the top layer let the key pass, or none has the focus.
        if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape && plain(key))
            escape(top);
        else if (key->type() == QEvent::KeyPress && isTab(key) && kind != Window::LayerKind::Root)
            moveFocusWithin(top.widget, top.widget, forward(key));
        return kind != Window::LayerKind::Root;
    }
    if (kind == Window::LayerKind::Root)
        return false;
    // Meant for a screen behind a sheet or a popover.
    if (key->type() == QEvent::KeyPress) {
        if (isTab(key))
            moveFocusWithin(top.widget, top.widget, forward(key));
        else if (key->key() == Qt::Key_Escape)
            QApplication::sendEvent(top.widget, key); // the layer's own Escape, else the window's
    }
    return true;
}

void WindowKeys::escape(const Layer& top)
{
    switch (top.kind) {
    case Window::LayerKind::Root:
        WayOut::take(top.widget, WayOut::Screens::Pushed);
        break;
    case Window::LayerKind::Modal:
        WayOut::take(top.widget, WayOut::Screens::Any);
        break;
    default:
        break; // a popover and a prompt answer Escape themselves
    }
}
