/*
 * Keeps one life-cycle state and tells the delegate when it changes. Window signals, session lock
 * signals and the end of the Qt application all lead to enterBackground(), enterForeground() and
 * terminate(). Each of these checks the state first, so several sources can report the same change
 * and the delegate hears it once.
 */
#include "kit/Application.h"

#include <QCoreApplication>
#include <QScrollBar>

#include "kit/SessionLockWatcher.h"
#include "kit/Window.h"

namespace {
Application* sharedInstance = nullptr;
} // namespace

Application::Application(ApplicationDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
{
    sharedInstance = this;
    if (QCoreApplication* core = QCoreApplication::instance()) {
        connect(core, &QCoreApplication::aboutToQuit, this, &Application::terminate);
        core->installEventFilter(this);
    }
}

Application::~Application()
{
    // A later instance may have taken the place of this one, and must then stay registered.
    if (sharedInstance == this)
        sharedInstance = nullptr;
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // True swallows the event. Installed on the application object, this filter also sees events
    // meant for other objects.
    return event->type() == QEvent::ContextMenu && qobject_cast<QScrollBar*>(watched);
}

Application* Application::shared()
{
    return sharedInstance;
}

bool Application::launch()
{
    const bool willFinish = !m_delegate || m_delegate->willFinishLaunchingWithOptions(this);
    // Sent even when the first event was refused; the two answers are combined only at the end.
    const bool didFinish = !m_delegate || m_delegate->didFinishLaunchingWithOptions(this);
    // The delegate may have changed the state during the launch events, and then it is not told
    // that it became active.
    if (m_delegate && m_state == State::Active)
        m_delegate->applicationDidBecomeActive(this);
    return willFinish && didFinish;
}

void Application::watch(Window* window)
{
    connect(window, &Window::wentToBackground, this, &Application::enterBackground);
    connect(window, &Window::cameBack, this, &Application::enterForeground);
    connect(window, &Window::closed, this, &Application::terminate);
}

void Application::watchSessionLock()
{
    if (m_lockWatcher)
        return;
    m_lockWatcher = new SessionLockWatcher(this);
    connect(m_lockWatcher, &SessionLockWatcher::locked, this, &Application::enterBackground);
    connect(m_lockWatcher, &SessionLockWatcher::unlocked, this, &Application::enterForeground);
}

void Application::enterBackground()
{
    if (m_state != State::Active)
        return;
    // Set before the delegate is called, so a repeated call from inside its handlers returns at
    // once.
    m_state = State::Background;
    if (m_delegate) {
        m_delegate->applicationWillResignActive(this);
        m_delegate->applicationDidEnterBackground(this);
    }
}

void Application::enterForeground()
{
    if (m_state != State::Background)
        return;
    m_state = State::Active;
    if (m_delegate) {
        m_delegate->applicationWillEnterForeground(this);
        m_delegate->applicationDidBecomeActive(this);
    }
}

void Application::terminate()
{
    // Closing the window and then quitting both lead here; only the first gets through.
    if (m_state == State::Terminated)
        return;
    m_state = State::Terminated;
    if (m_delegate)
        m_delegate->applicationWillTerminate(this);
}
