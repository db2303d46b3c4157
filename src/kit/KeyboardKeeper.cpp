/*
 * Gives the focus to one widget by filtering the events of that widget, of an area and of the
 * area's descendants found at construction.
 */
#include "kit/KeyboardKeeper.h"

#include <QEvent>
#include <QWidget>

KeyboardKeeper::KeyboardKeeper(QWidget* taker, QWidget* area)
    : QObject(taker)
    , m_taker(taker)
{
    taker->installEventFilter(this);
    area->installEventFilter(this);
    for (QWidget* child : area->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool KeyboardKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const bool shown = watched == m_taker && event->type() == QEvent::Show;
    if (m_taker && (shown || event->type() == QEvent::MouseButtonPress))
        m_taker->setFocus(Qt::MouseFocusReason);
    // The event is passed on, so a click still does its work where it landed.
    return QObject::eventFilter(watched, event);
}
