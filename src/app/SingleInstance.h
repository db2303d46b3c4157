#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// One program per store. The first launch on a store takes a lock file beside
// it and listens on a local socket named from the store's path; a later launch
// on the same store finds the lock held, asks the first program to bring its
// window to the front and ends without opening the store. A lock left by a
// program that was killed is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& storePath, QObject* parent = nullptr);

    // True when this process may open the store: it holds the lock now, or the
    // lock cannot be made at all (the store's own open then names the reason).
    bool claim();
    // Asks the program holding the store to show its window; true when it took the request.
    bool activateRunning();

signals:
    // Another launch on the same store asked for this program's window.
    void activationRequested();

private:
    QLockFile m_lock;
    QString m_serverName;
    QLocalServer m_server;
};
