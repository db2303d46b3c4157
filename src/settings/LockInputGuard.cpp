/*
 * Sees the application's events before their targets do and holds back input aimed outside a
 * visible lock. eventFilter() asks isLocking() before isInsideLock(), which needs that order
 * because it uses the view without a null check. Key presses are replayed into the key taker.
 */
#include "settings/LockInputGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

LockInputGuard::LockInputGuard(QWidget* lockView, QLineEdit* keyTaker, QObject* parent)
    : QObject(parent)
    , m_lockView(lockView)
    , m_keyTaker(keyTaker)
{
    qApp->installEventFilter(this);
}

LockInputGuard::~LockInputGuard()
{
    qApp->removeEventFilter(this);
}

bool LockInputGuard::isLocking() const
{
    // A view already deleted reads as null here and locks nothing.
    return m_lockView && m_lockView->parentWidget() && !m_lockView->isHidden();
}

bool LockInputGuard::isInsideLock(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && (widget == m_lockView || m_lockView->isAncestorOf(widget));
}

bool LockInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return isLocking() && !isInsideLock(watched);
    case QEvent::KeyPress:
        // Qt hands a key to the QWindow before the widget, and a QWindow is never inside the lock:
        // without the widget test, keys meant for the lock's own entry would be taken here.
        if (!isLocking() || isInsideLock(watched) || !watched->isWidgetType())
            return false;
        // Typed elsewhere: the digits belong to the lock, which takes the keys
        // from now on.
        if (m_keyTaker) {
            m_keyTaker->activateWindow();
            m_keyTaker->setFocus();
            const auto* key = static_cast<QKeyEvent*>(event);
            // Backspace's text is a control character, so inserting it would erase nothing.
            if (key->key() == Qt::Key_Backspace)
                m_keyTaker->backspace();
            else
                m_keyTaker->insert(key->text());
        }
        return true;
    case QEvent::KeyRelease:
        return isLocking() && !isInsideLock(watched) && watched->isWidgetType();
    default:
        return false;
    }
}
