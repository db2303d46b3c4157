#pragma once

#include <QObject>

// Reports when the desktop session's screen locks and unlocks, from the screen
// saver's "ActiveChanged" signal on the session bus (the freedesktop and the
// GNOME names). Without a session bus it stays silent.
class SessionLockWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SessionLockWatcher(QObject* parent = nullptr);

signals:
    void locked();
    void unlocked();

private slots:
    void activeChanged(bool active);
};
