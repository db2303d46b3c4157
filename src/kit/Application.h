#pragma once

#include <QObject>
#include <QPointer>

#include "kit/ApplicationDelegate.h"
#include "kit/DelegatePointer.h"

class SessionLockWatcher;
class Window;

// Turns what happens to the program on the desktop into its life-cycle events
// and hands them to the delegate:
//   gone to the background: the watched window is minimised or hidden, or the
//     session locks (applicationWillResignActive, applicationDidEnterBackground);
//   come back: the window is shown again or the session unlocks
//     (applicationWillEnterForeground, applicationDidBecomeActive);
//   the end: the window closes or the program quits (applicationWillTerminate).
// Each event is passed on once per change: a window that is hidden while the
// session is locked sends one "background", and nothing follows the end.
// Tests call enterBackground(), enterForeground() and terminate() directly.
//
// Nothing on the main thread waits in an event loop of its own: a screen
// released meanwhile would be deleted under it. So the one widget menu of Qt
// that would (a scroll bar's right-click menu) does not open.
class Application : public QObject
{
    Q_OBJECT
public:
    enum class State { Active, Background, Terminated };

    explicit Application(ApplicationDelegate* delegate, QObject* parent = nullptr);
    ~Application() override;

    // The program's one instance, or null.
    static Application* shared();
    ApplicationDelegate* delegate() const { return m_delegate; }
    State state() const { return m_state; }

    // Sends the two launch events; false when the delegate refused either.
    bool launch();
    void watch(Window* window);
    // Follows the desktop session's screen lock through D-Bus when available.
    void watchSessionLock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void enterBackground();
    void enterForeground();
    void terminate();

private:
    DelegatePointer<ApplicationDelegate> m_delegate; // a delegate gone first hears nothing more
    State m_state = State::Active;
    QPointer<SessionLockWatcher> m_lockWatcher;
};
