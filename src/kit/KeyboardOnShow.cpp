/*
 * Keeps a widget's pending ask as a flag in a child object that filters its events. ask() sets the
 * flag for a hidden widget, withdraw() clears it, and the next Show event uses it up.
 */
#include "kit/KeyboardOnShow.h"

#include <QEvent>
#include <QWidget>

KeyboardOnShow::KeyboardOnShow(QWidget* taker)
    : QObject(taker)
{
    taker->installEventFilter(this);
}

KeyboardOnShow* KeyboardOnShow::of(QWidget* taker)
{
    // Reusing the child keeps one filter per widget, however often ask() is called.
    auto* pending = taker->findChild<KeyboardOnShow*>(QString(), Qt::FindDirectChildrenOnly);
    return pending ? pending : new KeyboardOnShow(taker); // owned by the taker
}

void KeyboardOnShow::ask(QWidget* taker)
{
    taker->setFocus(Qt::OtherFocusReason);
    // For a visible widget the call above was enough, so this also clears an older ask.
    of(taker)->m_asked = !taker->isVisible();
}

void KeyboardOnShow::withdraw(QWidget* taker)
{
    if (auto* pending = taker->findChild<KeyboardOnShow*>(QString(), Qt::FindDirectChildrenOnly))
        pending->m_asked = false;
}

bool KeyboardOnShow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && m_asked) {
        // One ask counts for one showing; a later hide and show leaves the focus alone.
        m_asked = false;
        static_cast<QWidget*>(watched)->setFocus(Qt::OtherFocusReason);
    }
    return QObject::eventFilter(watched, event);
}
