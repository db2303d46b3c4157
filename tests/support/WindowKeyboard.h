#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

// The keyboard of a person at the window: keys go to the window, which hands
// each one to whatever has the keyboard focus there, so nothing is typed
// where nothing has it.
//
//   WindowKeyboard keyboard(&window);   // the window the person works in
//   keyboard.type("2468");
class WindowKeyboard
{
public:
    // Makes the window the active one, as the one the person works in.
    explicit WindowKeyboard(QWidget* window)
        : m_window(window)
    {
        m_window->activateWindow();
        m_active = QTest::qWaitForWindowActive(m_window);
    }

    bool windowIsActive() const { return m_active; }

    void type(const QString& keys) const
    {
        for (const QChar key : keys)
            QTest::keyClick(m_window->windowHandle(), key.toLatin1());
    }
    void press(Qt::Key key) const { QTest::keyClick(m_window->windowHandle(), key); }

private:
    QWidget* m_window;
    bool m_active = false;
};
