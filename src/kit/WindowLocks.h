#pragma once

#include <QObject>

class Window;

// The passcode lock of every window as it comes and goes, for what follows
// it without being one of the window's widgets: the backup server hands out
// nothing of the data while the lock is shown.
class WindowLocks : public QObject
{
    Q_OBJECT
public:
    static WindowLocks& shared();

signals:
    void lockChanged(Window* window, bool locked);
};
